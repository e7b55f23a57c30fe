/*
 * Holds a scene object's authored sound settings and plays them through one mixer voice, made on
 * the first Play that finds a usable clip and kept until the object is destroyed. The fields are
 * the master copy: setters and edits of volume, pitch or loop go through Apply, which pushes them
 * to the voice once there is one. Disabling stops the voice but keeps it for the next Play.
 */
#include "engine/audio/audio_source_component.h"

#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/reflect/enum_desc.h"
#include "engine/reflect/type.h"

namespace eng {

// Clip and bus have no change hook, so a value written through reflection is first noticed by the
// next Play.
void AudioSourceComponent::Describe(TypeBuilder<AudioSourceComponent>& t) {
  t.Base<Component>()
      .Field<&AudioSourceComponent::_clip>("clip", AssetAddress)
      .Field<&AudioSourceComponent::_bus>("bus")
      .Field<&AudioSourceComponent::_volume>("volume")
      .OnChange<&AudioSourceComponent::Apply>()
      .Field<&AudioSourceComponent::_pitch>("pitch")
      .OnChange<&AudioSourceComponent::Apply>()
      .Field<&AudioSourceComponent::_loop>("loop")
      .OnChange<&AudioSourceComponent::Apply>()
      .Field<&AudioSourceComponent::_playOnEnable>("playOnEnable")
      .Method<&AudioSourceComponent::PlayNow>("Play")
      .Method<&AudioSourceComponent::Stop>("Stop");
}

namespace {
const RegisterEnum<AudioBus> buses({{"Effects", AudioBus::Effects}, {"Music", AudioBus::Music}});
const RegisterType<AudioSourceComponent> registered;
}  // namespace

void AudioSourceComponent::SetClip(std::string address) {
  if (address == _clip) return;
  _clip = std::move(address);
  if (_voice) _voice->SetClip(nullptr);
}

void AudioSourceComponent::SetVolume(float volume) {
  _volume = volume;
  Apply();
}

void AudioSourceComponent::SetPitch(float pitch) {
  _pitch = pitch;
  Apply();
}

void AudioSourceComponent::SetLoop(bool loop) {
  _loop = loop;
  Apply();
}

void AudioSourceComponent::Apply() {
  if (!_voice) return;
  // The field keeps what was written: a tween that overshoots to 1.2 is heard at 1, while Volume()
  // still returns 1.2.
  _voice->SetVolume(std::clamp(_volume, 0.f, 1.f));
  _voice->SetPitch(_pitch);
  _voice->SetLoop(_loop);
}

void AudioSourceComponent::Play(double delay) {
  Sound* sound = SharedSound();
  if (!sound || _clip.empty()) return;
  auto clip = sound->Clips().Load(_clip);
  if (clip->State() == ClipState::Failed) return;
  AudioGroup* group = _bus == AudioBus::Music ? sound->MusicGroup() : sound->EffectsGroup();
  if (!_voice) _voice = sound->Mixer().CreateSource(group);
  _voice->SetGroup(group);
  // Setting a clip stops the voice, so the same clip is left in place and rewound by SetTime.
  if (_voice->Clip() != clip) _voice->SetClip(clip);
  _voice->SetTime(0);
  Apply();
  _voice->Play(delay);
}

void AudioSourceComponent::Stop() {
  if (_voice) _voice->Stop();
}

void AudioSourceComponent::OnEnable() {
  if (_playOnEnable) Play();
}

void AudioSourceComponent::OnDisable() {
  Stop();
}

void AudioSourceComponent::OnDestroy() {
  _voice.reset();
}

}  // namespace eng
