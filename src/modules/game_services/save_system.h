// Writes the player's state once in a frame in which it changed, offers each written copy to the
// cloud, and archives a copy when more than ten minutes passed since the last one. When the cloud
// copy becomes known it is compared on the next tick; a conflict is put to the player. While the
// question is open the local state is still written, but nothing goes to the cloud, so neither copy
// is lost before the player has chosen. A write that fails leaves the state dirty, so it is tried
// again; only the save system holding the flag's token writes.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "engine/tasks/task.h"
#include "lib/container/kernel.h"
#include "lib/container/service_builder.h"
#include "modules/game_services/cloud_save.h"
#include "modules/game_services/save_files.h"
#include "modules/game_services/save_flag.h"

namespace zintra {

class SaveSystem final : public wirra::ITickable,
                         public wirra::IDisposable,
                         public std::enable_shared_from_this<SaveSystem> {
 public:
  static void DescribeService(wirra::ServiceBuilder<SaveSystem>& s) {
    s.Implements<wirra::ITickable, wirra::IDisposable>();
  }
  using Clock = std::chrono::system_clock;
  static constexpr double kAskAgainDelay = 5;  // seconds after a question that could not be put
  // Asks the player which state to keep: true for the local one. A failure (the question closed
  // without an answer) asks again on the next tick.
  using ResolveUserData =
      std::function<eng::Task<bool>(std::shared_ptr<UserData> local, std::shared_ptr<UserData> cloud)>;
  // The cloud state was chosen: it takes the local one's place and the tower is built again.
  using AdoptUserData = std::function<void(std::shared_ptr<UserData> chosen)>;

  SaveSystem(std::shared_ptr<UserData> data, std::shared_ptr<SaveFiles> files, std::shared_ptr<SaveFlag> flag,
             std::shared_ptr<ICloudSaveManager> cloud = nullptr);
  ~SaveSystem() override { Dispose(); }
  void Tick() override;
  bool Save(bool forceArchive, bool reserveCloudSave = true);  // true when the state is on disk
  bool SaveImmediateIfPossible(bool forceArchive, bool reserveCloudSave = false);
  void Dispose() override { _token = -1; }
  void SetConflictHandlers(ResolveUserData resolve, AdoptUserData adopt) {
    _resolve = std::move(resolve);
    _adopt = std::move(adopt);
  }
  // The clock that times archives: the device's, so the driver's virtual clock moves it; tests set it.
  std::function<Clock::time_point()> Now = [] {
    return Clock::time_point(std::chrono::seconds(Chrono::UtcNowUnixSeconds()));
  };
  int Writes() const { return _writes; }
  bool IsResolvingConflict() const { return _isResolvingConflict; }

 private:
  bool MayWrite() const { return _token == _flag->Token; }
  eng::Task<> ResolveConflictAsync();
  std::shared_ptr<UserData> _data;
  std::shared_ptr<SaveFiles> _files;
  std::shared_ptr<SaveFlag> _flag;
  std::shared_ptr<ICloudSaveManager> _cloud;
  ResolveUserData _resolve;
  AdoptUserData _adopt;
  int _token;
  bool _isResolvingConflict = false;
  bool _wasCloudSaveEnabled = false;
  std::optional<Clock::time_point> _lastArchiveTime, _retryAt;
  int _writes = 0;
};

}  // namespace zintra
