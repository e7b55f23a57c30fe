// Colours: Color is straight (not premultiplied) floating point in [0, 1], authored as "#RRGGBB" or
// "#RRGGBBAA"; Color32 is 8 bits a channel.
#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(Color32, Color32) = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static std::optional<Color> FromHex(std::string_view hex);
  // Like FromHex, but anything unreadable gives opaque magenta, so a typo shows on screen.
  static Color Hex(std::string_view hex) { return FromHex(hex).value_or(Color{1, 0, 1, 1}); }
};

inline Color Lerp(const Color& x, const Color& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Clamps to [0, 1], multiplies by 255 and rounds to nearest, ties to even.
inline std::uint8_t ToByte(float v) {
  v = v < 0 ? 0 : (v > 1 ? 1 : v);
  return static_cast<std::uint8_t>(std::nearbyint(v * 255.0f));
}
inline Color32 ToColor32(const Color& c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}
inline Color ToColor(Color32 c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace eng
