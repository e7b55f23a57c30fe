#include "lib/core/sampler.h"

#include <stdexcept>

#include "engine/device/random.h"

namespace zintra {

int Sampler::FromWeights(std::span<const int> weights) {
  int sum = 0;
  for (int w : weights) sum += w;
  int r = eng::GlobalRandom().Range(0, sum);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    r -= weights[i];
    if (r < 0) return static_cast<int>(i);
  }
  throw std::logic_error("Something went wrong.");
}

}  // namespace zintra
