// Chance tests and weighted or distinct draws. Each draw is one call on the generator given (the
// game's own, unless a test hands another), so a seeded run replays.
#pragma once
#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/random.h"

namespace zintra {

struct Prob {
  static bool HalfHalf(eng::Random& r) { return r.Range(0, 2) == 0; }
  static int HalfHalfSign(eng::Random& r) { return HalfHalf(r) ? 1 : -1; }
  // `percent` of 100: 0 never, 100 always.
  static bool TestChance(eng::Random& r, int percent) { return r.Range(0, 100) < percent; }
  static bool TestChance01(eng::Random& r, float chance) { return chance >= r.Value(); }
  // An index with the chance of its weight in `sum`; std::logic_error "Sampling failed." when the
  // draw lands past the weights (a sum of 0, or above the true one).
  static int SampleDiscrete(eng::Random& r, std::span<const int> weights, int sum);
  static int SampleDiscrete(eng::Random& r, std::span<const int> weights);
};

struct Sampler {
  // As SampleDiscrete with the true sum; std::logic_error "Something went wrong." for no weight.
  static int FromWeights(eng::Random& r, std::span<const int> weights);
  static int FromWeights(std::span<const int> weights) { return FromWeights(eng::GlobalRandom(), weights); }
  // `count` distinct elements in the order drawn.
  template <typename T>
  static std::vector<T> WithoutReplacement(eng::Random& r, std::span<const T> items, int count) {
    if (int(items.size()) < count)
      throw std::invalid_argument("Array length is less and sampling count: " + std::to_string(items.size()) +
                                  " < " + std::to_string(count));
    std::vector<int> chosen;
    std::vector<T> out;
    while (int(out.size()) < count) {
      int i = r.Range(0, int(items.size()));
      if (std::find(chosen.begin(), chosen.end(), i) != chosen.end()) continue;
      chosen.push_back(i);
      out.push_back(items[std::size_t(i)]);
    }
    return out;
  }
};

// A fixed cycle of 64 bell-shaped offsets in place of a normal draw: no generator, no allocation.
class PseudoGaussian {
 public:
  // The next offset, within -71/128 and +87/128 of `stdDev`.
  float Next(float stdDev);

 private:
  int _next = 0;
};

}  // namespace zintra
