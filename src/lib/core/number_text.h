// Texts of small numbers, made once, so that counters, timers and dates shown every frame do not
// allocate for them.
#pragma once
#include <cstdint>
#include <string>

namespace zintra {

struct SmallNumberUtils {
  // The cached text for 0 to 99, else a new decimal text (negative numbers included).
  static std::string ToStringSmallNumber(std::int32_t v);
  // "00" to "99"; std::out_of_range outside.
  static const std::string& ToTwoDigits(std::int32_t v);
  // "007" for 7; no range check.
  static std::string ToThreeDigits(std::int32_t v);
};

}  // namespace zintra
