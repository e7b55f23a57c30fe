// Float helpers of the layout and effect code.
#pragma once
#include <cmath>
#include <string_view>

#include <glm/glm.hpp>

namespace zintra {

struct MathHelper {
  // The unit vector of an angle in degrees: (cos, sin).
  static glm::vec2 DegTo2(float degrees) {
    float r = degrees * 3.14159265358979f / 180.0f;
    return {std::cos(r), std::sin(r)};
  }
  // The whole part rounded down and what is left: -1.25 gives -2 and 0.75.
  static void SplitFloatToIntAndFract(float value, int& whole, float& fract) {
    whole = int(std::floor(value));
    fract = value - float(whole);
  }
  // A number with "." for its decimal point whatever the device's language; std::invalid_argument
  // for anything else.
  static float ParseFloatInvariant(std::string_view text);
};

}  // namespace zintra
