/*
 * Steps the pencil state from a per-frame tick and moves the last play date on from a coroutine
 * that sleeps until midnight. The coroutine holds its daemon only weakly and looks it up again
 * after each wait. Raising the loop token retires an older loop at its next token check, so a
 * regained focus can start a fresh one.
 */
#include "modules/game_services/daemons.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"

namespace zintra {

PencilUpdateDaemon::PencilUpdateDaemon(std::shared_ptr<PencilState> pencils,
                                       std::shared_ptr<DisplayValues> shown,
                                       std::shared_ptr<PencilUpdateFlag> flag)
    : _pencils(std::move(pencils)), _shown(std::move(shown)), _flag(std::move(flag)) {}

void PencilUpdateDaemon::Tick(double time) {
  // A negative _nextStep marks the first tick, which runs at once. Later steps count from the tick
  // that ran, without catching up: a step at 5.0 allows the next from 6.0, and if that comes at
  // 6.3 the following one waits for 7.3.
  if (_disposed || (_nextStep >= 0 && time < _nextStep)) return;
  _nextStep = time + 1.0;
  Update();
}

void PencilUpdateDaemon::Update() {
  if (_flag && _flag->IsPaused()) return;
  // Read before Update, which may end the infinite period; the callback fires only on that change
  // from true to false.
  const bool wasInfinite = _pencils->IsInfinite();
  const Pencil added = _pencils->Update(Chrono::Now());
  if (wasInfinite && !_pencils->IsInfinite() && OnInfiniteEnded) OnInfiniteEnded();
  if (added != Pencil::Zero && _shown) _shown->IncreasePencil(added);
}

void DateChangeUpdateDaemon::Start() {
  // Needs a shared_ptr owner: without one weak_from_this is empty and the loop ends after its
  // first delay.
  eng::Forget(Loop(weak_from_this(), _loopToken, true));
}

void DateChangeUpdateDaemon::OnFocus(bool hasFocus) {
  // Focus before the first delay has passed is ignored, since the first loop will check the day
  // itself.
  if (!hasFocus || !_isInitialized) return;
  eng::Forget(Loop(weak_from_this(), ++_loopToken, false));
}

void DateChangeUpdateDaemon::CheckDay(GameDate today) {
  // Copied before the transactions, so the gap is still measured from the old date. From day 100,
  // day 101 gives 1 and extends the run; day 103 gives 3 and resets it.
  const GameDate last = _data->Statistics.LastPlayDate;
  if (!(today > last)) return;
  _transactor->ExecuteUpdateLastPlayDate(today);
  if (today.DaysSinceUnixEpoch() - last.DaysSinceUnixEpoch() > 1)
    _transactor->ExecuteResetConsecutivePlayDays();
  else
    _transactor->ExecuteIncreaseConsecutivePlayDays();
}

void DateChangeUpdateDaemon::AdvanceToNextDay() {
  const GameDate last = _data->Statistics.LastPlayDate;
  const GameDate today = GameDate::Today();
  const GameDate base = today > last ? today : last;
  _transactor->ExecuteUpdateLastPlayDate(GameDate::FromDaysSinceUnixEpoch(base.DaysSinceUnixEpoch() + 1));
  _transactor->ExecuteIncreaseConsecutivePlayDays();
}

eng::Task<> DateChangeUpdateDaemon::Loop(std::weak_ptr<DateChangeUpdateDaemon> self, int token,
                                         bool firstDelay) {
  try {
    if (firstDelay) {
      co_await eng::Delay(1.0);
      auto daemon = self.lock();
      if (!daemon || daemon->_loopToken != token) co_return;
      daemon->_isInitialized = true;
    }
    // Locks anew for each frame, and a destroyed daemon counts as not running, so the wait ends.
    auto running = [self] {
      auto daemon = self.lock();
      return daemon && daemon->_transactor->IsRunning();
    };
    while (running()) co_await eng::NextFrame();
    if (auto daemon = self.lock()) daemon->CheckDay(GameDate::Today());
    for (;;) {
      double wait = 0;
      {
        // The inner block drops this strong reference before the long delay, which would otherwise
        // keep the daemon alive until midnight.
        auto daemon = self.lock();
        if (!daemon || daemon->_loopToken != token) co_return;
        const GameDate last = daemon->_data->Statistics.LastPlayDate;
        const GameDate today = GameDate::Today();
        const StandardTime now = Chrono::Now();
        // Until the midnight after the later of today and the last play day.
        const std::int64_t days = (today > last ? today : last).DaysSinceUnixEpoch() + 1;
        // Local midnight as UTC seconds: with an offset of 32400, day 1 starts at 86400 - 32400 =
        // 54000.
        const std::int64_t midnight = days * 86400 - Chrono::LocalOffsetSeconds();
        wait = double(std::max<std::int64_t>(1, midnight - now.ToUnixSeconds()));
      }
      co_await eng::Delay(wait, eng::TimeBase::Real);
      while (running()) co_await eng::NextFrame();
      auto daemon = self.lock();
      if (!daemon || daemon->_loopToken != token) co_return;
      daemon->AdvanceToNextDay();
    }
  } catch (const eng::CancelledError&) {
  } catch (...) {
    eng::LogException("DateChangeUpdateDaemon", std::current_exception());
  }
}

}  // namespace zintra
