// Tunes and effects written as notes: a small text format that a person reads as music. The format is
// described in content/audio/README.md. Parsing checks every bar against the meter.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake::audio {

struct ScoreVoice {
  std::string name;
  std::string instrument;
  int bank = 0, program = 0;
  bool drums = false;  // keys are drum sounds
  bool noise = false;  // our own filtered-noise synthesiser
  int volume = 100;    // 0 to 127
  double pan = 0;      // -1 left to 1 right
  double legato = 0.92;
  double attack = 0.005, release = 0.1, q = 2;  // noise voices
};

struct ScoreNote {
  int voice = 0;
  double beat = 0;   // quarter notes from the start
  double beats = 1;  // length in quarter notes
  std::vector<int> keys;
  std::vector<int> glideTo;  // noise voices: the key each reaches at the end
  float accent = 1;
  int sequence = 0;  // written order, for a stable sort
};

struct Score {
  double tempo = 90;  // quarter notes a minute
  int meterTop = 4, meterBottom = 4;
  double reverb = 0.25, tail = 1.5;
  double level = 0;  // change to the loudness target, in dB
  std::vector<ScoreVoice> voices;
  std::vector<std::string> play;  // section order
  std::vector<ScoreNote> notes;   // the played order laid out, sorted by beat
  double lengthBeats = 0;

  double BarBeats() const { return meterTop * 4.0 / meterBottom; }
  double SecondsPerBeat() const { return 60.0 / tempo; }
};

using ScoreFault = std::function<void(int line, std::string message)>;

// False when anything was refused; every fault names its line. In a loop every voice fills each
// section to the same length; an effect's voices may end apart.
bool ParseScore(std::string_view text, bool loop, Score& score, const ScoreFault& fault);

}  // namespace bake::audio
