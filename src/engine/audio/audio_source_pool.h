// Voices rented on one group, with timed volume fades on unscaled time. A given-back voice keeps
// playing until its fade to silence ends, and can be reclaimed meanwhile by the same clip. Every
// volume the pool sets is a base volume times the pool's multiplier (the music's ducking), so any
// multiplier, 0 included, can be set and lifted again.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace eng {

class AudioSourcePool {
 public:
  struct Fade {
    AudioSource* source;
    double duration;
    double endTime;     // the fade begins at endTime - duration, which may be later than now
    float startVolume;  // as heard: the base volume times the multiplier, capped at 1
    float endVolume;
    float baseStart = 0;  // before the multiplier
    float baseEnd = 0;
  };

  AudioSourcePool(AudioMixer& mixer, AudioGroup* group);

  AudioSource* Rent();
  // A voice that still fades out after being given back, if it plays this clip; else a fresh one.
  AudioSource* RentReuse(const std::shared_ptr<AudioClip>& clip);
  void FadeIn(AudioSource* source, float endVolume, double duration, double delay);
  void FadeOut(AudioSource* source, double duration);
  // Sets a rented voice to this base volume at once, under the multiplier; ends its fade.
  void SetVolume(AudioSource* source, float baseVolume);
  void ReturnFadeOutAll(double duration);
  void ReturnStopAll();
  // Advances the fades to this unscaled time; call it every frame.
  void Update(double time);
  double Now() const { return _mixer.Now(); }

  float VolumeMultiplier() const { return _volumeMultiplier; }
  // Every rented voice and every fade is heard at its base volume times the multiplier, capped at 1.
  void SetVolumeMultiplier(float multiplier);

  bool TryGetFadeIndex(const AudioSource* source, std::size_t& index) const;
  const std::vector<Fade>& Fades() const { return _fades; }
  std::size_t Size() const { return _all.size(); }
  bool InUse(const AudioSource* source) const;
  const std::vector<AudioSource*>& Rented() const { return _inUse; }

 private:
  void Reset(AudioSource* source);
  void RemoveFade(const AudioSource* source);
  float Heard(float base) const;
  // The base of a voice's present volume: the one the pool set, or its volume read back when
  // someone else set it since.
  float BaseOf(const AudioSource* source) const;
  void Remember(AudioSource* source, float base);
  void Forget(const AudioSource* source);
  struct Base {
    const AudioSource* source;
    float base;
    float heard;
  };
  std::vector<Base> _bases;

  AudioMixer& _mixer;
  AudioGroup* _group;
  std::vector<std::unique_ptr<AudioSource>> _all;
  std::vector<AudioSource*> _available;
  std::vector<AudioSource*> _inUse;
  std::vector<Fade> _fades;
  float _volumeMultiplier = 1;
};

}  // namespace eng
