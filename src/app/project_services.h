// The services the stand-ins share until the container wires them: bound to one run of the game by
// InstallPending, unbound when its scope ends.
#pragma once
#include <memory>

#include "engine/core/scope.h"
#include "engine/templates/templates.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/timeline_utils/timeline_receivers.h"

namespace zintra {

class GameApp;

struct ProjectServices {
  GameApp* app = nullptr;
  std::shared_ptr<eng::Templates> templates;
  std::shared_ptr<BackKeyDispatcher> backKeys;
  std::shared_ptr<ITimelineCues> cues;
  std::function<void()> tickBackKeys;
};

ProjectServices& Bound();

}  // namespace zintra
