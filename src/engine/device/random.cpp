/*
 * Draws numbers from four 32-bit words of state, which Seed fills and each Next advances; both
 * Range overloads and Value use up one Next per draw, except an empty integer range, which uses
 * none.
 */
#include "engine/device/random.h"

#include <random>

namespace eng {
namespace {
std::uint32_t Rotl(std::uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}
}  // namespace

Random::Random() {
  Seed((static_cast<std::uint64_t>(std::random_device{}()) << 32) | std::random_device{}());
}

void Random::Seed(std::uint64_t seed) {
  // splitmix64 spreads any seed, zero included, over the whole state.
  for (int i = 0; i < 4; i += 2) {
    // Each round fills two words. The rounds mix different inputs reversibly, so the state cannot
    // be all zero, where Next would stick at 0.
    seed += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    _s[i] = static_cast<std::uint32_t>(z);
    _s[i + 1] = static_cast<std::uint32_t>(z >> 32);
  }
}

std::uint32_t Random::Next() {  // xoshiro128**
  std::uint32_t result = Rotl(_s[1] * 5, 7) * 9;
  std::uint32_t t = _s[1] << 9;
  _s[2] ^= _s[0];
  _s[3] ^= _s[1];
  _s[1] ^= _s[2];
  _s[0] ^= _s[3];
  _s[2] ^= t;
  _s[3] = Rotl(_s[3], 11);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, so that INT_MIN to INT_MAX does not overflow. For Range(0, 6), a draw of
  // 0x80000000 gives 3 and the largest draw gives 5.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32));
}

float Random::Value() {
  // 24 bits are what a float holds exactly; the largest draw gives 16777215 / 16777215 = 1.
  return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

Random& GlobalRandom() {
  static Random random;
  return random;
}

}  // namespace eng
