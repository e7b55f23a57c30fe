// The UI's part of the frame. In the layout phase: root canvases are laid over the logical screen,
// marked layouts are rebuilt, then every graphic whose rectangle changed or that was marked dirty
// rebuilds. In the draw phase (between the renderer's frame start and its rendering), every live root
// canvas submits its graphics and texts in tree order, with the canvas groups' alpha and its masks.
// What does not overlap may be drawn out of that order: each item goes to the earliest step of
// drawing that keeps it above everything it overlaps, and within a step items of one texture,
// material and mask sit together, so that a list of cells of pictures and texts costs a few calls.
#pragma once
#include <vector>

#include "engine/core/scope.h"
#include "engine/render/renderer.h"

namespace eng {

class Loop;
class Object;

class UiSystem {
 public:
  // Without a renderer the canvases lay out and take hits but draw nothing (tests, tools).
  UiSystem(Loop& loop, Renderer* renderer);
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  void LayoutPass();
  void DrawPass(Renderer& renderer);

 private:
  struct DrawState {
    float alpha = 1;
    MaskId mask = 0;
    std::int16_t sortingLayer = 0;
    std::int32_t order = 0;
    std::uint8_t layer = 0;
  };
  struct Pending {
    DrawItem item;
    glm::vec2 lo, hi;  // world bounds
    std::int64_t step;
    std::uint32_t index;
  };
  void Draw(Renderer& renderer, Object& object, DrawState state);
  void Queue(const DrawItem& item);
  void Flush(Renderer& renderer);

  std::vector<Pending> _pending;
  std::vector<Scope> _hooks;
};

}  // namespace eng
