/*
 * Exercises the game-facing sound layer over a folder laid out like a baked one. The rig writes
 * the layout, the index and the clips, opens Sound on them and steps it at 60 frames a second; the
 * tests then ask for music and effects by address and read back voices, fades, errors and the
 * mixer's report. TakeReport empties the effects it returns, so where it is called matters. The
 * last test reaches Sound through the shared pointer that scene components use.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "audio_rig.h"
#include "engine/audio/audio_source_component.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A packaged sound folder as the bake leaves it, with one damaged clip, on a 60 Hz clock.
class SoundRig {
 public:
  // The process id keeps test processes running side by side out of each other's folder. Rigs in
  // one process share the name, so they must live one after another.
  SoundRig() : folder(fs::temp_directory_path() / ("zintra-sound-" + std::to_string(::getpid()))) {
    fs::create_directories(folder);
    Write(folder / "AudioMaster.mixer",
          "Master\nMaster/Music expose=BgmVolume role=music\nMaster/Effects expose=SfxVolume\n");
    // The last entry points outside the folder and must be refused, so a rig starts with one
    // logged error.
    Write(folder / "index.txt",
          "Bgm_A stream\nBgm_B stream\nSfx_Tap decompress\nSfx_Broken decompress\n../Sfx_Out decompress\n");
    Write(folder / "Bgm_A.ogg", ToneBytes(2, 0.4, 440));
    Write(folder / "Bgm_B.ogg", ToneBytes(2, 0.4, 660));
    Write(folder / "Sfx_Tap.ogg", ToneBytes(0.2, 0.5));
    Write(folder / "Sfx_Broken.ogg", "not a sound at all");
    // The sink goes in before Sound is built, or the error about the index would be missed.
    _sink = AddLogSink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors.emplace_back(line);
    });
    sound = std::make_unique<Sound>(AudioOutput::Loopback, folder);
    sound->Update(0);
  }
  ~SoundRig() {
    // Sound goes first, while its files still exist and its log lines still have somewhere to go.
    sound.reset();
    RemoveLogSink(_sink);
    fs::remove_all(folder);
  }
  void Run(double seconds) {
    for (long i = std::lround(seconds * 60); i > 0; --i) sound->Update(++_frame / 60.0);
  }
  float MusicVolume(std::string_view address) {
    // Only fading voices are searched, so 0 can mean that the tune has finished its fade as well
    // as that it is silent.
    float volume = 0;
    for (auto& fade : sound->MusicPool().Fades())
      if (fade.source->Clip()->Address() == address) volume = fade.source->Volume();
    return volume;
  }

  fs::path folder;
  std::vector<std::string> errors;
  std::unique_ptr<Sound> sound;

 private:
  long _frame = 0;
  int _sink = 0;
};

TEST(Sound, ClipsComeByAddressAndAnUnknownOrDamagedOneIsAnErrorNamingIt) {
  SoundRig rig;
  ASSERT_EQ(rig.errors.size(), 1u) << "the line that would leave the folder";
  EXPECT_NE(rig.errors[0].find("../Sfx_Out"), std::string::npos) << rig.errors[0];
  // The damaged clip is listed, since the catalogue knows addresses; the damage shows when the
  // clip is loaded. The entry outside the folder is absent.
  EXPECT_EQ(rig.sound->Clips().Addresses(),
            (std::vector<std::string>{"Bgm_A", "Bgm_B", "Sfx_Broken", "Sfx_Tap"}));
  EXPECT_TRUE(rig.sound->Clips().Load("Bgm_A")->Streamed());
  EXPECT_EQ(rig.sound->Clips().Load("Sfx_Tap")->State(), ClipState::Loaded) << "effects are decoded at once";

  for (const char* address : {"Sfx_Nowhere", "Sfx_Broken", "../Sfx_Out"}) {
    SCOPED_TRACE(address);
    // Clearing here drops the index error and those of the previous address, so the count below is
    // for this address alone.
    rig.errors.clear();
    EXPECT_EQ(rig.sound->PlayEffect(address), nullptr);
    EXPECT_EQ(rig.sound->PlayEffect(address), nullptr);
    ASSERT_EQ(rig.errors.size(), 1u) << "logged once, then remembered";
    EXPECT_NE(rig.errors[0].find(address), std::string::npos) << rig.errors[0];
  }
  rig.Run(0.2);
  EXPECT_FALSE(rig.sound->Mixer().TakeReport().peakDbfs.has_value());
}

TEST(Sound, ANewTuneCrossFadesTheOldOneOutAndTheSameTuneGoesOn) {
  SoundRig rig;
  rig.sound->PlayMusic("Bgm_A", 0.8f);
  rig.Run(0.5);
  // Out-quad gives 1 - (1 - 0.5)^2 = 0.75 at half time, and 0.75 * 0.8 = 0.6.
  EXPECT_NEAR(rig.MusicVolume("Bgm_A"), 0.6f, 0.02f)
      << "out-quad: three quarters of the way after half the fade";
  rig.Run(1.0);
  auto* a = rig.sound->MusicPool().Fades().empty() ? nullptr : rig.sound->MusicPool().Fades()[0].source;
  EXPECT_EQ(a, nullptr) << "the fade-in is over";
  EXPECT_EQ(rig.sound->Mixer().TakeReport().music, "Bgm_A");

  rig.sound->PlayMusic("Bgm_A");
  EXPECT_TRUE(rig.sound->MusicPool().Fades().empty()) << "asking again changes nothing";

  rig.sound->PlayMusic("Bgm_B");
  rig.Run(0.5);
  EXPECT_EQ(rig.sound->Mixer().TakeReport().music, "Bgm_B");
  float old = rig.MusicVolume("Bgm_A"), fresh = rig.MusicVolume("Bgm_B");
  // A leaves from 0.8; on the same curve it would be near 0.8 * 0.25 = 0.2 by now, well inside
  // these wide bounds.
  EXPECT_GT(old, 0.05f);
  EXPECT_LT(old, 0.4f);
  EXPECT_GT(fresh, 0.6f);
  rig.Run(0.6);
  EXPECT_EQ(rig.MusicVolume("Bgm_A"), 0.f) << "gone after a second";

  rig.sound->StopMusic(2);
  rig.Run(1);
  auto report = rig.sound->Mixer().TakeReport();
  EXPECT_FALSE(report.music.has_value()) << "a tune fading away is no longer the music";
  EXPECT_TRUE(report.peakDbfs.has_value()) << "though it is still heard";
  // The fade ends 1 s into this run; the other 1.1 s let the meter forget the tune.
  rig.Run(2.1);
  EXPECT_FALSE(rig.sound->Mixer().TakeReport().peakDbfs.has_value());
  EXPECT_TRUE(rig.errors.size() == 1u) << "only the catalogue's bad line";
}

TEST(Sound, EffectsOverlapOnTheirOwnVoicesAndAQuietVoiceIsReused) {
  SoundRig rig;
  AudioSource* voices[3];
  // Starts are 0.05 s apart and the clip lasts 0.2 s, so the first voice is still sounding when
  // the third begins and none can be shared.
  for (auto& v : voices) {
    v = rig.sound->PlayEffect("Sfx_Tap", 0.5f);
    ASSERT_NE(v, nullptr);
    rig.Run(0.05);
  }
  EXPECT_NE(voices[0], voices[1]);
  EXPECT_NE(voices[1], voices[2]);
  rig.Run(0.3);
  // All three have ended by now, so the first voice is taken again and no fourth is made. The
  // report then counts four starts.
  EXPECT_EQ(rig.sound->PlayEffect("Sfx_Tap"), voices[0]);
  auto report = rig.sound->Mixer().TakeReport();
  EXPECT_EQ(report.effects.size(), 4u);
  EXPECT_FALSE(report.music.has_value());
}

// Writes an authored field the way templates and tweens do, change hook and all.
template <typename V>
void Author(AudioSourceComponent& c, const char* name, V value) {
  // The write below is an unchecked cast, so V must be exactly the field's type; that is why
  // callers pass a std::string and a float literal. A failed assertion leaves only this helper,
  // not the calling test.
  const FieldDesc* field = TypeOf<AudioSourceComponent>().FindField(name);
  ASSERT_NE(field, nullptr) << name;
  *static_cast<V*>(field->address(&c)) = value;
  if (field->changed) field->changed(&c);
}

TEST(Sound, AVoiceOnAnObjectPlaysWhenItWakesFollowsItsFieldsAndEndsWithIt) {
  SoundRig rig;
  SetSharedSound(rig.sound.get());
  Loop loop;
  auto& object = loop.CreateScene("Test").CreateObject("Hum");
  // Kept inactive while the fields are written, so that playOnEnable acts on a complete set of
  // fields.
  object.SetActive(false);
  auto& hum = object.Add<AudioSourceComponent>();
  Author(hum, "clip", std::string("Sfx_Tap"));
  Author(hum, "loop", true);
  Author(hum, "playOnEnable", true);

  object.SetActive(true);
  rig.Run(0.5);
  ASSERT_TRUE(hum.IsPlaying()) << "looping past the clip's end";
  // Looping round does not count as a new start: 0.5 s of a 0.2 s clip gives one entry.
  EXPECT_EQ(rig.sound->Mixer().TakeReport().effects, std::vector<std::string>{"Sfx_Tap"});
  Author(hum, "volume", 0.25f);
  EXPECT_FLOAT_EQ(hum.Voice()->Volume(), 0.25f) << "a tween's write reaches the voice";

  object.SetActive(false);
  EXPECT_FALSE(hum.IsPlaying()) << "a disabled voice is quiet";
  object.SetActive(true);
  EXPECT_TRUE(hum.IsPlaying());
  object.Destroy();
  // The object is destroyed with the loop's frame; the run after it gives the meter over a second
  // of silence.
  loop.Frame(1.0 / 60);
  rig.Run(1.1);
  EXPECT_FALSE(rig.sound->Mixer().TakeReport().peakDbfs.has_value());

  SetSharedSound(nullptr);
  auto& later = loop.CreateScene("Silent").CreateObject("Later").Add<AudioSourceComponent>();
  later.SetClip("Sfx_Tap");
  later.Play();
  EXPECT_FALSE(later.IsPlaying()) << "without sound, nothing plays and nothing fails";
}

}  // namespace
}  // namespace eng::test
