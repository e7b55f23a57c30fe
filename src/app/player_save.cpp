#include "app/player_save.h"

#include "engine/core/log.h"
#include "engine/device/app_focus.h"
#include "modules/game_services/user_data_installer.h"

namespace zintra {

PlayerSave::PlayerSave(const eng::Folders& folders, std::shared_ptr<eng::PrefStore> prefs, eng::Loop& loop,
                       std::shared_ptr<ICloudSaveManager> cloud, std::shared_ptr<const TableContainer> tables)
    : _tables(std::make_shared<TableRecipeValues>(std::move(tables))),
      _files(std::make_shared<SaveFiles>(folders.persistent, folders.cache, _tables.get())),
      _prefs(std::make_shared<UserPrefRepo>(std::move(prefs))),
      _persistent(folders.persistent) {
  try {
    _data = _files->TryLoad();
  } catch (const std::exception& e) {
    eng::LogError("[PlayerSave] the save could not be recovered: {}", e.what());
  }
  bool fresh = !_data;
  if (fresh) {
    _data = UserData::CreateNewbie(Chrono::Now());
    eng::LogInfo("[PlayerSave] a new player, save {}", _data->SaveId);
  } else {
    eng::LogInfo("[PlayerSave] save {} loaded with {} cats", _data->SaveId, _data->CatRepo.Count());
  }
  bool conflicted = false;
  if (cloud) {
    auto resolution = ConflictResolver::Resolve(_data, *cloud, _tables.get());
    if (resolution.faulted) {
      try {
        _files->ArchiveBytes(*resolution.faulted, true);
      } catch (const std::exception& e) {
        eng::LogError("[PlayerSave] the unreadable cloud copy could not be archived: {}", e.what());
      }
    }
    if (resolution.state != _data) {
      eng::LogInfo("[PlayerSave] the cloud copy takes the place of a state never saved");
      _data = resolution.state;
      fresh = true;  // written at once
    }
    conflicted = resolution.conflicted != nullptr;
  }
  _data->PencilState.Update(Chrono::Now());
  _pref = _prefs->Get(_data->SaveId);
  _transactor = std::make_shared<Transactor>(_flag, _session, _data, _pref, _notifier, _tables);
  _saveSystem = std::make_shared<SaveSystem>(_data, _files, _flag, cloud);
  _flag->IsConflicted = conflicted;
  if (fresh) _flag->IsDirty = true;  // the new player is on disk from the first frame on
  std::shared_ptr<const Wallet> wallet(_data, &_data->Wallet);
  std::shared_ptr<PencilState> pencils(_data, &_data->PencilState);
  _shown = std::make_shared<DisplayValues>(wallet, pencils);
  _pencils = std::make_shared<PencilUpdateDaemon>(pencils, _shown, _pencilFlag);
  // The pencil widgets show the endless face while an endless period runs, and leave it when it ends.
  _pencilMode = std::make_shared<PencilWidgetDisplayMode>(_data->PencilState.IsInfinite());
  _pencils->OnInfiniteEnded = [mode = _pencilMode] { mode->SetNormal(); };
  _days = std::make_shared<DateChangeUpdateDaemon>(_data, _transactor);
  _days->Start();
  // Pencils refill once a second of game time, without a task of their own.
  _hooks.push_back(
      loop.AddHook(eng::Phase::Update, 0, [this](const eng::FrameTime& t) { _pencils->Tick(t.time); }));
  // The save is written after the frame's updates, so every transaction of a frame lands together.
  _hooks.push_back(
      loop.AddHook(eng::Phase::LateUpdate, 90000, [this](const eng::FrameTime&) { _saveSystem->Tick(); }));
  _hooks.push_back(eng::TheAppFocus().changed.Connect([this](bool focused) {
    _days->OnFocus(focused);
    // The last write before the player may close the game goes to the cloud too.
    if (!focused && _flag->IsDirty) _saveSystem->SaveImmediateIfPossible(false, true);
  }));
}

void PlayerSave::Bind(wirra::Container& c) {
  c.Bind(_flag);
  c.Bind(_session);
  c.Bind(_notifier);
  c.BindInterfacesAndSelfTo(_transactor);
  c.Bind(_shown);
  c.Bind(_saveSystem);  // ticked by this object's frame hook, not by the project's kernel
  c.Bind(_pencilFlag);
  c.Bind(_prefs);
  c.Bind(std::make_shared<GameEventBus>());
  c.Bind(_pencilMode);
  UserDataInstaller::InstallBindings(c, _data, _pref, _persistent);
}

void PlayerSave::Adopt(const UserData& chosen) {
  *_data = chosen;
  _flag->IsDirty = true;
  // The numbers on screen follow the new state at once, without counting towards it.
  _shown->SyncGold(false);
  _shown->SyncGem();
  _shown->SyncPencil();
  eng::LogInfo("[PlayerSave] the cloud copy is played from now on ({} cats)", _data->CatRepo.Count());
}

PlayerSave::~PlayerSave() {
  _hooks.clear();
  _pencils->Dispose();
  _days->Stop();
  if (_flag->IsDirty) _saveSystem->SaveImmediateIfPossible(false);
}

}  // namespace zintra
