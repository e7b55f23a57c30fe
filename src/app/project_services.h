// The services the stand-ins share until the container wires them: bound to one run of the game by
// InstallPending, unbound when its scope ends.
#pragma once
#include <memory>

#include "engine/core/scope.h"
#include "engine/templates/templates.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/interruption_lock.h"
#include "modules/framework/spinner.h"
#include "modules/timeline_utils/timeline_receivers.h"

namespace zintra {

class GameApp;

struct ProjectServices {
  GameApp* app = nullptr;
  std::shared_ptr<eng::Templates> templates;
  std::shared_ptr<ITimelineCues> cues;
  // The app-wide screen services: the back key and its lock, the input and interruption locks and
  // the spinner, that every scene's screen machinery stands on.
  std::shared_ptr<BackKeyLock> backKeyLock;
  std::shared_ptr<BackKeyDispatcher> backKeys;
  std::shared_ptr<InputLock> inputLock;
  std::shared_ptr<InterruptionLock> interruptions;
  std::shared_ptr<Spinner> spinner;
};

ProjectServices& Bound();

}  // namespace zintra
