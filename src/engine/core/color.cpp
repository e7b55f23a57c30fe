/*
 * Parses hex colour text two digits to a channel and yields nothing at the first character that
 * does not fit.
 */
#include "engine/core/color.h"

namespace eng {

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (hex.empty() || hex[0] != '#') return std::nullopt;
  hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Alpha keeps its 1 when only six digits follow the '#'.
  float v[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    int hi = nibble(hex[2 * i]), lo = nibble(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{v[0], v[1], v[2], v[3]};
}

}  // namespace eng
