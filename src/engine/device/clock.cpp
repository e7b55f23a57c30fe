/*
 * Reads the system clock and the process's time zone, and rounds milliseconds to whole seconds.
 */
#include "engine/device/clock.h"

#include <chrono>
#include <ctime>

namespace eng {

std::int64_t Clock::UtcNowSeconds() const {
  auto ms = UtcNowMs();
  // Rounds down on both sides of 1970: -1500 ms gives -((1500 + 999) / 1000) = -2, where plain
  // division would give -1.
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

std::int32_t LocalZoneOffsetAt(std::int64_t utcSeconds) {
  std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  // Includes daylight saving if it applies at that instant.
  return static_cast<std::int32_t>(local.tm_gmtoff);
}

SystemClock::SystemClock() : _offset(LocalZoneOffsetAt(UtcNowMs() / 1000)) {}

std::int64_t SystemClock::UtcNowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace eng
