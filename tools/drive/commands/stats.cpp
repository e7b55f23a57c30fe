// Frame figures since the last `stats`, and the live counts now.
#include <algorithm>

#include "drive/command.h"
#include "engine/core/held_locks.h"
#include "engine/tasks/task.h"

namespace zintra::drive {
namespace {

// Takes a copy, because sorting must not reorder the caller's figures. The index is q times the
// count, rounded down: 200 values give entries 100 and 198, and 4 values give entry 2, the upper
// of the middle pair. Without values both figures are 0.
eng::Json Percentiles(std::vector<double> values) {
  auto j = eng::Json::Object();
  double median = 0, p99 = 0;
  if (!values.empty()) {
    std::sort(values.begin(), values.end());
    auto at = [&](double q) {
      return values[std::min(values.size() - 1, static_cast<std::size_t>(q * values.size()))];
    };
    median = at(0.5);
    p99 = at(0.99);
  }
  j.Set("median", median);
  j.Set("p99", p99);
  return j;
}

void Stats(Call& call) {
  auto& s = call.stats;
  call.answer.Set("frames", static_cast<std::int64_t>(s.frames));
  call.answer.Set("logic_ms", Percentiles(s.logicMs));
  call.answer.Set("frame_ms", Percentiles(s.frameMs));
  call.answer.Set("draw_calls", s.mostDrawCalls);
  call.answer.Set("allocations", static_cast<std::int64_t>(s.allocations));
  call.answer.Set("objects", static_cast<std::int64_t>(call.app.GetLoop().ObjectCount()));
  call.answer.Set("tasks", static_cast<std::int64_t>(eng::LiveTaskCount()));
  auto locks = eng::Json::Array();
  for (auto& name : eng::HeldLocks::Names()) locks.Push(name);
  call.answer.Set("locks", std::move(locks));
  // Comes last, once the figures are in the answer. It assigns into the same object because the
  // driver's frame hooks keep a pointer to it.
  s = FrameStats{};
}

RegisterCommand stats{"stats", "stats", 0, 0, Stats};

}  // namespace
}  // namespace zintra::drive
