// Counts heap allocations of the whole program, for the driver's `stats` and the benchmarks.
#pragma once
#include <cstdint>

namespace zintra::drive {

std::uint64_t AllocationCount();

}  // namespace zintra::drive
