// A colour with float channels in [0, 1]; authored as "#RRGGBB" or "#RRGGBBAA".
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static std::optional<Color> FromHex(std::string_view hex);
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Clamped to [0, 1], times 255, rounded to nearest with ties to even.
  std::uint32_t ToRgba8() const;
  bool operator==(const Color&) const = default;
};

inline Color operator*(const Color& x, const Color& y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
inline Color Lerp(const Color& x, const Color& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

}  // namespace eng
