/*
 * Describes a camera's authored fields and keeps the component in the draw pass's live list while
 * it is enabled; View() gathers those fields and the object's position into the Camera that is
 * drawn.
 */
#include "engine/render/camera_component.h"

#include "engine/render/draw_pass.h"
#include "engine/scene/object.h"

namespace eng {

void CameraComponent::Describe(TypeBuilder<CameraComponent>& t) {
  t.Base<Component>()
      .Field<&CameraComponent::_order>("order")
      .Field<&CameraComponent::_cullingMask>("cullingMask")
      .Field<&CameraComponent::_clears>("clears")
      .Field<&CameraComponent::_clearColor>("clearColor")
      .Field<&CameraComponent::_halfHeight>("halfHeight");
}

namespace {
const RegisterType<CameraComponent> registered;
}

const Camera& CameraComponent::View() {
  // Refilled on each call, so changed fields show at the next View(). The target is left alone, as
  // SetTarget() writes it straight into _camera.
  _camera.position = glm::vec2(GetTransform().Position());
  _camera.order = _order;
  _camera.halfHeight = _halfHeight;
  _camera.cullingMask = _cullingMask;
  if (_clears) {
    _camera.clear = _clearColor;
  } else {
    _camera.clear.reset();
  }
  return _camera;
}

void CameraComponent::OnEnable() {
  DrawPass::Live(*this, true);
}
void CameraComponent::OnDisable() {
  DrawPass::Live(*this, false);
}

}  // namespace eng
