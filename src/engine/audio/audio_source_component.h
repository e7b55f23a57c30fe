// A voice on a scene object: a sound a designer places (a machine's hum, an ambience) or one that code
// gives an object of its own, to fade it with a tween and end it with the object. Its volume, pitch
// and loop are authored fields, so tweens and animation clips can drive them. It plays through the
// shared sound and is silent without one (a test without sound, the bake).
#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace eng {

enum class AudioBus : std::uint8_t { Effects, Music };

class AudioSourceComponent final : public Component {
 public:
  static void Describe(TypeBuilder<AudioSourceComponent>& t);

  const std::string& ClipAddress() const { return _clip; }
  void SetClip(std::string address);
  void SetVolume(float volume);
  float Volume() const { return _volume; }
  void SetPitch(float pitch);
  void SetLoop(bool loop);

  // From the start of the clip, or after delay seconds of unscaled time.
  void Play(double delay = 0);
  void Stop();
  bool IsPlaying() const { return _voice && _voice->IsPlaying(); }
  // Null until it first plays.
  AudioSource* Voice() { return _voice.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Apply();
  void PlayNow() { Play(); }

  std::string _clip;
  AudioBus _bus = AudioBus::Effects;
  float _volume = 1, _pitch = 1;
  bool _loop = false, _playOnEnable = false;
  std::unique_ptr<AudioSource> _voice;
};

}  // namespace eng
