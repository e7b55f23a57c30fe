// What a tap would reach now, for the driver and for tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace eng {

struct Camera;
struct LogicalScreen;

struct TapTarget {
  std::string path;
  glm::vec2 pixel{0};  // the centre, window pixels from the top left
};

// UI: every object that handles a press or a click whose graphic's centre, tapped now, would reach
// it (nothing covers it, no group or mask stops it). World: every live collider in `worldMask`, seen
// by `worldCamera`, whose centre no UI covers and no other collider takes first. Nothing while the
// input is switched off.
std::vector<TapTarget> Targets(const LogicalScreen& screen, const Camera* worldCamera,
                               std::uint32_t worldMask);

}  // namespace eng
