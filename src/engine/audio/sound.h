// The game's sound by address: the mixer laid out from the packaged data, the clip catalogue, one
// tune at a time (cross-faded on the unscaled clock) and fire-and-forget effects on voices that are
// reused once they fall quiet. The music stack, ducking and mutes of the game's own sound code sit
// on the same parts: the music pool, the groups and the exposed decibel parameters.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source_pool.h"
#include "engine/audio/clip_catalog.h"

namespace eng {

class Sound {
 public:
  // folder is the packaged sound folder (aa/audio): its mixer layout and its catalogue.
  Sound(AudioOutput output, const std::filesystem::path& folder);
  // The layout ("AudioMaster") and the clips found by address through `source`.
  Sound(AudioOutput output, std::shared_ptr<PackagedSource> source);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  AudioMixer& Mixer() { return *_mixer; }
  ClipCatalog& Clips() { return *_clips; }
  AudioSourcePool& MusicPool() { return *_musicPool; }
  // The first two groups under the master group: music, then effects (null without a layout).
  AudioGroup* MusicGroup() const { return _musicGroup; }
  AudioGroup* EffectsGroup() const { return _effectsGroup; }

  // What plays fades out over a second while the tune fades in to volume; the tune that already
  // plays under this address goes on undisturbed.
  void PlayMusic(std::string_view address, float volume = 1, double fadeIn = 1);
  void StopMusic(double fadeOut = 2);
  const std::string& Music() const { return _music; }  // empty when none
  // Plays once on the effects group; null when the clip cannot be played.
  AudioSource* PlayEffect(std::string_view address, float volume = 1, float pitch = 1);

  // Every frame, with the unscaled time in seconds: the mixer's clock, then the music's fades.
  void Update(double unscaledSeconds);

 private:
  std::unique_ptr<AudioMixer> _mixer;
  std::unique_ptr<ClipCatalog> _clips;
  void LoadLayout(const std::string& text, const std::string& where);
  AudioGroup* _musicGroup = nullptr;
  AudioGroup* _effectsGroup = nullptr;
  std::unique_ptr<AudioSourcePool> _musicPool;
  std::vector<std::unique_ptr<AudioSource>> _effects;
  std::string _music;
};

// The sound the game plays through, for components that carry voices; null before the app sets it.
void SetSharedSound(Sound* sound);
Sound* SharedSound();

}  // namespace eng
