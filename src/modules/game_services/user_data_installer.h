// Binds a loaded player into a scene's container: the state, each of its parts by its own type,
// the per-save preferences and side-file marks, the shown numbers, the friend medals, and the save
// system that writes this state, ticked and disposed with the scene.
#pragma once
#include <filesystem>
#include <memory>

#include "lib/container/container.h"
#include "modules/game_services/save_system.h"
#include "modules/game_services/user_pref.h"

namespace zintra {

struct UserDataInstaller {
  static void InstallBindings(wirra::Container& c, std::shared_ptr<UserData> data,
                              std::shared_ptr<UserPref> pref, const std::filesystem::path& persistent);
};

struct SaveSystemInstaller {
  // A new save system takes the flag's next token, which retires the one of an earlier scene.
  static void InstallBindings(wirra::Container& c, std::shared_ptr<UserData> data,
                              std::shared_ptr<SaveFiles> files, std::shared_ptr<SaveFlag> flag);
};

}  // namespace zintra
