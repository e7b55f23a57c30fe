// The figures of a drawing benchmark's steady frames, over its iterations: the median frame time and
// the allocations a frame makes (the time includes waiting for the GPU when `frame` does). The
// `warmup` frames before them are not counted: buffers and pools reach their size, glyphs are drawn.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "alloc/allocation_counter.h"

namespace bench {

template <typename Frame>
void TimeFrames(benchmark::State& state, Frame&& frame, int warmup = 0) {
  for (int i = 0; i < warmup; ++i) frame();
  std::vector<double> times;
  times.reserve(100000);
  const std::uint64_t before = zintra::AllocationCount();
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    frame();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const double allocations = static_cast<double>(zintra::AllocationCount() - before);
  std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["allocs_per_frame"] = allocations / static_cast<double>(state.iterations());
}

}  // namespace bench
