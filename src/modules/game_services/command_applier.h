// Turns each command into its change of the player state. Its consistency checks only log; the
// change is made in any case, since the recipe that built the command already decided.
#pragma once
#include <memory>

#include "modules/game_models/user_data.h"
#include "modules/game_services/recipe_tables.h"
#include "modules/game_services/transactor_core.h"
#include "modules/game_services/user_pref.h"

namespace zintra {

class CommandApplier final : public ICommandApplier {
 public:
  CommandApplier(std::shared_ptr<UserData> data, std::shared_ptr<UserPref> pref,
                 std::shared_ptr<const IRecipeTables> tables)
      : _data(std::move(data)), _pref(std::move(pref)), _tables(std::move(tables)) {}
  void Apply(const Command& command) override;

 private:
  void CompleteLevel(const Command& command);
  std::shared_ptr<UserData> _data;
  std::shared_ptr<UserPref> _pref;
  std::shared_ptr<const IRecipeTables> _tables;
};

}  // namespace zintra
