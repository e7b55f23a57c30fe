/*
 * Parses "#rrggbb" or "#rrggbbaa" text into channels from 0 to 1, and returns opaque magenta for
 * null or malformed text.
 */
#include "engine/render/color.h"

#include <cstring>

namespace eng {

Color Color::Hex(const char* text) {
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::size_t n = text ? std::strlen(text) : 0;
  if (!text || text[0] != '#' || (n != 7 && n != 9)) return {1, 0, 1, 1};
  float v[4] = {1, 1, 1, 1};
  // Seven characters make (7 - 1) / 2 = 3 pairs, so alpha stays 1; nine make 4.
  for (std::size_t i = 0; i < (n - 1) / 2; ++i) {
    int hi = nibble(text[1 + 2 * i]), lo = nibble(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return {1, 0, 1, 1};
    v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {v[0], v[1], v[2], v[3]};
}

}  // namespace eng
