// Ogg Vorbis encoding of rendered samples: the same samples give the same bytes.
#pragma once
#include <span>
#include <string>

namespace bake {

// Interleaved float samples (1 or 2 channels); quality from 0 (small) to 1 (best).
std::string EncodeVorbis(std::span<const float> samples, int channels, int rate, float quality);

}  // namespace bake
