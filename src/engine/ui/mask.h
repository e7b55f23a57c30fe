// Masks limit what their subtree shows and where it can be hit. A Mask uses the shape of the graphic
// on its own object (drawn into the stencil; shown in colour too when showMaskGraphic); a RectMask
// clips to its own rectangle. Both refuse hits outside their rectangle; masks nest.
#pragma once
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace eng {

class Mask final : public Component {
 public:
  static void Describe(TypeBuilder<Mask>& t);
  bool showMaskGraphic = true;
};

class RectMask final : public Component {
 public:
  static void Describe(TypeBuilder<RectMask>& t);
  // The clip shape, refilled from the rectangle by the draw pass.
  Mesh& Shape();

 private:
  Mesh _shape;
};

// Whether a world point passes every live mask at or above the object.
bool PassesMasks(const Object& object, glm::vec2 world);

}  // namespace eng
