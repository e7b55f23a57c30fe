// Stand-ins for services the screens call and the game does not have yet: each in a file of its own,
// stand_in_*.cpp, so that the real one replaces it by deleting that file.
#pragma once
#include "engine/core/scope.h"
#include "engine/scene/component.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/framework/spinner.h"
#include "modules/game_base/cat_type.h"

namespace zintra {

class GameApp;

// Binds the stand-ins to this run of the game; they are unbound when the scope ends.
[[nodiscard]] eng::Scope InstallPending(GameApp& app);

// Fills the services a component has described as injected, as the project's container will.
void InjectProject(eng::Component& component);

// The app-wide back key and spinner, that the scenes' screen services are built on.
std::shared_ptr<BackKeyDispatcher> PendingBackKeyDispatcher();
std::shared_ptr<Spinner> PendingSpinner();

}  // namespace zintra
