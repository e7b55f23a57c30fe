// Renders a score with a General MIDI SoundFont (and our own noise voices) into stereo samples.
#pragma once
#include <filesystem>
#include <vector>

#include "bake/audio/note_score.h"

namespace bake::audio {

constexpr int kRate = 48000;

// Stereo interleaved at kRate. A loop renders the tune twice and keeps the second pass, which already
// holds the first pass's ringing tails at its start: its end joins its start without a seam. Otherwise
// the tune plays once and rings for the score's tail.
std::vector<float> RenderScore(const Score& score, const std::filesystem::path& soundFont, bool loop);

// The length of the loop in frames, exactly as RenderScore lays it out.
long LoopFrames(const Score& score);

}  // namespace bake::audio
