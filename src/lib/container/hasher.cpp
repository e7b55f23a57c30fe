#include "lib/container/hasher.h"

namespace wirra {

std::int32_t Hasher::Hash(std::u16string_view text) {
  std::uint32_t h1 = 5381, h2 = 5381;
  for (std::size_t i = 0; i < text.size() && text[i] != 0; i += 2) {
    h1 = (h1 * 33) ^ text[i];
    if (i + 1 >= text.size() || text[i + 1] == 0) break;
    h2 = (h2 * 33) ^ text[i + 1];
  }
  return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::int32_t Hasher::Hash(std::string_view text) {
  // Identifiers are nearly always ASCII; other letters are decoded so that the hash matches the one
  // computed over the same text in UTF-16.
  std::u16string units;
  units.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    char32_t code = c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra) code = c & (0x3F >> extra);
    ++i;
    for (int k = 0; k < extra && i < text.size(); ++k, ++i)
      code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    if (code >= 0x10000) {
      code -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
  }
  return Hash(std::u16string_view(units));
}

}  // namespace wirra
