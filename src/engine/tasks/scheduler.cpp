/*
 * Ends coroutine waits from the frame loop. An awaiter links its Waiter into the next-frame list
 * or the list of its time base, and Tick takes it out and resumes it. Awaiters reach the scheduler
 * through one file-local pointer, which the constructor and Tick set and the destructor clears.
 */
#include "engine/tasks/scheduler.h"

namespace eng {
namespace {
Scheduler* current = nullptr;
}

Scheduler::Scheduler() {
  current = this;
}

Scheduler::~Scheduler() {
  // Cleared before the cancelling, so that a coroutine which waits again while being cancelled
  // finds no scheduler and does not join a list that is going away.
  if (current == this) current = nullptr;
  _nextFrame.CancelAll();
  for (auto& t : _timers) t.CancelAll();
}

Scheduler* Scheduler::Current() {
  return current;
}

double Scheduler::Now(TimeBase base) const {
  switch (base) {
    case TimeBase::Scaled:
      return _time.time;
    case TimeBase::Unscaled:
      return _time.unscaledTime;
    case TimeBase::Real:
      return _time.realtime;
  }
  return _time.time;
}

std::size_t Scheduler::WaitCount() const {
  std::size_t n = _nextFrame.Size();
  for (auto& t : _timers) n += t.Size();
  return n;
}

void Scheduler::Tick(const FrameTime& time) {
  current = this;
  // Set before anything resumes, so that a delay begun by a resumed coroutine counts from this
  // frame's time.
  _time = time;
  _nextFrame.ResumeAll();
  for (int b = 0; b < 3; ++b) {
    WaitList due;
    _timers[b].TakeDue(Now(static_cast<TimeBase>(b)), due);
    due.ResumeAll();
  }
}

// Without a running loop nothing would ever end the wait: it ends at once, cancelled.
bool NextFrameAwaiter::await_suspend(std::coroutine_handle<> h) {
  auto* s = Scheduler::Current();
  // Returning false resumes the coroutine at once, and the flag then makes await_resume throw.
  if (!s) return !(orphaned = true);
  s->FrameWaiters().Add(waiter, h);
  return true;
}

void NextFrameAwaiter::await_resume() const {
  if (orphaned || waiter.Cancelled()) throw CancelledError("the frame loop ended");
}

bool DelayAwaiter::await_suspend(std::coroutine_handle<> h) {
  auto* s = Scheduler::Current();
  if (!s) return !(orphaned = true);
  // Begun at 10.0 with 0.5 seconds, the wait ends on the first tick whose clock reads 10.5 or
  // more.
  waiter.deadline = s->Now(base) + seconds;
  s->Timers(base).Add(waiter, h);
  return true;
}

void DelayAwaiter::await_resume() const {
  if (orphaned || waiter.Cancelled()) throw CancelledError("the frame loop ended");
}

Task<> WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace eng
