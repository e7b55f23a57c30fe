// In place of a screen that cannot be built, because the game was put together without a service
// it asks for: a card saying so over the scene, with the container's message, instead of a crash.
#pragma once
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/templates/templates.h"

namespace zintra {

void ShowFault(eng::Scene& scene, eng::Templates& templates, std::string_view message);

}  // namespace zintra
