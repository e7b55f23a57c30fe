// Placing a transform at a world point: a UI rectangle moves by its anchored position, any other
// transform by its local position.
#pragma once
#include <glm/glm.hpp>

#include "engine/scene/transform.h"

namespace zintra {

void SetWorldPosition(eng::Transform& t, glm::vec3 world);

}  // namespace zintra
