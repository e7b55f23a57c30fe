// A mixer group: a named bus under a parent, with a volume in decibels. A source's loudness is its own
// volume times the gain of its group and of every group above it.
#pragma once
#include <string>
#include <string_view>

namespace eng {

namespace detail {
class AudioCore;
}

enum class AudioGroupRole { Other, Music };

class AudioGroup {
 public:
  AudioGroup(detail::AudioCore* core, std::string path, AudioGroup* parent, AudioGroupRole role);

  const std::string& Path() const { return _path; }  // "Master/Music"
  std::string_view Name() const;                     // "Music"
  AudioGroup* Parent() const { return _parent; }
  AudioGroupRole Role() const { return _role; }

  float VolumeDb() const { return _volumeDb; }
  // -80 dB and below is silence, as a fader at its bottom.
  void SetVolumeDb(float decibels);
  // The linear gain of this group and its parents.
  float Gain() const;

 private:
  detail::AudioCore* _core;
  std::string _path;
  AudioGroup* _parent;
  AudioGroupRole _role;
  float _volumeDb = 0;
};

float DecibelsToGain(float decibels);

}  // namespace eng
