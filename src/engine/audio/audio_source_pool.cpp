#include "engine/audio/audio_source_pool.h"

#include <algorithm>

namespace eng {

AudioSourcePool::AudioSourcePool(AudioMixer& mixer, AudioGroup* group) : _mixer(mixer), _group(group) {}

AudioSource* AudioSourcePool::Rent() {
  AudioSource* source;
  if (!_available.empty()) {
    source = _available.back();
    _available.pop_back();
  } else {
    source = _all.emplace_back(_mixer.CreateSource(_group)).get();
    source->SetVolume(0);
  }
  source->SetReleased(false);
  _inUse.push_back(source);
  return source;
}

AudioSource* AudioSourcePool::RentReuse(const std::shared_ptr<AudioClip>& clip) {
  for (auto it = _fades.begin(); it != _fades.end(); ++it) {
    AudioSource* source = it->source;
    if (source->Clip() == clip && !InUse(source)) {
      _fades.erase(it);
      source->SetReleased(false);
      _inUse.push_back(source);
      return source;
    }
  }
  AudioSource* source = Rent();
  source->SetClip(clip);
  return source;
}

void AudioSourcePool::FadeIn(AudioSource* source, float endVolume, double duration, double delay) {
  RemoveFade(source);
  _fades.push_back(
      {source, duration, Now() + duration + delay, source->Volume(), _volumeMultiplier * endVolume});
}

void AudioSourcePool::FadeOut(AudioSource* source, double duration) {
  RemoveFade(source);
  _fades.push_back({source, duration, Now() + duration, source->Volume(), 0.f});
}

void AudioSourcePool::ReturnFadeOutAll(double duration) {
  const double end = Now() + duration;
  for (auto& fade : _fades) {
    if (fade.endTime > end || fade.endVolume != 0.f)
      fade = {fade.source, duration, end, fade.source->Volume(), 0.f};
  }
  for (AudioSource* source : _inUse) {
    std::size_t index = 0;
    if (!TryGetFadeIndex(source, index)) _fades.push_back({source, duration, end, source->Volume(), 0.f});
    source->SetReleased(true);
  }
  _inUse.clear();
}

void AudioSourcePool::ReturnStopAll() {
  for (auto& fade : _fades) {
    Reset(fade.source);
    if (!InUse(fade.source)) _available.push_back(fade.source);
  }
  _fades.clear();
  for (AudioSource* source : _inUse) {
    Reset(source);
    _available.push_back(source);
  }
  _inUse.clear();
}

void AudioSourcePool::Update(double time) {
  // From the end, so that a finished fade can be removed during the walk.
  for (std::size_t i = _fades.size(); i-- > 0;) {
    Fade fade = _fades[i];
    double begin = fade.endTime - fade.duration;
    if (time < begin) continue;
    if (time < fade.endTime) {
      double a = fade.duration > 0 ? std::clamp((time - begin) / fade.duration, 0.0, 1.0) : 0.0;
      double eased = -a * (a - 2);  // out-quad: fast at first, settling at the end
      fade.source->SetVolume(
          static_cast<float>(fade.startVolume + (fade.endVolume - fade.startVolume) * eased));
      continue;
    }
    _fades.erase(_fades.begin() + static_cast<std::ptrdiff_t>(i));
    if (InUse(fade.source)) {
      fade.source->SetVolume(fade.endVolume);
    } else {
      Reset(fade.source);
      _available.push_back(fade.source);
    }
  }
}

void AudioSourcePool::SetVolumeMultiplier(float multiplier) {
  float ratio = _volumeMultiplier != 0 ? multiplier / _volumeMultiplier : 1.f;
  _volumeMultiplier = multiplier;
  for (AudioSource* source : _inUse) source->SetVolume(std::min(ratio * source->Volume(), 1.f));
  for (auto& fade : _fades) {
    fade.startVolume = std::min(fade.startVolume * ratio, 1.f);
    fade.endVolume = std::min(fade.endVolume * ratio, 1.f);
  }
}

bool AudioSourcePool::TryGetFadeIndex(const AudioSource* source, std::size_t& index) const {
  for (std::size_t i = 0; i < _fades.size(); ++i) {
    if (_fades[i].source == source) {
      index = i;
      return true;
    }
  }
  index = 0;
  return false;
}

bool AudioSourcePool::InUse(const AudioSource* source) const {
  return std::find(_inUse.begin(), _inUse.end(), source) != _inUse.end();
}

void AudioSourcePool::Reset(AudioSource* source) {
  source->Stop();
  source->SetClip(nullptr);
  source->SetVolume(0);
  source->SetReleased(false);
}

void AudioSourcePool::RemoveFade(const AudioSource* source) {
  std::size_t index = 0;
  if (TryGetFadeIndex(source, index)) _fades.erase(_fades.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace eng
