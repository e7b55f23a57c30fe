/*
 * Builds range errors whose text carries the argument's name and value, and formats two-digit
 * numbers under the same check.
 */
#include "modules/game_base/game_error.h"

#include <fmt/format.h>

namespace zintra {

// Without a message the text reads "index is out of range: 7"; with one it reads "message (index =
// 7)".
ArgumentOutOfRange::ArgumentOutOfRange(std::string_view parameter, std::int64_t value,
                                       std::string_view message)
    : std::out_of_range(message.empty() ? fmt::format("{} is out of range: {}", parameter, value)
                                        : fmt::format("{} ({} = {})", message, parameter, value)),
      _parameter(parameter) {}

void ThrowOutOfRange(std::string_view parameter, std::int64_t value, std::string_view message) {
  throw ArgumentOutOfRange(parameter, value, message);
}

std::string TwoDigits(unsigned value) {
  // The format width is only a minimum, so 100 would otherwise print three digits.
  if (value > 99) ThrowOutOfRange("value", value);
  return fmt::format("{:02}", value);
}

}  // namespace zintra
