/*
 * Converts moments to local calendar dates and local day numbers. The clock's local offset is
 * added to a moment and the sum floored to days since 1970; that count is then split into year,
 * month and day, or shifted to start at 2020. With no clock on the device, both the Unix time and
 * the offset read as 0.
 */
#include "lib/core/time_values.h"

#include <fmt/format.h>

#include "engine/device/device.h"

namespace zintra {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kDays2020 = 18262;  // 2020-01-01 in days since 1970-01-01

// Plain division truncates toward zero and would put second -1 in day 0; the correction gives day
// -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Civil-calendar conversions of days since 1970-01-01 (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is taken to start in March, so January and February belong to the year before and a
  // leap day falls at its very end.
  y -= m <= 2;
  const std::int64_t era = FloorDiv(y, 400);
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 2020-01-01, y is 2019, era 5, yoe 19, doy 306 and doe 7245, so 730485 + 7245 - 719468 =
  // 18262.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // The corrections remove leap days before dividing by 365; the last day of an era, 146096, gives
  // 145999 / 365 = 399, not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

std::int64_t LocalDay(StandardTime t) {
  return FloorDiv(t.ToUnixSeconds() + Chrono::LocalOffsetSeconds(), kDay);
}

}  // namespace

std::int64_t Chrono::UtcNowUnixSeconds() {
  auto& clock = eng::TheDevice().clock;
  return clock ? clock->UtcNowSeconds() : 0;
}
std::int32_t Chrono::LocalOffsetSeconds() {
  auto& clock = eng::TheDevice().clock;
  return clock ? clock->LocalOffsetSeconds() : 0;
}
StandardTime Chrono::Now() {
  return StandardTime::FromUnixSeconds(UtcNowUnixSeconds());
}
std::int32_t Chrono::SecondsToNextLocalMidnight(StandardTime t) {
  const std::int64_t local = t.ToUnixSeconds() + LocalOffsetSeconds();
  // Exactly at midnight this gives the full 86400, not 0.
  return static_cast<std::int32_t>((FloorDiv(local, kDay) + 1) * kDay - local);
}

GameDate GameDate::FromDaysSinceUnixEpoch(std::int64_t days) {
  std::int64_t y = 0;
  unsigned m = 0, d = 0;
  CivilFromDays(days, y, m, d);
  // The year is held in one byte, so the result is exact only for 2020 to 2275.
  return {static_cast<std::uint8_t>(y - 2020), static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d)};
}
GameDate GameDate::FromTime(StandardTime t) {
  return FromDaysSinceUnixEpoch(LocalDay(t));
}
GameDate GameDate::Today() {
  return FromTime(Chrono::Now());
}
std::int64_t GameDate::DaysSinceUnixEpoch() const {
  return DaysFromCivil(Year(), Month, Day);
}
std::string GameDate::ToString() const {
  return fmt::format("{:02}/{:02}/{:02}", Year() % 100, Month, Day);
}

GameDateV2 GameDateV2::FromTime(StandardTime t) {
  return GameDateV2(static_cast<std::uint16_t>(LocalDay(t) - kDays2020));
}
std::int32_t GameDateV2::FromTimeToEndOfDate(StandardTime t) const {
  // Both sides are on the local clock, so the offset must be added to t before subtracting.
  return static_cast<std::int32_t>(Tomorrow().ToLocalSeconds() -
                                   (t.ToUnixSeconds() + Chrono::LocalOffsetSeconds()));
}
std::string GameDateV2::ToString() const {
  GameDate d = GameDate::FromDaysSinceUnixEpoch(kDays2020 + _days);
  return fmt::format("{:04}-{:02}-{:02}", d.Year(), d.Month, d.Day);
}
GameDateV2 GameDateV2::Today() {
  return FromTime(Chrono::Now());
}

}  // namespace zintra
