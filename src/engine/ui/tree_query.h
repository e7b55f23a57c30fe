// Small questions the UI asks of an object while it walks the tree.
#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/object.h"

namespace eng {

// The first live component of type T on the object, or null.
template <typename T>
T* LiveOn(const Object& o) {
  for (auto& c : o.Components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsActiveAndEnabled()) return t;
  return nullptr;
}

// Whether a world point lies in the object's rectangle; an object that is no rectangle holds it all.
bool InsideRect(const Object& o, glm::vec2 world);

}  // namespace eng
