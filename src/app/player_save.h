// The player's state for this run: loaded from the save (recovered where it must be) or a new
// player's, changed through its transactor, written by its save system on the frames it changed,
// and kept current by the pencil refill and the play-date loops.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/scope.h"
#include "engine/io/folders.h"
#include "engine/io/pref_store.h"
#include "engine/scene/loop.h"
#include "lib/container/container.h"
#include "modules/game_services/cloud_save.h"
#include "modules/game_services/daemons.h"
#include "modules/game_services/save_system.h"
#include "modules/game_services/table_recipe_values.h"
#include "modules/game_ui_base/pencil_widget.h"

namespace zintra {

class PlayerSave {
 public:
  // The local save (or a new player's state) is compared with the cloud copy when that is known
  // already; the cloud copy usually arrives later and the save system compares it then.
  // `tables`: the design tables the recipes and the load repairs read (none when not loaded).
  PlayerSave(const eng::Folders& folders, std::shared_ptr<eng::PrefStore> prefs, eng::Loop& loop,
             std::shared_ptr<ICloudSaveManager> cloud = nullptr,
             std::shared_ptr<const TableContainer> tables = nullptr);
  ~PlayerSave();  // writes what a transaction left unsaved
  // Binds the state part by part, its transactor (also as ITransactor), notifier, shown numbers,
  // save flag and system, the run's session values and the per-save marks.
  void Bind(wirra::Container& c);

  UserData& Data() { return *_data; }
  std::shared_ptr<UserData> SharedData() const { return _data; }
  std::shared_ptr<UserPref> SharedPref() const { return _pref; }
  Transactor& GetTransactor() { return *_transactor; }
  TransactionNotifier& Notifier() { return *_notifier; }
  DisplayValues& Shown() { return *_shown; }
  SaveFlag& Flag() { return *_flag; }
  SaveSystem& Saves() { return *_saveSystem; }
  // The cloud copy the player chose takes the place of the state, in the same object, so that every
  // service holding a part of it sees the new values; it is written at once.
  void Adopt(const UserData& chosen);

 private:
  std::shared_ptr<TableRecipeValues> _tables;
  std::shared_ptr<SaveFiles> _files;
  std::shared_ptr<SaveFlag> _flag = std::make_shared<SaveFlag>();
  std::shared_ptr<SessionStore> _session = std::make_shared<SessionStore>();
  std::shared_ptr<UserData> _data;
  std::shared_ptr<UserPrefRepo> _prefs;
  std::shared_ptr<UserPref> _pref;
  std::filesystem::path _persistent;
  std::shared_ptr<TransactionNotifier> _notifier = std::make_shared<TransactionNotifier>();
  std::shared_ptr<Transactor> _transactor;
  std::shared_ptr<SaveSystem> _saveSystem;
  std::shared_ptr<DisplayValues> _shown;
  std::shared_ptr<PencilUpdateFlag> _pencilFlag = std::make_shared<PencilUpdateFlag>();
  std::shared_ptr<PencilWidgetDisplayMode> _pencilMode;
  std::shared_ptr<PencilUpdateDaemon> _pencils;
  std::shared_ptr<DateChangeUpdateDaemon> _days;
  std::vector<eng::Scope> _hooks;
};

}  // namespace zintra
