/*
 * Draws an index in proportion to integer weights, and separately steps through a fixed table of
 * offsets. The weighted draws share one walk and differ only in where the sum comes from and in
 * the failure text.
 */
#include "lib/core/sampler.h"

#include <array>
#include <cstdint>

namespace zintra {
namespace {

int Pick(eng::Random& r, std::span<const int> weights, int sum, const char* failure) {
  int a = r.Range(0, sum);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // With weights 2, 3, 5 and a draw of 4, a becomes 2, then -1, so index 1 is returned. A weight
    // of 0 is never picked.
    a -= weights[i];
    if (a < 0) return static_cast<int>(i);
  }
  throw std::logic_error(failure);
}

int Sum(std::span<const int> weights) {
  int sum = 0;
  for (int w : weights) sum += w;
  return sum;
}

constexpr std::array<std::uint8_t, 64> kSamples{
    211, 141, 173, 107, 86,  171, 194, 103, 57,  147, 78,  133, 129, 166, 215, 118,
    132, 168, 138, 134, 209, 136, 154, 179, 186, 153, 107, 130, 183, 157, 154, 133,
    109, 99,  160, 107, 128, 185, 117, 129, 163, 117, 147, 150, 188, 155, 166, 70,
    136, 127, 173, 102, 99,  67,  81,  161, 135, 122, 162, 70,  94,  96,  132, 118};

}  // namespace

int Prob::SampleDiscrete(eng::Random& r, std::span<const int> weights, int sum) {
  return Pick(r, weights, sum, "Sampling failed.");
}
int Prob::SampleDiscrete(eng::Random& r, std::span<const int> weights) {
  return SampleDiscrete(r, weights, Sum(weights));
}

int Sampler::FromWeights(eng::Random& r, std::span<const int> weights) {
  return Pick(r, weights, Sum(weights), "Something went wrong.");
}

float PseudoGaussian::Next(float stdDev) {
  // A sample of 107 with stdDev 2 gives -21 * 2 / 128, about -0.33.
  float v = (kSamples[std::size_t(_next)] - 128) * stdDev / 128;
  _next = (_next + 1) % 64;
  return v;
}

}  // namespace zintra
