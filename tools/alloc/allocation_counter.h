// Counts every allocation through the global operator new of the program that links it (the driver,
// the benchmark, a test), so that a figure can say how many a steady frame makes: it must make none.
#pragma once
#include <cstdint>

namespace zintra {

std::uint64_t AllocationCount();

}  // namespace zintra
