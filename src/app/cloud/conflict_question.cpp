/*
 * Runs as a coroutine through fixed steps, first the tower, then the interruption lock, then the
 * popup, and returns the popup's own answer.
 */
#include "app/cloud/conflict_question.h"

#include <stdexcept>

#include "app/cloud/conflict_popup.h"
#include "engine/core/address_uses.h"
#include "engine/tasks/scheduler.h"
#include "lib/container/project_context.h"
#include "modules/framework/interruption_lock.h"
#include "modules/framework/popup_opener.h"
#include "modules/game_models/user_data.h"

namespace zintra {

namespace {
constexpr const char* kConflictPopup = "ConflictPopup";
const eng::UsesAddresses uses("the save conflict popup",
                              [] { return std::vector<std::string>{kConflictPopup}; });
}  // namespace

// The saves are held by value so they outlive every suspension; project is only a reference and
// must outlive the task.
eng::Task<bool> AskWhichSaveToKeep(wirra::ProjectContext& project, std::function<bool()> towerShown,
                                   std::shared_ptr<UserData> local, std::shared_ptr<UserData> cloud) {
  while (!towerShown()) co_await eng::NextFrame();
  auto opener = project.TryResolveInScenes<PopupOpener>();
  auto interruptions = project.TryResolveInScenes<InterruptionLock>();
  if (!opener || !interruptions) throw std::runtime_error("no screen can ask about the save conflict");
  co_await interruptions->WaitAsync();
  // Held to the end of the coroutine, so an answer, a cancelled popup and an exception all release
  // it.
  auto held = interruptions->Lock();
  auto popup = co_await opener->OpenAsync(kConflictPopup);
  auto& question = popup->GetRequired<ConflictPopup>();
  question.FillContent(*local, *cloud);
  co_return co_await question.Task();
}

}  // namespace zintra
