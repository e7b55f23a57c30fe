#include "engine/core/color.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    int v = 0;
    for (int k = 0; k < 2; ++k) {
      char c = hex[i * 2 + k];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0) return std::nullopt;
      v = v * 16 + d;
    }
    channels[i] = v / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::uint32_t Color::ToRgba8() const {
  auto byte = [](float f) {
    return static_cast<std::uint32_t>(std::nearbyint(std::clamp(f, 0.0f, 1.0f) * 255.0f));
  };
  return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

}  // namespace eng
