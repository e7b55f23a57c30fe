#include "app/player_save.h"

#include "engine/core/log.h"
#include "engine/device/app_focus.h"

namespace zintra {

PlayerSave::PlayerSave(const eng::Folders& folders, std::shared_ptr<eng::PrefStore> prefs, eng::Loop& loop)
    : _files(std::make_shared<SaveFiles>(folders.persistent, folders.cache, _tables.get())),
      _prefs(std::make_shared<UserPrefRepo>(std::move(prefs))) {
  try {
    _data = _files->TryLoad();
  } catch (const std::exception& e) {
    eng::LogError("[PlayerSave] the save could not be recovered: {}", e.what());
  }
  const bool fresh = !_data;
  if (fresh) {
    _data = UserData::CreateNewbie(Chrono::Now());
    eng::LogInfo("[PlayerSave] a new player, save {}", _data->SaveId);
  } else {
    eng::LogInfo("[PlayerSave] save {} loaded with {} cats", _data->SaveId, _data->CatRepo.Count());
  }
  _data->PencilState.Update(Chrono::Now());
  auto pref = _prefs->Get(_data->SaveId);
  _transactor = std::make_shared<Transactor>(_flag, _session, _data, pref, _notifier, _tables);
  _saveSystem = std::make_shared<SaveSystem>(_data, _files, _flag);
  if (fresh) _flag->IsDirty = true;  // the new player is on disk from the first frame on
  std::shared_ptr<const Wallet> wallet(_data, &_data->Wallet);
  std::shared_ptr<PencilState> pencils(_data, &_data->PencilState);
  _shown = std::make_shared<DisplayValues>(wallet, pencils);
  _pencils = std::make_shared<PencilUpdateDaemon>(pencils, _shown, _pencilFlag);
  _pencils->Start();
  _days = std::make_shared<DateChangeUpdateDaemon>(_data, _transactor);
  _days->Start();
  // The save is written after the frame's updates, so every transaction of a frame lands together.
  _hooks.push_back(
      loop.AddHook(eng::Phase::LateUpdate, 90000, [this](const eng::FrameTime&) { _saveSystem->Tick(); }));
  _hooks.push_back(eng::TheAppFocus().changed.Connect([this](bool focused) {
    _days->OnFocus(focused);
    if (!focused && _flag->IsDirty) _saveSystem->SaveImmediateIfPossible(false);
  }));
}

PlayerSave::~PlayerSave() {
  _hooks.clear();
  _pencils->Dispose();
  _days->Stop();
  if (_flag->IsDirty) _saveSystem->SaveImmediateIfPossible(false);
}

}  // namespace zintra
