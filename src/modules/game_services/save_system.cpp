#include "modules/game_services/save_system.h"

#include "engine/core/log.h"

namespace zintra {

SaveSystem::SaveSystem(std::shared_ptr<UserData> data, std::shared_ptr<SaveFiles> files,
                       std::shared_ptr<SaveFlag> flag)
    : _data(std::move(data)), _files(std::move(files)), _flag(std::move(flag)), _token(++_flag->Token) {}

void SaveSystem::Tick() {
  if (!MayWrite() || !_flag->IsDirty) return;
  if (_retryAt && Now() < *_retryAt) return;
  Save(false);
}

bool SaveSystem::SaveImmediateIfPossible(bool forceArchive) {
  if (!MayWrite()) return false;
  return Save(forceArchive);
}

bool SaveSystem::Save(bool forceArchive) {
  try {
    _files->Save(*_data);
  } catch (const std::exception& e) {
    // Still dirty: the same state is written again shortly, not only after the next change.
    eng::LogError("[SaveSystem] the save could not be written and will be tried again: {}", e.what());
    _retryAt = Now() + std::chrono::seconds(2);
    return false;
  }
  _retryAt.reset();
  _flag->IsDirty = false;
  ++_writes;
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

}  // namespace zintra
