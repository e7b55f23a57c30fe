// Finding, making and clearing children, and setting parts of a transform while keeping the rest.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace zintra {

// The first descendant named exactly `name`, depth first in child order; the object itself is never
// compared.
eng::Object* FindRecursive(const eng::Object& root, std::string_view name);
// As FindRecursive; std::runtime_error "Child not found: <name>" when there is none.
eng::Object& GetRecursive(const eng::Object& root, std::string_view name);
// A new empty child that takes its parent's space (its own placement is kept local).
eng::Object& NewChild(eng::Object& parent, std::string name, bool isRect = false);
// The object's component of that type, added when it has none.
template <typename T>
T& GetOrAdd(eng::Object& object) {
  if (auto* found = object.Get<T>()) return *found;
  return object.Add<T>();
}
// Deferred destruction of every child, or of the children with that name, last child first.
void DestroyAllChildren(eng::Object& parent);
void DestroyChildrenWithName(eng::Object& parent, std::string_view name);
// Deactivated first, so that nothing sees it this frame.
void DeactivateAndDestroy(eng::Object& object);

inline void SetLocalPosXY(eng::Transform& t, glm::vec2 xy) {
  t.SetLocalPosition({xy, t.LocalPosition().z});
}
inline void MoveLocalPos(eng::Transform& t, glm::vec2 d) {
  t.SetLocalPosition(t.LocalPosition() + glm::vec3(d, 0));
}
inline void SetPosXY(eng::Transform& t, glm::vec2 xy) {
  t.SetPosition({xy, t.Position().z});
}
inline void MovePos(eng::Transform& t, glm::vec3 d) {
  t.SetPosition(t.Position() + d);
}
inline void MovePosY(eng::Transform& t, float dy) {
  MovePos(t, {0, dy, 0});
}
// (v, v, z) keeps the depth scale; the XY1 form resets it to 1.
inline void SetLocalScaleXY(eng::Transform& t, float v) {
  t.SetLocalScale({v, v, t.LocalScale().z});
}
inline void SetLocalScaleXY(eng::Transform& t, float x, float y) {
  t.SetLocalScale({x, y, t.LocalScale().z});
}
inline void SetLocalScaleXY1(eng::Transform& t, float v) {
  t.SetLocalScale({v, v, 1});
}
inline void SetLocalScaleXY1(eng::Transform& t, float x, float y) {
  t.SetLocalScale({x, y, 1});
}
inline void SetLocalScale(eng::Transform& t, float v) {
  t.SetLocalScale(glm::vec3(v));
}

}  // namespace zintra
