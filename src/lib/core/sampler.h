// Weighted draws with the engine's generator.
#pragma once
#include <span>

namespace zintra {

struct Sampler {
  // An index drawn with the chance of its weight in the sum. No weights, or none above zero, is a
  // fault of the caller's data: std::logic_error "Something went wrong.".
  static int FromWeights(std::span<const int> weights);
};

}  // namespace zintra
