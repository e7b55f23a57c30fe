/*
 * Fits the sky to the camera's view. Init sizes the full picture and places the bottom for the
 * view at that moment; Refresh then scales the whole object as the view grows or shrinks and moves
 * the top part with the camera's height.
 */
#include "features/world_objects/world_bg.h"

#include "engine/scene/object.h"

namespace zintra {

namespace {
const eng::RegisterType<WorldBG> registered;
}

void WorldBG::Describe(eng::TypeBuilder<WorldBG>& t) {
  t.Base<eng::Component>();
}

void WorldBG::Init(const eng::Camera& camera, eng::Object* full, eng::Object* top, eng::Object* bottom) {
  _camera = &camera;
  _initialSize = camera.halfHeight > 0 ? camera.halfHeight : 16;
  if (full) {
    _full = eng::Ref<eng::Object>(*full);
    // Authored for a view 32 units tall.
    _fullScale = full->GetTransform().LocalScale();
    // A half height of 20 gives a factor of 1.25.
    const float k = _initialSize / 16;
    full->GetTransform().SetLocalScale({_fullScale.x * k, _fullScale.y * k, _fullScale.z});
  }
  if (top) _top = eng::Ref<eng::Object>(*top);
  if (bottom) {
    _bottom = eng::Ref<eng::Object>(*bottom);
    auto p = bottom->GetTransform().LocalPosition();
    bottom->GetTransform().SetLocalPosition({p.x, -_initialSize, p.z});
  }
  // NaN equals nothing, itself included, so the Refresh below applies both the size and the
  // height.
  _lastSize = _lastY = std::numeric_limits<float>::quiet_NaN();
  Refresh();
}

void WorldBG::Refresh() {
  if (!_camera) return;
  const float size = _camera->halfHeight;
  if (!(size == _lastSize)) {
    _lastSize = size;
    // From a first half height of 16, a view of 24 gives 1.5, which also carries the bottom from
    // -16 to -24, the new lower edge.
    const float k = _initialSize > 0 ? size / _initialSize : 1;
    auto& t = GetObject().GetTransform();
    t.SetLocalScale({k, k, t.LocalScale().z});
  }
  const float y = _camera->position.y;
  if (!(y == _lastY)) {
    _lastY = y;
    if (_top) {
      auto p = _top->GetTransform().LocalPosition();
      _top->GetTransform().SetLocalPosition({p.x, TopY(_initialSize, y), p.z});
    }
  }
}

}  // namespace zintra
