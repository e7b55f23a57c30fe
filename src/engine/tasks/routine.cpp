/*
 * Owns the coroutine frames of one owner and frees each when it is finished or stopped.
 */
#include "engine/tasks/routine.h"

namespace eng {

RoutineSet::~RoutineSet() {
  StopAll();
  for (auto h : _handles) h.promise().orphaned = true;  // still running: frees itself at its end
}

void RoutineSet::Sweep() {
  std::erase_if(_handles, [](Routine::Handle h) {
    if (!h.done()) return false;
    h.destroy();
    return true;
  });
}

void RoutineSet::Start(Routine routine) {
  Sweep();
  auto h = routine.Release();
  _handles.push_back(h);
  // Set by hand because the first resume does not pass through Guarded::await_resume.
  h.promise().running = true;
  h.resume();
  if (h.done()) Sweep();
}

void RoutineSet::StopAll() {
  std::erase_if(_handles, [](Routine::Handle h) {
    // A frame that is executing cannot be destroyed, so it is only flagged and unwinds at its next
    // wait.
    if (h.done() || !h.promise().running) {
      h.destroy();
      return true;
    }
    h.promise().stopped = true;
    return false;
  });
}

}  // namespace eng
