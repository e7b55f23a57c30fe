// Writes the player's state once in a frame in which it changed, and archives a copy when more
// than ten minutes passed since the last one. A write that fails leaves the state dirty, so it is
// tried again; only the save system holding the flag's token writes.
#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "lib/container/kernel.h"
#include "lib/container/service_builder.h"
#include "modules/game_services/save_files.h"
#include "modules/game_services/save_flag.h"

namespace zintra {

class SaveSystem final : public wirra::ITickable, public wirra::IDisposable {
 public:
  static void DescribeService(wirra::ServiceBuilder<SaveSystem>& s) {
    s.Implements<wirra::ITickable, wirra::IDisposable>();
  }
  using Clock = std::chrono::system_clock;
  SaveSystem(std::shared_ptr<UserData> data, std::shared_ptr<SaveFiles> files,
             std::shared_ptr<SaveFlag> flag);
  ~SaveSystem() override { Dispose(); }
  void Tick() override;
  bool Save(bool forceArchive);  // true when the state is on disk
  bool SaveImmediateIfPossible(bool forceArchive);
  void Dispose() override { _token = -1; }
  // The clock that times archives: the device's, so the driver's virtual clock moves it; tests set it.
  std::function<Clock::time_point()> Now = [] {
    return Clock::time_point(std::chrono::seconds(Chrono::UtcNowUnixSeconds()));
  };
  int Writes() const { return _writes; }

 private:
  bool MayWrite() const { return _token == _flag->Token && !_flag->IsConflicted; }
  std::shared_ptr<UserData> _data;
  std::shared_ptr<SaveFiles> _files;
  std::shared_ptr<SaveFlag> _flag;
  int _token;
  std::optional<Clock::time_point> _lastArchiveTime, _retryAt;
  int _writes = 0;
};

}  // namespace zintra
