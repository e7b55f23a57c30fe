// Durations in whole seconds, and counts of days; arithmetic wraps at their widths as stored.
#pragma once
#include <compare>
#include <cstdint>
#include <string>

namespace zintra {

class Second {
 public:
  constexpr Second() = default;
  constexpr explicit Second(std::int32_t value) : _value(value) {}
  static const Second Zero, One, OneMinute, TenMinutes, OneHour, OneDay;
  constexpr std::int32_t GetValue() const { return _value; }
  constexpr Second operator+(Second o) const { return Second(Wrap(std::int64_t(_value) + o._value)); }
  constexpr Second operator-(Second o) const { return Second(Wrap(std::int64_t(_value) - o._value)); }
  constexpr Second operator*(std::int32_t n) const { return Second(Wrap(std::int64_t(_value) * n)); }
  constexpr auto operator<=>(const Second&) const = default;
  // Each part truncated toward zero, so a negative duration has no positive part.
  constexpr int Hours() const { return _value / 3600; }
  constexpr int Minutes() const { return _value / 60 % 60; }
  constexpr int Seconds() const { return _value % 60; }
  // "HH:MM:SS", 100 hours and more in full; with `optionalHour`, "MM:SS" under an hour. A negative
  // duration reads as zero.
  std::string ToStrHHMMSS(bool optionalHour) const;
  std::string ToString() const { return std::to_string(_value); }

 private:
  static constexpr std::int32_t Wrap(std::int64_t v) { return std::int32_t(std::uint32_t(v)); }
  std::int32_t _value = 0;
};

inline constexpr Second Second::Zero{0}, Second::One{1}, Second::OneMinute{60}, Second::TenMinutes{600},
    Second::OneHour{3600}, Second::OneDay{86400};

// A difference of local day numbers.
enum class Day : std::int16_t {};
constexpr Second ToSecond(Day d) {
  return Second(std::int32_t(d) * 86400);
}

}  // namespace zintra
