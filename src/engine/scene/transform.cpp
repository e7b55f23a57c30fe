/*
 * Keeps a local position, rotation and scale and derives the world matrix lazily: setters only
 * mark the subtree stale, and the next read rebuilds the matrix, refreshing stale ancestors first.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace eng {

void Transform::Describe(TypeBuilder<Transform>& t) {
  t.Base<Component>()
      .Field<&Transform::_position>("position")
      .OnChange<&Transform::Changed>()
      .Field<&Transform::_rotationZ>("rotation")
      .OnChange<&Transform::AuthoredRotationChanged>()
      .Field<&Transform::_scale>("scale")
      .OnChange<&Transform::Changed>();
}

namespace {
const RegisterType<Transform> registered;
}

void Transform::SetLocalRotation(const glm::quat& r) {
  _rotation = r;
  _rotationZ = glm::degrees(glm::eulerAngles(r).z);
  Changed();
}

void Transform::AuthoredRotationChanged() {
  _rotation = glm::angleAxis(glm::radians(_rotationZ), glm::vec3(0, 0, 1));
  Changed();
}

void Transform::SetLocalEulerZ(float degrees) {
  _rotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
  // Stored as given: 270 stays 270 here, while LocalEulerZ, which goes through the quaternion,
  // reports about -90.
  _rotationZ = degrees;
  Changed();
}

float Transform::LocalEulerZ() const {
  return glm::degrees(glm::eulerAngles(_rotation).z);
}

Transform* Transform::Parent() const {
  auto* p = GetObject().Parent();
  return p ? &p->GetTransform() : nullptr;
}

void Transform::Changed() {
  // LocalToWorld cleans the ancestors before the transform itself, so below a stale one there is
  // nothing clean left to mark.
  if (_dirty) return;  // descendants are already stale
  _dirty = true;
  for (auto& child : GetObject().Children()) child->GetTransform().Changed();
}

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1), _position);
  m *= glm::mat4_cast(_rotation);
  return glm::scale(m, _scale);
}

const glm::mat4& Transform::LocalToWorld() const {
  if (_dirty) {
    auto* parent = Parent();
    _world = parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
    _dirty = false;
  }
  return _world;
}

void Transform::SetPosition(const glm::vec3& world) {
  auto* parent = Parent();
  // The w of 1 makes the inverse undo the parent's translation as well as its rotation and scale.
  SetLocalPosition(parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(world, 1)) : world);
}

}  // namespace eng
