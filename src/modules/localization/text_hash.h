// The name hash of text sets and keys: djb2 over the low byte of each character, folded to 32 bits.
// The pack's key files and the compiled constants both come from it, so the two can never drift.
#pragma once
#include <cstdint>
#include <string_view>

namespace zintra::loc {

constexpr std::uint32_t HashName(std::string_view name) {
  std::uint64_t h = 5381;
  for (char c : name) h = h * 33 + static_cast<std::uint8_t>(c);
  return static_cast<std::uint32_t>(h) ^ static_cast<std::uint32_t>(h >> 32);
}

static_assert(HashName("") == 5381);
static_assert(HashName("CN") == 5862198);
static_assert(HashName("Common") == 2889805020u);
static_assert(HashName("CommonButton_Confirm") == 145515825);

}  // namespace zintra::loc
