/*
 * Parses floats with std::from_chars, which ignores the locale.
 */
#include "lib/core/math_helper.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace zintra {

float MathHelper::ParseFloatInvariant(std::string_view text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "1.5x" parses as 1.5 but stops at the "x", so it is refused.
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw std::invalid_argument("not a number: " + std::string(text));
  return value;
}

}  // namespace zintra
