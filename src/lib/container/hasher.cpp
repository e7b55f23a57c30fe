#include "lib/container/hasher.h"

#include "lib/core/djb2.h"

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
  // Identifiers hash as the UTF-16 text they stand for, so both spellings of a name meet.
  return Hash(std::u16string_view(zintra::ToUtf16Units(text)));
}

}  // namespace wirra
