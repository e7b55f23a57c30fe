// Sound: the CPU one second of mixed output costs with 16 voices at once (a burst of effects over
// the music), beside silence and a single voice; opening a 3-minute Vorbis tune as the game does
// (streamed: headers and length only) beside decoding it whole; an effect's first play beside a replay.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bake/audio/vorbis_encoder.h"
#include "engine/audio/audio_mixer.h"

namespace {

using namespace eng;

// A soft chord with a little noise, so that the encoder has something like music to work on.
std::string TuneBytes(double seconds) {
  const int rate = AudioMixer::kSampleRate;
  auto frames = static_cast<std::size_t>(seconds * rate);
  std::vector<float> pcm(frames * 2);
  std::uint32_t noise = 1;
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / rate;
    double v = 0.15 * std::sin(2 * M_PI * 349.2 * t) + 0.1 * std::sin(2 * M_PI * 440 * t) +
               0.08 * std::sin(2 * M_PI * 523.3 * t * (1 + 0.002 * std::sin(t)));
    noise = noise * 1664525u + 1013904223u;
    v += 0.01 * (static_cast<double>(noise >> 8) / (1 << 24) - 0.5);
    pcm[2 * i] = static_cast<float>(v);
    pcm[2 * i + 1] = static_cast<float>(v * 0.9);
  }
  return bake::EncodeVorbis(pcm, 2, rate, 0.4f);
}

const std::string& ThreeMinutes() {
  static const std::string bytes = TuneBytes(180);
  return bytes;
}

// One second of output per iteration: the time of an iteration is the CPU a second of sound costs.
void BM_MixOneSecond(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  AudioMixer mixer{AudioOutput::Loopback};
  mixer.LoadLayout("Master\nMaster/Music expose=BgmVolume role=music\nMaster/Effects expose=SfxVolume\n",
                   "bench");
  auto music = mixer.LoadClipBytes("Bgm_Bench", TuneBytes(4), ClipLoad::Stream);
  auto effect = mixer.LoadClipBytes("Sfx_Bench", TuneBytes(1), ClipLoad::Decompress);
  effect->LoadAudioData();
  std::vector<std::unique_ptr<AudioSource>> sources;
  for (int i = 0; i < voices; ++i) {
    // The first voice is the streamed music; the others are decoded effects.
    auto& s =
        sources.emplace_back(mixer.CreateSource(mixer.FindGroup(i == 0 ? "Master/Music" : "Master/Effects")));
    s->SetClip(i == 0 ? music : effect);
    s->SetLoop(true);
    s->SetVolume(0.05f);
    s->SetPitch(1.0f + 0.01f * static_cast<float>(i));
    s->Play();
  }
  double now = 0;
  for (auto _ : state) {
    // Sixty frames of the game's clock: stream refills and mixing, as in play.
    for (int f = 0; f < 60; ++f) mixer.Update(now += 1.0 / 60);
  }
  state.counters["voices_playing"] = static_cast<double>(voices);
}
BENCHMARK(BM_MixOneSecond)->Arg(0)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_OpenThreeMinuteTuneStreamed(benchmark::State& state) {
  AudioMixer mixer{AudioOutput::Loopback};
  const std::string& bytes = ThreeMinutes();
  for (auto _ : state) {
    auto clip = mixer.LoadClipBytes("Bgm_Long", bytes, ClipLoad::Stream);
    benchmark::DoNotOptimize(clip->Length());
  }
  state.counters["seconds_of_music"] = mixer.LoadClipBytes("Bgm_Long", bytes, ClipLoad::Stream)->Length();
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_OpenThreeMinuteTuneStreamed)->Unit(benchmark::kMillisecond);

void BM_DecodeThreeMinuteTuneWhole(benchmark::State& state) {
  AudioMixer mixer{AudioOutput::Loopback};
  const std::string& bytes = ThreeMinutes();
  for (auto _ : state) {
    auto clip = mixer.LoadClipBytes("Bgm_Long", bytes, ClipLoad::Decompress);
    benchmark::DoNotOptimize(clip->LoadAudioData());
  }
}
BENCHMARK(BM_DecodeThreeMinuteTuneWhole)->Unit(benchmark::kMillisecond);

// An effect is decoded the first time it plays, inside that frame: the cost of the longest one (3 s)
// beside playing it again once decoded.
void BM_FirstPlayOfAThreeSecondEffect(benchmark::State& state) {
  AudioMixer mixer{AudioOutput::Loopback};
  const std::string bytes = TuneBytes(3);
  auto voice = mixer.CreateSource();
  for (auto _ : state) {
    auto clip = mixer.LoadClipBytes("Sfx_Long", bytes, ClipLoad::Decompress);
    clip->LoadAudioData();
    voice->SetClip(clip);
    voice->Play();
  }
}
BENCHMARK(BM_FirstPlayOfAThreeSecondEffect)->Unit(benchmark::kMillisecond);

void BM_ReplayOfADecodedEffect(benchmark::State& state) {
  AudioMixer mixer{AudioOutput::Loopback};
  auto clip = mixer.LoadClipBytes("Sfx_Long", TuneBytes(3), ClipLoad::Decompress);
  clip->LoadAudioData();
  auto voice = mixer.CreateSource();
  for (auto _ : state) {
    voice->SetClip(clip);
    voice->Play();
  }
}
BENCHMARK(BM_ReplayOfADecodedEffect)->Unit(benchmark::kMicrosecond);

}  // namespace
