/*
 * Hashes text addresses and spells numbers as fixed-width, lower-case hex with leading zeros.
 */
#include "lib/asset_loader/address.h"

namespace vantor {

std::uint32_t Hasher::Hash(std::u16string_view text) {
  std::uint32_t h = 5381;
  for (char16_t c : text) h = h * 33 + (std::uint32_t(c) & 0xFF);
  return h;
}

std::uint32_t Hasher::Hash(std::string_view text) {
  std::uint32_t h = 5381;
  // The cast keeps bytes above 127 positive where char is signed. "a" gives 5381 * 33 + 97 =
  // 177670, which To6 spells "02b606".
  for (char c : text) h = h * 33 + std::uint8_t(c);
  return h;
}

std::string Hex::To2(std::uint8_t v) {
  std::string s(2, '0');
  Write2(v, s.data());
  return s;
}

std::string Hex::To6(std::uint32_t v) {
  std::string s(6, '0');
  for (int i = 0; i < 6; ++i) s[std::size_t(i)] = Char(int(v >> (20 - 4 * i)) & 15);
  return s;
}

}  // namespace vantor
