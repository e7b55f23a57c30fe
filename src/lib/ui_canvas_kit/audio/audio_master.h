// The root of the game's sound: the mixer's music and effects groups, the two stored mute switches
// turned into the groups' decibel levels (again whenever the window regains focus or the output
// device changes), and the listener silenced while anything holds a mute source (advertisements).
#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/sound.h"
#include "engine/core/scope.h"
#include "engine/io/pref_store.h"
#include "lib/container/service_builder.h"
#include "lib/core/pref_property.h"

namespace zintra {

// Bits, not a count: holding one source twice and releasing it once releases it.
enum class MuteSource : std::uint32_t { None = 0, Ads = 2 };

class MuteFlag {
 public:
  static constexpr float kListenerVolume = 0.8f;
  explicit MuteFlag(eng::AudioMixer& mixer);
  void Set(MuteSource bits);
  void Unset(MuteSource bits);
  void MuteByAds() { Set(MuteSource::Ads); }
  void UnmuteByAds() { Unset(MuteSource::Ads); }
  // The listener at once, whatever holds.
  void Mute();
  void Unmute();
  std::uint32_t Held() const { return _source; }

 private:
  eng::AudioMixer& _mixer;
  std::uint32_t _source = 0;
};

class AudioMaster {
 public:
  static constexpr float kBgmOn = -1.5f, kSfxOn = 0.f, kOff = -80.f;
  static constexpr const char* kBgmMuteKey = "Sound_Bgm_Mute";
  static constexpr const char* kSfxMuteKey = "Sound_Sfx_Mute";

  static void DescribeService(wirra::ServiceBuilder<AudioMaster>& s) {
    s.Constructor<std::shared_ptr<eng::Sound>, std::shared_ptr<eng::PrefStore>>();
  }
  AudioMaster(std::shared_ptr<eng::Sound> sound, std::shared_ptr<eng::PrefStore> prefs);

  // The mixer is laid out with the packaged data: set up once both groups are there.
  bool IsInitialized() const { return _sound->MusicGroup() != nullptr && _sound->EffectsGroup() != nullptr; }
  eng::Sound& Sound() { return *_sound; }
  eng::AudioGroup* Bgm() const { return _sound->MusicGroup(); }
  eng::AudioGroup* Sfx() const { return _sound->EffectsGroup(); }
  MuteFlag& Mutes() { return _mutes; }

  // A stored value of another kind than a switch reads unmuted.
  bool BgmMuted() const { return _bgmMuted.Value(); }
  bool SfxMuted() const { return _sfxMuted.Value(); }
  void SetBgmMuted(bool muted);
  void SetSfxMuted(bool muted);
  // The mixer only; the stored switch stays.
  void InternalSetBgmMuted(bool muted);
  void InternalSetSfxMuted(bool muted);
  // The two levels from the stored switches.
  void Refresh();

 private:
  std::shared_ptr<eng::Sound> _sound;
  std::shared_ptr<eng::PrefStore> _prefs;
  PrefBool _bgmMuted;
  PrefBool _sfxMuted;
  MuteFlag _mutes;
  eng::Scope _events;
};

}  // namespace zintra
