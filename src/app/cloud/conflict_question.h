// Puts a save conflict to the player in the tower: waits until the tower has opened (the title is
// about to leave) and no other flow holds the moment, holds it, opens the conflict popup and answers
// whether this device's state is kept. Closing the popup without an answer ends the task cancelled.
#pragma once
#include <functional>
#include <memory>

#include "engine/tasks/task.h"

namespace wirra {
class ProjectContext;
}

namespace zintra {

class UserData;

eng::Task<bool> AskWhichSaveToKeep(wirra::ProjectContext& project, std::function<bool()> towerShown,
                                   std::shared_ptr<UserData> local, std::shared_ptr<UserData> cloud);

}  // namespace zintra
