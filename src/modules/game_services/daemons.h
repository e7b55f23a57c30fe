// The two background loops of a loaded player: pencils refill once a second (directly, without a
// transaction or a save of their own), and the play date follows the local calendar through
// transactions, once at start, at each focus regained and at every local midnight.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tasks/task.h"
#include "modules/game_base/flag_scopes.h"
#include "modules/game_services/display_values.h"
#include "modules/game_services/transactor.h"

namespace zintra {

class PencilUpdateDaemon {
 public:
  PencilUpdateDaemon(std::shared_ptr<PencilState> pencils, std::shared_ptr<DisplayValues> shown,
                     std::shared_ptr<PencilUpdateFlag> flag);
  ~PencilUpdateDaemon() { _disposed = true; }
  // Called every frame with the scaled time: one step at once, then one a second of game time.
  void Tick(double time);
  void Update();
  void Dispose() { _disposed = true; }
  std::function<void()> OnInfiniteEnded;  // the pencil widget leaves its infinite look

 private:
  std::shared_ptr<PencilState> _pencils;
  std::shared_ptr<DisplayValues> _shown;
  std::shared_ptr<PencilUpdateFlag> _flag;
  bool _disposed = false;
  double _nextStep = -1;
};

class DateChangeUpdateDaemon : public std::enable_shared_from_this<DateChangeUpdateDaemon> {
 public:
  DateChangeUpdateDaemon(std::shared_ptr<UserData> data, std::shared_ptr<Transactor> transactor)
      : _data(std::move(data)), _transactor(std::move(transactor)) {}
  ~DateChangeUpdateDaemon() { ++_loopToken; }
  void Start();  // after a second, the first loop
  void OnFocus(bool hasFocus);
  void Stop() { ++_loopToken; }
  // Records a new play day when today is later than the last one; two separate transactions.
  void CheckDay(GameDate today);
  void AdvanceToNextDay();

 private:
  static eng::Task<> Loop(std::weak_ptr<DateChangeUpdateDaemon> self, int token, bool firstDelay);
  std::shared_ptr<UserData> _data;
  std::shared_ptr<Transactor> _transactor;
  bool _isInitialized = false;
  int _loopToken = 0;
};

}  // namespace zintra
