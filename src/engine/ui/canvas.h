// A canvas: the root of a tree of UI objects (RectTransforms) drawn together. A root canvas is the
// 1080 x 1920 logical screen, letterboxed with the window: in Camera mode it is laid over a camera's
// view (or, with no camera, at canvas units from the origin), in World mode it stays where its
// transform puts it and is hit through its event camera. A nested canvas with its own sorting draws at
// its own sorting layer and order.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace eng {

class RectTransform;

enum class CanvasRenderMode : std::uint8_t { Camera, World };

class Canvas final : public Component {
 public:
  static void Describe(TypeBuilder<Canvas>& t);
  Canvas() { ResolveLayer(); }

  // The object layer Camera-mode canvases draw on, whatever their objects' layers: the one layer the
  // HUD camera shows.
  static constexpr int kUiLayer = 5;

  CanvasRenderMode renderMode = CanvasRenderMode::Camera;
  bool overrideSorting = false;  // nested canvases: sort on their own
  std::int32_t sortingOrder = 0;
  void SetSortingLayer(const std::string& name);

  // The camera that shows a Camera-mode canvas, or through which a World-mode canvas is hit. It is
  // the program's, and must outlive the canvas or be cleared first. Without one of its own a root
  // canvas takes the program's: the screen camera (the HUD camera) or the world camera.
  void SetCamera(const Camera* camera) { _camera = camera; }
  const Camera* GetCamera() const;  // a nested canvas answers its root's
  static void SetScreenCamera(const Camera* camera);
  static void SetWorldCamera(const Camera* camera);

  bool IsRoot() const;
  Canvas& Root();
  const Canvas& Root() const { return const_cast<Canvas*>(this)->Root(); }
  // The sorting this canvas's graphics draw at (its own, or that of the canvas it inherits from).
  std::int16_t EffectiveLayer() const { return SortingCanvas()._layerRank; }
  std::int32_t EffectiveOrder() const { return SortingCanvas().sortingOrder; }
  // A canvas point (the logical screen, y up) in world units, where this canvas's graphics are.
  bool ScreenToWorld(glm::vec2 screen, glm::vec2& world) const;

  // Places a Camera-mode root over its camera; the layout pass calls it every frame.
  void PlaceRoot();
  static const std::vector<Canvas*>& Live();
  static Canvas* Of(const Object& object);  // the nearest live canvas at or above it

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const Canvas& SortingCanvas() const;
  void ResolveLayer();
  const Camera* _camera = nullptr;
  std::string _sortingLayer = "UI";
  std::int16_t _layerRank = 0;
};

}  // namespace eng
