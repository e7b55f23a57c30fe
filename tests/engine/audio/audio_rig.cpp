/*
 * Steps a loopback mixer by hand, so tests hear seconds of sound without waiting for them. The
 * constructor loads the layout and hooks up the capture and the log sink, Run moves the clock, and
 * Peak reads levels back from the samples captured so far.
 */
#include "audio_rig.h"

#include <cmath>

#include "bake/audio/vorbis_encoder.h"
#include "engine/core/log.h"

namespace eng::test {

AudioRig::AudioRig() {
  mixer.LoadLayout("Master\nMaster/Music expose=BgmVolume role=music\nMaster/Effects expose=SfxVolume\n",
                   "test");
  music = mixer.FindGroup("Master/Music");
  effects = mixer.FindGroup("Master/Effects");
  mixer.SetCapture(
      [this](std::span<const float> block) { mixed.insert(mixed.end(), block.begin(), block.end()); });
  _sink = AddLogSink([this](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Error) errors.emplace_back(line);
  });
  mixer.Update(0);
}

AudioRig::~AudioRig() {
  // The sink's lambda holds this, so it must be gone before the rig is.
  RemoveLogSink(_sink);
}

void AudioRig::Run(double seconds) {
  long frames = std::lround(seconds * 60);
  // Time comes from the frame count, so rounding does not pile up over many runs.
  for (long i = 0; i < frames; ++i) mixer.Update(++_frame / 60.0);
}

float AudioRig::Peak(double from, double to) const {
  // Two floats a frame: 0.1 s at 48 kHz is frame 4800, index 9600.
  auto first = static_cast<std::size_t>(std::lround(from * AudioMixer::kSampleRate)) * 2;
  auto last = std::min(mixed.size(), static_cast<std::size_t>(std::lround(to * AudioMixer::kSampleRate)) * 2);
  float peak = 0;
  for (auto i = first; i < last; ++i) peak = std::max(peak, std::fabs(mixed[i]));
  return peak;
}

std::string ToneBytes(double seconds, double amplitude, double hz) {
  const int rate = AudioMixer::kSampleRate;
  auto frames = static_cast<std::size_t>(seconds * rate);
  std::vector<float> pcm(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    // a whole number of cycles a second, so that a looped tone joins without a step
    auto v = static_cast<float>(amplitude * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate));
    pcm[2 * i] = pcm[2 * i + 1] = v;
  }
  return bake::EncodeVorbis(pcm, 2, rate, 0.6f);
}

}  // namespace eng::test
