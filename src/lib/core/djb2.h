// The text hash behind the localized texts' set and key numbers and the purchase ids: djb2 over
// the low byte of each UTF-16 unit. Stored data carries its values, so it must never change.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zintra {

struct Djb2 {
  static constexpr std::uint64_t Hash(std::u16string_view text) {
    std::uint64_t h = 5381;
    for (char16_t u : text) h = h * 33 + (u & 0xFF);
    return h;
  }
  // UTF-8 text hashes as the UTF-16 units it stands for.
  static std::uint64_t Hash(std::string_view utf8);
  // ASCII names hash alike either way; this form runs at compile time, for constants made from names.
  static constexpr std::uint64_t HashAscii(std::string_view ascii) {
    std::uint64_t h = 5381;
    for (char c : ascii) h = h * 33 + static_cast<std::uint8_t>(c);
    return h;
  }
  static constexpr std::uint32_t Fold(std::uint64_t h) { return std::uint32_t(h) ^ std::uint32_t(h >> 32); }
  static std::uint32_t HashUInt(std::string_view utf8) { return Fold(Hash(utf8)); }
  static std::int32_t HashInt(std::string_view utf8) { return std::int32_t(HashUInt(utf8)); }
};

// The UTF-16 units of UTF-8 text; a malformed byte stands for itself.
std::u16string ToUtf16Units(std::string_view utf8);

}  // namespace zintra
