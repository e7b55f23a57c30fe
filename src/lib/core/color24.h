// A colour of three bytes, as the design tables store a cat's colours.
#pragma once
#include <cstdint>
#include <string>

namespace zintra {

struct Color24 {
  std::uint8_t R = 0, G = 0, B = 0;
  constexpr Color24() = default;
  constexpr Color24(int r, int g, int b) : R(std::uint8_t(r)), G(std::uint8_t(g)), B(std::uint8_t(b)) {}
  static constexpr Color24 FromRgb(std::uint32_t rgb) {
    return {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
  }
  constexpr bool operator==(const Color24&) const = default;
  // Overwrites the six characters from `index` on with RRGGBB in upper-case hexadecimal.
  void PutHexInplace(std::string& text, std::size_t index) const;
};

}  // namespace zintra
