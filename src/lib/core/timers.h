// Count-down timers advanced by the caller's time step, in seconds.
#pragma once

namespace zintra {

class Timer {
 public:
  constexpr explicit Timer(float timeLeft = -1) : TimeLeft(timeLeft) {}
  static constexpr Timer CreateDone() { return Timer(-1); }
  void Reset(float timeLeft) { TimeLeft = timeLeft; }
  void Stop() { TimeLeft = -1; }
  bool IsDone() const { return TimeLeft <= 0; }
  // True on the update on which it runs out; a done timer stays done and says nothing.
  bool Update(float dt) {
    if (TimeLeft <= 0) return false;
    TimeLeft -= dt;
    return TimeLeft <= 0;
  }
  float TimeLeft;
};

// Fires at most once per update, keeping its phase however many periods the step spans.
class PeriodicTimer {
 public:
  constexpr explicit PeriodicTimer(float period) : Period(period), TimeLeft(period) {}
  bool Update(float dt) {
    if (Period <= 0) return false;
    TimeLeft -= dt;
    if (TimeLeft > 0) return false;
    while (TimeLeft <= 0) TimeLeft += Period;
    return true;
  }
  float Period;
  float TimeLeft;
};

}  // namespace zintra
