// Waits that the frame loop ends: the next frame, a delay in scaled, unscaled or real time, a
// condition. The loop owns one scheduler and ticks it once a frame after the update phase; when the
// scheduler goes (the program ends), every wait still open is cancelled.
#pragma once
#include <functional>

#include "engine/core/time.h"
#include "engine/tasks/task.h"
#include "engine/tasks/wait_list.h"

namespace eng {

enum class TimeBase { Scaled, Unscaled, Real };

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The scheduler of the running loop; waits made without one end cancelled at once.
  static Scheduler* Current();

  void Tick(const FrameTime& time);
  const FrameTime& Time() const { return _time; }
  WaitList& FrameWaiters() { return _nextFrame; }
  WaitList& Timers(TimeBase base) { return _timers[static_cast<int>(base)]; }
  double Now(TimeBase base) const;
  std::size_t WaitCount() const;

 private:
  FrameTime _time;
  WaitList _nextFrame;
  WaitList _timers[3];
};

struct NextFrameAwaiter {
  Waiter waiter;
  bool orphaned = false;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> h);
  void await_resume() const;
};

struct DelayAwaiter {
  double seconds;
  TimeBase base;
  Waiter waiter;
  bool orphaned = false;
  bool await_ready() const noexcept { return seconds <= 0; }
  bool await_suspend(std::coroutine_handle<> h);
  void await_resume() const;
};

inline NextFrameAwaiter NextFrame() {
  return {};
}
inline DelayAwaiter Delay(double seconds, TimeBase base = TimeBase::Scaled) {
  return {seconds, base, {}, false};
}
// Checks the condition once a frame, first at once.
Task<> WaitUntil(std::function<bool()> condition);

}  // namespace eng
