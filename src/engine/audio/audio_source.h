// A voice of the mixer: plays one clip on one group. Its owner keeps it; the mixer only reads it.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace eng {

class AudioClip;
class AudioGroup;
namespace detail {
class AudioCore;
class VorbisDecoder;
}  // namespace detail

class AudioSource {
 public:
  AudioSource(std::shared_ptr<detail::AudioCore> core, AudioGroup* group);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // A new clip stops what was playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  void SetGroup(AudioGroup* group);
  AudioGroup* Group() const { return _group; }

  void SetVolume(float volume);  // 0 to 1
  float Volume() const { return _volume; }
  void SetPitch(float pitch);
  float Pitch() const { return _pitch; }
  void SetLoop(bool loop);
  bool Loop() const { return _loop; }
  // Seconds into the clip: where playback is, or where the next Play begins.
  void SetTime(double seconds);
  double Time() const;

  // Starts after delay seconds of the mixer's unscaled time; true from now on until the clip ends.
  void Play(double delaySeconds = 0);
  void Stop();
  bool IsPlaying() const { return _state != State::Stopped; }
  // Given back to its owner and fading away: still heard, no longer the music the report names.
  void SetReleased(bool released) { _released = released; }
  bool Released() const { return _released; }

  // The mixer's per-frame work: delayed starts, stream refills, ends; and the listener's pause.
  void Tick(double now);
  void ApplyGain();
  void HoldForListener(bool held);
  std::uint64_t StartSerial() const { return _startSerial; }

 private:
  enum class State { Stopped, Scheduled, Playing };
  void Start();
  void Refill();
  void ClearQueue();
  std::int64_t FrameNow() const;

  std::shared_ptr<detail::AudioCore> _core;
  AudioGroup* _group;
  std::shared_ptr<AudioClip> _clip;
  unsigned int _source = 0;
  float _volume = 1, _pitch = 1;
  bool _loop = false;
  std::int64_t _startFrame = 0;
  State _state = State::Stopped;
  double _startAt = 0;
  bool _held = false;
  bool _released = false;
  std::uint64_t _startSerial = 0;
  // streaming: a few buffers decoded ahead; each queued buffer's first clip frame and length
  std::unique_ptr<detail::VorbisDecoder> _decoder;
  std::array<unsigned int, 4> _buffers{};
  std::deque<std::pair<std::int64_t, std::int64_t>> _queued;
  std::vector<unsigned int> _free;
  std::int64_t _decodeFrame = 0;
  bool _decoderDone = false;
  std::vector<float> _scratch;
};

}  // namespace eng
