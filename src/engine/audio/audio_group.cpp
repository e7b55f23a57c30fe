/*
 * Turns decibel faders into linear gains and multiplies them up the parent chain. A changed fader
 * makes the core reapply the gain of all sources, because a group does not know which sources play
 * below it.
 */
#include "engine/audio/audio_group.h"

#include <cmath>

#include "engine/audio/audio_core.h"

namespace eng {

float DecibelsToGain(float decibels) {
  if (decibels <= -80.f) return 0.f;
  return std::pow(10.f, decibels / 20.f);
}

AudioGroup::AudioGroup(detail::AudioCore* core, std::string path, AudioGroup* parent, AudioGroupRole role)
    : _core(core), _path(std::move(path)), _parent(parent), _role(role) {}

std::string_view AudioGroup::Name() const {
  auto slash = _path.rfind('/');
  return slash == std::string::npos ? std::string_view(_path) : std::string_view(_path).substr(slash + 1);
}

void AudioGroup::SetVolumeDb(float decibels) {
  if (decibels == _volumeDb) return;
  _volumeDb = decibels;
  _core->ApplyAllGains();
}

// Decibels add where gains multiply: -20 dB under -20 dB gives 0.1 * 0.1 = 0.01.
float AudioGroup::Gain() const {
  float gain = DecibelsToGain(_volumeDb);
  return _parent ? gain * _parent->Gain() : gain;
}

}  // namespace eng
