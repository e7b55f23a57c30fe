// The kit's sound: a second of the game's music mixed alone beside the same second with 8 effects
// started over it through the effect player; and one frame of the music player while a cross-fade
// runs beside a steady frame (the player's update, the pool's fades and the mixing of that frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bake/audio/vorbis_encoder.h"
#include "engine/audio/sound.h"
#include "engine/io/pref_store.h"
#include "frame_figures.h"
#include "lib/ui_canvas_kit/audio/audio_master.h"
#include "lib/ui_canvas_kit/audio/bgm_player.h"
#include "lib/ui_canvas_kit/audio/sfx_player.h"

namespace {

namespace fs = std::filesystem;

std::string Tone(double seconds, double hz) {
  const int rate = eng::AudioMixer::kSampleRate;
  const auto frames = static_cast<std::size_t>(seconds * rate);
  std::vector<float> pcm(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double v = 0.15 * std::sin(2 * M_PI * hz * t) + 0.08 * std::sin(2 * M_PI * hz * 1.5 * t);
    pcm[2 * i] = pcm[2 * i + 1] = static_cast<float>(v);
  }
  return bake::EncodeVorbis(pcm, 2, rate, 0.4f);
}

// A packaged sound folder of two tunes and an effect, and the kit over it on a loopback device.
struct KitSound {
  fs::path folder = fs::temp_directory_path() / ("zintra-kit-bench-" + std::to_string(::getpid()));
  std::shared_ptr<eng::Sound> sound;
  std::shared_ptr<zintra::AudioMaster> master;
  std::shared_ptr<zintra::BgmPlayer> music;
  std::shared_ptr<zintra::SfxPlayer> effects;
  double now = 0;

  KitSound() {
    fs::create_directories(folder);
    auto write = [&](const char* name, const std::string& bytes) {
      std::ofstream(folder / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    };
    write("AudioMaster.mixer",
          "Master\nMaster/Music expose=BgmVolume role=music\nMaster/Effects expose=SfxVolume\n");
    write("index.txt", "Bgm_A stream\nBgm_B stream\nSfx_Tap decompress\n");
    write("Bgm_A.ogg", Tone(8, 349.2));
    write("Bgm_B.ogg", Tone(8, 440));
    write("Sfx_Tap.ogg", Tone(0.6, 880));
    sound = std::make_shared<eng::Sound>(eng::AudioOutput::Loopback, folder);
    master = std::make_shared<zintra::AudioMaster>(
        sound, std::shared_ptr<eng::PrefStore>(eng::MakeMemoryPrefStore()));
    music = std::make_shared<zintra::BgmPlayer>(master);
    effects = std::make_shared<zintra::SfxPlayer>(master, std::make_shared<zintra::GlobalSfxCache>(master));
    effects->Preload("Sfx_Tap");
  }
  ~KitSound() {
    effects.reset();
    music->Dispose();
    sound.reset();
    fs::remove_all(folder);
  }
  void Frame() {
    music->Update();
    sound->Update(now += 1.0 / 60);
  }
};

// One second of output per iteration, with `effects` started across it.
void BM_KitMusicSecond(benchmark::State& state) {
  const int effects = static_cast<int>(state.range(0));
  KitSound kit;
  kit.music->SetDefault("Bgm_A");
  for (int f = 0; f < 90; ++f) kit.Frame();  // past the fade-in
  for (auto _ : state) {
    for (int f = 0; f < 60; ++f) {
      if (f < effects) kit.effects->LoadAndPlay("Sfx_Tap");
      kit.Frame();
    }
  }
  state.counters["effects_a_second"] = effects;
}
BENCHMARK(BM_KitMusicSecond)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

// One frame: steady music (0) beside a frame inside a cross-fade between two tunes (1).
void BM_KitMusicFrame(benchmark::State& state) {
  const bool crossFading = state.range(0) == 1;
  KitSound kit;
  kit.music->SetDefault("Bgm_A");
  for (int f = 0; f < 90; ++f) kit.Frame();
  int frame = 0;
  bool onB = false;
  bench::TimeFrames(
      state,
      [&] {
        // A new tune every 50 frames keeps a second-long cross-fade running in every measured frame.
        if (crossFading && frame++ % 50 == 0) {
          onB = !onB;
          if (onB)
            kit.music->Push("Bgm_B", 5);
          else
            kit.music->Remove(5);
        }
        kit.Frame();
      },
      30);
  state.counters["cross_fading"] = crossFading ? 1 : 0;
}
BENCHMARK(BM_KitMusicFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
