/*
 * Hands out voices of one group, moves their volumes along timed fades and takes them back. A
 * rented voice is in _inUse; one given back to fade stays in _fades until its time is up, when
 * Update stops it and puts it in _available. _all owns the voices, so the other lists hold plain
 * pointers. Fades and SetVolume follow a volume change with Remember, which pairs the base with
 * the volume heard, and BaseOf looks for that pair.
 */
#include "engine/audio/audio_source_pool.h"

#include <algorithm>

namespace eng {

AudioSourcePool::AudioSourcePool(AudioMixer& mixer, AudioGroup* group) : _mixer(mixer), _group(group) {}

// The voice comes at volume 0, new or reset, so the caller has to fade it in or set its volume.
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
      // It keeps the level it has reached: that is its base from now on.
      const float base =
          _volumeMultiplier > 0 ? std::min(source->Volume() / _volumeMultiplier, 1.f) : it->baseStart;
      _fades.erase(it);
      Remember(source, base);
      source->SetReleased(false);
      _inUse.push_back(source);
      return source;
    }
  }
  AudioSource* source = Rent();
  source->SetClip(clip);
  return source;
}

float AudioSourcePool::Heard(float base) const {
  return std::min(base * _volumeMultiplier, 1.f);
}

// Starts from the present volume. With Now() at 10, a duration of 1 and a delay of 0.5, the fade
// ends at 11.5 and begins at 10.5; until then Update leaves the voice alone.
void AudioSourcePool::FadeIn(AudioSource* source, float endVolume, double duration, double delay) {
  const float base = BaseOf(source);
  RemoveFade(source);
  _fades.push_back(
      {source, duration, Now() + duration + delay, source->Volume(), Heard(endVolume), base, endVolume});
}

void AudioSourcePool::FadeOut(AudioSource* source, double duration) {
  const float base = BaseOf(source);
  RemoveFade(source);
  _fades.push_back({source, duration, Now() + duration, source->Volume(), 0.f, base, 0.f});
}

void AudioSourcePool::SetVolume(AudioSource* source, float baseVolume) {
  RemoveFade(source);
  source->SetVolume(Heard(baseVolume));
  Remember(source, baseVolume);
}

void AudioSourcePool::ReturnFadeOutAll(double duration) {
  const double end = Now() + duration;
  for (auto& fade : _fades) {
    // A fade to silence that ends soon enough is kept. At time 10 with a duration of 1, one ending
    // at 10.4 stays, while one ending at 12, or one that rises, becomes a fade to 0 ending at 11.
    if (fade.endTime > end || fade.endVolume != 0.f)
      fade = {fade.source, duration, end, fade.source->Volume(), 0.f, BaseOf(fade.source), 0.f};
  }
  for (AudioSource* source : _inUse) {
    std::size_t index = 0;
    if (!TryGetFadeIndex(source, index))
      _fades.push_back({source, duration, end, source->Volume(), 0.f, BaseOf(source), 0.f});
    source->SetReleased(true);
  }
  _inUse.clear();
}

void AudioSourcePool::ReturnStopAll() {
  for (auto& fade : _fades) {
    Reset(fade.source);
    // A voice still rented is left to the loop below; adding it here too would list it twice and
    // rent it to two callers.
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
      // Halfway, a = 0.5 gives eased = 0.75, so a fade from 0 to 0.8 has reached 0.6.
      double eased = -a * (a - 2);  // out-quad: fast at first, settling at the end
      const float base = static_cast<float>(fade.baseStart + (fade.baseEnd - fade.baseStart) * eased);
      fade.source->SetVolume(
          static_cast<float>(fade.startVolume + (fade.endVolume - fade.startVolume) * eased));
      Remember(fade.source, base);
      continue;
    }
    _fades.erase(_fades.begin() + static_cast<std::ptrdiff_t>(i));
    // A rented voice stays with its renter at the end volume, even at 0; one given back is reset
    // and can be rented again.
    if (InUse(fade.source)) {
      fade.source->SetVolume(fade.endVolume);
      Remember(fade.source, fade.baseEnd);
    } else {
      Reset(fade.source);
      _available.push_back(fade.source);
    }
  }
}

// A voice with base 0.5 under multiplier 0.4 is heard at 0.2; multiplier 0 silences it but keeps
// the base, so a later 1 brings it to 0.5.
void AudioSourcePool::SetVolumeMultiplier(float multiplier) {
  // Bases first, read under the old multiplier; then everything is heard under the new one.
  for (AudioSource* source : _inUse) Remember(source, BaseOf(source));
  _volumeMultiplier = std::max(multiplier, 0.f);
  for (auto& fade : _fades) {
    fade.startVolume = Heard(fade.baseStart);
    fade.endVolume = Heard(fade.baseEnd);
  }
  for (AudioSource* source : _inUse) {
    std::size_t index = 0;
    if (TryGetFadeIndex(source, index)) continue;  // its fade sets it on the next update
    const float base = BaseOf(source);
    source->SetVolume(Heard(base));
    Remember(source, base);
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

// The remembered pair matters when the cap has cut the volume: base 0.8 under multiplier 2 is
// heard at 1, and dividing would give 0.5.
float AudioSourcePool::BaseOf(const AudioSource* source) const {
  for (const Base& b : _bases)
    if (b.source == source && b.heard == source->Volume()) return b.base;
  // Set from outside the pool: read it back under the multiplier.
  if (_volumeMultiplier > 0) return source->Volume() / _volumeMultiplier;
  for (const Base& b : _bases)
    if (b.source == source) return b.base;
  return source->Volume();
}

void AudioSourcePool::Remember(AudioSource* source, float base) {
  for (Base& b : _bases) {
    if (b.source == source) {
      b.base = base;
      b.heard = source->Volume();
      return;
    }
  }
  _bases.push_back({source, base, source->Volume()});
}

void AudioSourcePool::Forget(const AudioSource* source) {
  std::erase_if(_bases, [source](const Base& b) { return b.source == source; });
}

void AudioSourcePool::Reset(AudioSource* source) {
  source->Stop();
  source->SetClip(nullptr);
  source->SetVolume(0);
  source->SetReleased(false);
  // Otherwise, under multiplier 0, the next renter's volume of 0 could match the old pair and
  // bring back the old base.
  Forget(source);
}

void AudioSourcePool::RemoveFade(const AudioSource* source) {
  std::size_t index = 0;
  if (TryGetFadeIndex(source, index)) _fades.erase(_fades.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace eng
