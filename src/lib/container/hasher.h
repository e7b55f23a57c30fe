// Text identifiers of bindings become 32-bit numbers; stored data and authored templates carry them,
// so the function must never change.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace wirra {

struct Hasher {
  // Over UTF-16 code units; two interleaved times-33 xor chains, folded together.
  static std::int32_t Hash(std::u16string_view text);
  // UTF-8 text is read as the UTF-16 units it stands for.
  static std::int32_t Hash(std::string_view text);
  static std::string ToHumanReadableString(std::int32_t id) { return std::to_string(id); }
};

}  // namespace wirra
