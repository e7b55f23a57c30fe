// A day of the year without a year: the yearly windows of sales and events.
#pragma once
#include <fmt/format.h>
#include <cstdint>
#include <string>

namespace zintra {

struct MonthDay {
  std::uint8_t Month = 1, Day = 1;
  constexpr int Ordinal() const { return Month * 32 + Day; }
  constexpr bool operator==(const MonthDay&) const = default;
  // "MM/dd".
  std::string ToString() const { return fmt::format("{:02}/{:02}", Month, Day); }
  // Whether `date` lies from `start` on and before `end`, counted forward through the end of the
  // year; a window whose start equals its end holds no day.
  static constexpr bool InBetweenInclusiveExclusive(MonthDay date, MonthDay start, MonthDay end) {
    int d = date.Ordinal(), s = start.Ordinal(), e = end.Ordinal();
    if (s == e) return false;
    return s < e ? (d >= s && d < e) : (d >= s || d < e);
  }
};

}  // namespace zintra
