// The frame's clock. Scaled time drives gameplay and tweens; unscaled time drives music fades and
// popup sounds; real time keeps counting while the game is paused or the time scale is 0.
#pragma once
#include <cstdint>

namespace eng {

struct FrameTime {
  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // seconds since start, ignoring the time scale
  double realtime = 0;      // wall seconds since start (virtual in the driver)
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  std::uint64_t frame = 0;
};

}  // namespace eng
