// A loopback mixer on a virtual clock of 60 frames a second, with the groups the game uses, the mixed
// samples kept for inspection, and clips made from tones.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace eng::test {

class AudioRig {
 public:
  AudioRig();
  ~AudioRig();

  AudioMixer mixer{AudioOutput::Loopback};
  AudioGroup* music = nullptr;
  AudioGroup* effects = nullptr;
  std::vector<float> mixed;         // stereo, interleaved, since the first frame
  std::vector<std::string> errors;  // error lines logged

  // Runs frames until the clock has moved on by seconds.
  void Run(double seconds);
  double Now() const { return _frame / 60.0; }
  // The loudest sample mixed between two times from the start.
  float Peak(double from, double to) const;

 private:
  long _frame = 0;
  int _sink = 0;
};

// Ogg Vorbis bytes of a sine tone at an amplitude, stereo, 48 kHz.
std::string ToneBytes(double seconds, double amplitude, double hz = 440);

}  // namespace eng::test
