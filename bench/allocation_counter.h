// Counts every allocation through the global operator new in the benchmark program, so that a figure
// can say how many a steady frame makes (it must make none).
#pragma once
#include <cstdint>

namespace bench {

std::uint64_t Allocations();

}  // namespace bench
