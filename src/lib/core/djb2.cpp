/*
 * Decodes UTF-8 into UTF-16 units and passes them to the header's 16-bit overload, so a text
 * hashes the same from either encoding.
 */
#include "lib/core/djb2.h"

namespace zintra {

std::uint64_t Djb2::Hash(std::string_view utf8) {
  return Hash(std::u16string_view(ToUtf16Units(utf8)));
}

std::u16string ToUtf16Units(std::string_view utf8) {
  std::u16string units;
  units.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The lead byte's mask narrows with its length: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes.
    char32_t code = extra ? c & (0x3F >> extra) : c;
    bool whole = i + extra < utf8.size() + (extra ? 0 : 1);
    for (int k = 1; whole && k <= extra; ++k)
      whole = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
    if (!whole) {
      units.push_back(c);
      ++i;
      continue;
    }
    for (int k = 1; k <= extra; ++k) code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += extra + 1;
    if (code >= 0x10000) {
      // U+1F600 leaves 0xF600 here, which splits into the pair 0xD83D, 0xDE00.
      code -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
  }
  return units;
}

}  // namespace zintra
