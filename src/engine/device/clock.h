// The device clock in UTC, with one local offset fixed for the whole run (a zone or daylight change
// is seen at the next start). The driver registers a virtual clock that only moves when told.
#pragma once
#include <cstdint>

namespace eng {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since 1970-01-01 00:00:00 UTC.
  virtual std::int64_t UtcNowMs() const = 0;
  // Local time minus UTC, in seconds, as read when the clock was made.
  virtual std::int32_t LocalOffsetSeconds() const = 0;
  std::int64_t UtcNowSeconds() const;
};

class SystemClock : public Clock {
 public:
  SystemClock();
  std::int64_t UtcNowMs() const override;
  std::int32_t LocalOffsetSeconds() const override { return _offset; }

 private:
  std::int32_t _offset;
};

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(std::int64_t startUtcMs, std::int32_t offsetSeconds = 0)
      : _now(startUtcMs), _offset(offsetSeconds) {}
  std::int64_t UtcNowMs() const override { return _now; }
  std::int32_t LocalOffsetSeconds() const override { return _offset; }
  // The frame loop advances it with each virtual frame; the driver's "clock" jumps it.
  void Advance(double seconds) {
    _now += static_cast<std::int64_t>(seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5));
  }
  void Set(std::int64_t utcMs) { _now = utcMs; }

 private:
  std::int64_t _now;
  std::int32_t _offset;
};

// The offset of the process's time zone (TZ) from UTC at the given instant.
std::int32_t LocalZoneOffsetAt(std::int64_t utcSeconds);

}  // namespace eng
