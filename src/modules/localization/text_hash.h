// The name hash of text sets and keys: djb2 over the low byte of each character, folded to 32 bits.
// The pack's key files and the compiled constants both come from it, so the two can never drift.
#pragma once
#include <cstdint>
#include <string_view>

#include "lib/core/djb2.h"

namespace zintra::loc {

constexpr std::uint32_t HashName(std::string_view name) {
  return Djb2::Fold(Djb2::HashAscii(name));
}

static_assert(HashName("") == 5381);
static_assert(HashName("CN") == 5862198);
static_assert(HashName("Common") == 2889805020u);
static_assert(HashName("CommonButton_Confirm") == 145515825);

}  // namespace zintra::loc
