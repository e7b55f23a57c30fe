// The mixer's layout file: a group a line, named by its path from the top group ("Master/Music"),
// parents before their children, with the settings expose=NAME (a decibel parameter), role=music and
// volume=DB; `#` starts a comment. The mixer builds its groups from it, and the bake refuses a file
// that the mixer would not read whole.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_group.h"

namespace eng {

struct MixerLayoutGroup {
  int line = 0;
  std::string path;
  std::string expose;  // empty: no parameter
  AudioGroupRole role = AudioGroupRole::Other;
  float volumeDb = 0;
};

// The groups in order. A line that breaks a rule goes to `refuse` with its number and why, and is
// left out, as are its children.
std::vector<MixerLayoutGroup> ReadMixerLayout(std::string_view text,
                                              const std::function<void(int line, std::string why)>& refuse);

}  // namespace eng
