#include "modules/game_services/save_system.h"

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"

namespace zintra {

SaveSystem::SaveSystem(std::shared_ptr<UserData> data, std::shared_ptr<SaveFiles> files,
                       std::shared_ptr<SaveFlag> flag, std::shared_ptr<ICloudSaveManager> cloud)
    : _data(std::move(data)),
      _files(std::move(files)),
      _flag(std::move(flag)),
      _cloud(std::move(cloud)),
      _token(++_flag->Token),
      _wasCloudSaveEnabled(_cloud && _cloud->Enabled()) {}

void SaveSystem::Tick() {
  if (!MayWrite()) return;
  if (!_isResolvingConflict && _cloud) {
    const bool enabled = _cloud->Enabled();
    if (!enabled) {
      _wasCloudSaveEnabled = false;
    } else if (!_wasCloudSaveEnabled) {
      // The cloud copy has just become known: it is compared before anything goes up.
      _wasCloudSaveEnabled = true;
      _flag->IsConflicted = true;
      (void)ResolveConflictAsync();
      return;
    } else if (_flag->IsConflicted) {
      (void)ResolveConflictAsync();
    }
  }
  if (!_flag->IsDirty) return;
  if (_retryAt && Now() < *_retryAt) return;
  Save(false, !_flag->IsConflicted && !_isResolvingConflict);
}

bool SaveSystem::SaveImmediateIfPossible(bool forceArchive, bool reserveCloudSave) {
  if (!MayWrite()) return false;
  return Save(forceArchive, reserveCloudSave && !_flag->IsConflicted && !_isResolvingConflict);
}

bool SaveSystem::Save(bool forceArchive, bool reserveCloudSave) {
  std::string bytes;
  try {
    bytes = _files->Save(*_data);
  } catch (const std::exception& e) {
    // Still dirty: the same state is written again shortly, not only after the next change.
    eng::LogError("[SaveSystem] the save could not be written and will be tried again: {}", e.what());
    _retryAt = Now() + std::chrono::seconds(2);
    return false;
  }
  _retryAt.reset();
  _flag->IsDirty = false;
  ++_writes;
  // Offered, not awaited: the cloud drops a copy while disabled or while an upload runs.
  if (reserveCloudSave && _cloud) (void)_cloud->SetUserDataAsync(_data->SaveId, std::move(bytes));
  const auto now = Now();
  bool archive = forceArchive;
  if (!forceArchive) {
    if (!_lastArchiveTime)
      _lastArchiveTime = now;  // the first save only starts the clock
    else
      archive = now - *_lastArchiveTime > std::chrono::minutes(10);
  }
  if (archive) {
    _lastArchiveTime = now;
    try {
      _files->Archive(_files->SavePath(), ArchiveMode::Copy, false);
    } catch (const std::exception& e) {
      eng::LogError("[SaveSystem] the timed archive could not be written: {}", e.what());
    }
  }
  return true;
}

eng::Task<> SaveSystem::ResolveConflictAsync() {
  _isResolvingConflict = true;
  auto local = _data;
  const int token = _token;
  auto resolution = ConflictResolver::Resolve(local, *_cloud, nullptr);
  if (resolution.faulted) {
    try {
      _files->ArchiveBytes(*resolution.faulted, true);
    } catch (const std::exception& e) {
      eng::LogError("[SaveSystem] the unreadable cloud copy could not be archived: {}", e.what());
    }
  }
  // A cloud copy that would replace a state never saved is put to the player here too.
  auto conflicted = resolution.state != local ? resolution.state : resolution.conflicted;
  if (!conflicted || !_resolve) {
    if (conflicted)
      eng::LogWarning("[SaveSystem] a cloud copy conflicts and nothing can ask; the local state is kept");
    _isResolvingConflict = false;
    _flag->IsConflicted = false;
    co_return;
  }
  bool keepLocal = true;
  bool failed = false;
  try {
    keepLocal = co_await _resolve(local, conflicted);
  } catch (const eng::CancelledError&) {
    // Closed without an answer: the question comes again on the next tick, and the local state is
    // still written meanwhile.
    eng::LogInfo("[SaveSystem] the save conflict was not answered; asking again");
    _isResolvingConflict = false;
    co_return;
  } catch (const std::exception& e) {
    // The question could not be put (no screen to ask on): tried again a little later.
    eng::LogError("[SaveSystem] the save conflict could not be put to the player: {}", e.what());
    failed = true;
  }
  if (failed) {
    co_await eng::Delay(kAskAgainDelay, eng::TimeBase::Real);
    _isResolvingConflict = false;
    co_return;
  }
  if (token != _flag->Token) {
    eng::LogError("[SaveSystem] the player chose a save after this save system was retired; ignored");
    co_return;
  }
  _isResolvingConflict = false;
  _flag->IsConflicted = false;
  try {
    // What is not kept goes to the archive as it is.
    _files->ArchiveBytes((keepLocal ? *conflicted : *local).Flat(), false);
  } catch (const std::exception& e) {
    eng::LogError("[SaveSystem] the state set aside could not be archived: {}", e.what());
  }
  if (keepLocal) co_return;
  if (_adopt) _adopt(conflicted);
}

}  // namespace zintra
