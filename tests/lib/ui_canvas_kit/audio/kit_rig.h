// A packaged sound folder of a few tones, the sound over it on a loopback device, the kit's audio
// services over that, and a 60 Hz clock that runs them as the frame does.
#pragma once
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio_rig.h"
#include "engine/core/log.h"
#include "engine/io/pref_store.h"
#include "lib/ui_canvas_kit/audio/audio_master.h"
#include "lib/ui_canvas_kit/audio/bgm_player.h"
#include "lib/ui_canvas_kit/audio/sfx_player.h"

namespace zintra::test {

namespace fs = std::filesystem;

class KitRig {
 public:
  explicit KitRig(std::shared_ptr<eng::PrefStore> store = eng::MakeMemoryPrefStore())
      : prefs(std::move(store)),
        folder(fs::temp_directory_path() /
               ("zintra-kit-" + std::to_string(::getpid()) + "-" + std::to_string(++count))) {
    fs::create_directories(folder);
    Write("AudioMaster.mixer",
          "Master\nMaster/Music expose=BgmVolume role=music\nMaster/Effects expose=SfxVolume\n");
    Write("index.txt", "Bgm_A stream\nBgm_B stream\nBgm_Short stream\nSfx_Tap decompress\n");
    Write("Bgm_A.ogg", eng::test::ToneBytes(4, 0.4, 440));
    Write("Bgm_B.ogg", eng::test::ToneBytes(4, 0.4, 660));
    Write("Bgm_Short.ogg", eng::test::ToneBytes(2, 0.4, 550));
    Write("Sfx_Tap.ogg", eng::test::ToneBytes(0.2, 0.5));
    _sink = eng::AddLogSink([this](eng::LogLevel level, std::string_view line) {
      if (level >= eng::LogLevel::Error) errors.emplace_back(line);
    });
    sound = std::make_shared<eng::Sound>(eng::AudioOutput::Loopback, folder);
    sound->Update(0);
    master = std::make_shared<AudioMaster>(sound, prefs);
    music = std::make_shared<BgmPlayer>(master, &random);
    ducking = std::make_shared<BgmDucking>(music);
    cache = std::make_shared<GlobalSfxCache>(master);
    effects = std::make_shared<SfxPlayer>(master, cache);
  }
  ~KitRig() {
    effects.reset();
    music->Dispose();
    sound.reset();
    eng::RemoveLogSink(_sink);
    fs::remove_all(folder);
  }
  // Frames as the game runs them: the music player in the update, the sound last.
  void Run(double seconds) {
    for (long i = std::lround(seconds * 60); i > 0; --i) {
      music->Update();
      sound->Update(++_frame / 60.0);
    }
  }
  // The music heard now: the voice of each clip that is not fading away, and its volume.
  std::optional<std::string> Playing() { return sound->Mixer().TakeReport().music; }
  float Volume(std::string_view clip) {
    float v = 0;
    for (const auto& source : Sources())
      if (source->Clip() && source->Clip()->Address() == clip && source->IsPlaying())
        v = std::max(v, source->Volume());
    return v;
  }
  std::vector<eng::AudioSource*> Sources() {
    std::vector<eng::AudioSource*> all;
    auto& pool = sound->MusicPool();
    for (const auto& f : pool.Fades()) all.push_back(f.source);
    for (eng::AudioSource* s : pool.Rented()) all.push_back(s);
    return all;
  }

  std::shared_ptr<eng::PrefStore> prefs;
  fs::path folder;
  std::vector<std::string> errors;
  eng::Random random{7};
  std::shared_ptr<eng::Sound> sound;
  std::shared_ptr<AudioMaster> master;
  std::shared_ptr<BgmPlayer> music;
  std::shared_ptr<BgmDucking> ducking;
  std::shared_ptr<GlobalSfxCache> cache;
  std::shared_ptr<SfxPlayer> effects;

 private:
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  static inline int count = 0;
  long _frame = 0;
  int _sink = 0;
};

}  // namespace zintra::test
