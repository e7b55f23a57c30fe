// Where an object is: position, rotation and scale relative to its parent. The world matrix is
// cached and recomputed when this or an ancestor moves.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace eng {

class Transform : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& t);

  const glm::vec3& LocalPosition() const { return _position; }
  const glm::quat& LocalRotation() const { return _rotation; }
  const glm::vec3& LocalScale() const { return _scale; }
  void SetLocalPosition(const glm::vec3& p) {
    _position = p;
    Changed();
  }
  void SetLocalRotation(const glm::quat& r);
  void SetLocalEulerZ(float degrees);
  float LocalEulerZ() const;
  void SetLocalScale(const glm::vec3& s) {
    _scale = s;
    Changed();
  }

  glm::vec3 Position() const { return glm::vec3(LocalToWorld()[3]); }
  void SetPosition(const glm::vec3& world);
  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }

  Transform* Parent() const;
  // Marks this and every descendant's world matrix stale.
  void Changed();

 protected:
  virtual glm::mat4 LocalMatrix() const;

 private:
  void AuthoredRotationChanged();

 private:
  glm::vec3 _position{0};
  glm::quat _rotation{1, 0, 0, 0};
  float _rotationZ = 0;  // the authored "rotation": degrees about the screen's normal, kept with _rotation
  glm::vec3 _scale{1};
  mutable glm::mat4 _world{1};
  mutable bool _dirty = true;
};

}  // namespace eng
