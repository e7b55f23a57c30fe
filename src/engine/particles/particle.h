// One live particle, and the choices of where particles live and how they pick sheet tiles.
#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace eng {

enum class SimulationSpace : std::uint8_t { Local, World };
enum class FrameMode : std::uint8_t { OverLife, Random };

struct Particle {
  glm::vec2 position, velocity;     // in the simulation space
  float rotation, angularVelocity;  // degrees, degrees a second
  float age, lifetime, size;
  Color color;
  std::uint32_t seed;  // stays with the particle: tells particles apart between frames
  std::uint16_t frame;
  float Life() const { return lifetime > 0 ? age / lifetime : 1; }
};

}  // namespace eng
