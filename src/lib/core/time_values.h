// Points in time and calendar days as the player state keeps them: StandardTime counts seconds from
// 2021-02-01 00:00:00 UTC, GameDate is a local calendar date, GameDateV2 a local day number from
// 2020-01-01. Chrono is the one clock; its local offset is fixed for the whole run.
#pragma once
#include <compare>
#include <cstdint>
#include <string>

namespace zintra {

class StandardTime {
 public:
  static constexpr std::int64_t EpochUnixSeconds = 1612137600;  // 2021-02-01 00:00:00 UTC
  constexpr StandardTime() = default;
  constexpr explicit StandardTime(std::uint32_t value) : _value(value) {}
  static const StandardTime Zero, FarFuture;
  static constexpr StandardTime FromUnixSeconds(std::int64_t s) {
    return StandardTime(static_cast<std::uint32_t>(s - EpochUnixSeconds));
  }
  constexpr std::uint32_t GetValue() const { return _value; }
  constexpr std::int64_t ToUnixSeconds() const { return EpochUnixSeconds + _value; }
  constexpr StandardTime AddSeconds(std::int32_t s) const {
    return StandardTime(_value + static_cast<std::uint32_t>(s));
  }
  // The signed 32-bit difference: negative when `other` is later.
  constexpr std::int32_t operator-(StandardTime other) const {
    return static_cast<std::int32_t>(_value - other._value);
  }
  constexpr auto operator<=>(const StandardTime&) const = default;
  std::string ToString() const { return std::to_string(_value); }

 private:
  std::uint32_t _value = 0;
};
inline constexpr StandardTime StandardTime::Zero{0}, StandardTime::FarFuture{2000000000u};

// A calendar date; the 16-bit flat form keeps years since 2020 in bits 15-9, month 8-5, day 4-0.
struct GameDate {
  std::uint8_t YearFrom2020 = 1, Month = 2, Day = 1;
  static const GameDate VeryBeginning;
  constexpr int Year() const { return YearFrom2020 + 2020; }
  constexpr std::uint16_t Flat() const {
    return static_cast<std::uint16_t>((YearFrom2020 << 9) | ((Month & 15) << 5) | (Day & 31));
  }
  static constexpr GameDate Unflat(std::uint16_t f) {
    return {static_cast<std::uint8_t>(f >> 9), static_cast<std::uint8_t>((f >> 5) & 15),
            static_cast<std::uint8_t>(f & 31)};
  }
  static GameDate FromTime(StandardTime t);  // the local date of that moment
  static GameDate Today();
  // Days since 1970-01-01 of this date's local midnight, for day arithmetic.
  std::int64_t DaysSinceUnixEpoch() const;
  static GameDate FromDaysSinceUnixEpoch(std::int64_t days);
  constexpr bool operator==(const GameDate&) const = default;
  constexpr bool operator<(const GameDate& o) const { return Flat() < o.Flat(); }
  constexpr bool operator>(const GameDate& o) const { return Flat() > o.Flat(); }
  std::string ToString() const;  // "21/02/01"
};
inline constexpr GameDate GameDate::VeryBeginning{1, 2, 1};

// A local day number since 2020-01-01.
class GameDateV2 {
 public:
  constexpr GameDateV2() = default;
  constexpr explicit GameDateV2(std::uint16_t days) : _days(days) {}
  constexpr std::uint16_t GetValue() const { return _days; }
  static GameDateV2 FromTime(StandardTime t);
  static GameDateV2 Today();
  constexpr GameDateV2 Tomorrow() const { return AddDays(1); }
  // Local midnight of the day, in seconds since 1970 on the local clock.
  constexpr std::int64_t ToLocalSeconds() const { return (std::int64_t(_days) + 18262) * 86400; }
  // Seconds from `t` to the local midnight that ends this day; negative once past it.
  std::int32_t FromTimeToEndOfDate(StandardTime t) const;
  constexpr GameDateV2 AddDays(int days) const {
    return GameDateV2(static_cast<std::uint16_t>(_days + days));
  }
  constexpr auto operator<=>(const GameDateV2&) const = default;
  std::string ToString() const;  // "2020-01-01" for day 0

 private:
  std::uint16_t _days = 0;
};

struct Chrono {
  static StandardTime Now();
  static std::int64_t UtcNowUnixSeconds();
  static std::int32_t LocalOffsetSeconds();
  // Seconds from `t` to the next local midnight.
  static std::int32_t SecondsToNextLocalMidnight(StandardTime t);
};

}  // namespace zintra
