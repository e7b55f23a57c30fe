// Finding what a finger is over. A GraphicRaycaster on a canvas tests the live graphics of its tree
// that are raycast targets against a point of the logical screen, respecting canvas groups that let
// hits through and masks that cut them off. The event system asks every live raycaster; a flow may
// also ask one that is switched off (a canvas whose taps it routes itself).
#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace eng {

class Graphic;

struct RaycastResult {
  Graphic* graphic = nullptr;
  glm::vec2 world{0};  // the point in the graphic's world
  int cameraOrder = 0, sortingLayer = 0, sortingOrder = 0, depth = 0;

  Object* GetObject() const;
  // Drawn later: a later camera, then a higher sorting layer, order, and place in the tree.
  bool Above(const RaycastResult& other) const;
};

class GraphicRaycaster final : public Component {
 public:
  static void Describe(TypeBuilder<GraphicRaycaster>& t);

  // Appends every graphic hit at the screen point (canvas units, y up), in no particular order.
  // Graphics under a nested canvas with a raycaster of its own are left to that one.
  void Raycast(glm::vec2 screen, std::vector<RaycastResult>& out) const;
  // The top-most hit; false when nothing is hit.
  bool RaycastTop(glm::vec2 screen, RaycastResult& top) const;

  static const std::vector<GraphicRaycaster*>& Live();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
