// The game's one random generator. Seeded from the system unless a seed is given (the driver's
// --seed), so that a run can be replayed.
#pragma once
#include <cstdint>

namespace eng {

class Random {
 public:
  Random();
  explicit Random(std::uint64_t seed) { Seed(seed); }
  void Seed(std::uint64_t seed);
  // [min, max): the larger bound is never returned; an empty range gives min.
  int Range(int min, int max);
  // [min, max], both bounds included.
  float Range(float min, float max);
  // [0, 1].
  float Value();
  std::uint32_t Next();

 private:
  std::uint32_t _s[4];
};

Random& GlobalRandom();

}  // namespace eng
