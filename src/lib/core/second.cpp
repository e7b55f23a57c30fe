/*
 * Formats a duration as clock text: 3725 gives "01:02:05", and 59 with optionalHour gives "00:59".
 */
#include "lib/core/second.h"

#include <fmt/format.h>

namespace zintra {

std::string Second::ToStrHHMMSS(bool optionalHour) const {
  if (_value < 0) return optionalHour ? "00:00" : "00:00:00";
  if (optionalHour && _value < 3600) return fmt::format("{:02}:{:02}", Minutes(), Seconds());
  return fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
}

}  // namespace zintra
