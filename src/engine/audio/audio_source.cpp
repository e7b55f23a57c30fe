/*
 * A source is one OpenAL voice that moves between stopped, scheduled and playing. Play records the
 * start and then calls Start at once or leaves it to Tick, which also refills streams and notices
 * the end. A decoded clip plays from its single shared buffer, while a streamed one cycles the
 * source's own buffers through a queue. _queued mirrors OpenAL's queue and must change in step
 * with it, since FrameNow computes the position from both.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_core.h"
#include "engine/audio/audio_group.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// A stream keeps about a second decoded ahead, so that a slow frame never starves it.
constexpr long kStreamChunk = 12000;

}  // namespace

AudioSource::AudioSource(std::shared_ptr<detail::AudioCore> core, AudioGroup* group)
    : _core(std::move(core)), _group(group) {
  _core->MakeCurrent();
  alGenSources(1, &_source);
  alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(_source, AL_POSITION, 0, 0, 0);
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // a flat 2D mix: no panning of stereo clips
  // The default maximum of 1 would cut off groups set above 0 dB; +6 dB is a gain of about 2.
  alSourcef(_source, AL_MAX_GAIN, 16.f);
  // The core keeps a raw pointer, which the destructor takes out again.
  _core->sources.push_back(this);
  ApplyGain();
}

AudioSource::~AudioSource() {
  _core->MakeCurrent();
  // Stopping detaches the buffers first, because OpenAL will not delete one that a source still
  // uses.
  Stop();
  alDeleteSources(1, &_source);
  if (_buffers[0]) alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
  std::erase(_core->sources, this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Also returns the start position to zero, so a SetTime meant for the new clip has to come after
  // this call.
  Stop();
  _clip = std::move(clip);
}

void AudioSource::SetGroup(AudioGroup* group) {
  _group = group;
  ApplyGain();
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  ApplyGain();
}

void AudioSource::ApplyGain() {
  _core->MakeCurrent();
  alSourcef(_source, AL_GAIN, _volume * (_group ? _group->Gain() : 1.f));
}

void AudioSource::SetPitch(float pitch) {
  _pitch = std::max(pitch, 0.01f);
  _core->MakeCurrent();
  alSourcef(_source, AL_PITCH, _pitch);
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  _core->MakeCurrent();
  // A stream loops in Refill, which reads _loop. OpenAL's own looping would keep its buffers from
  // ever counting as processed.
  if (!_decoder) alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioSource::SetTime(double seconds) {
  if (!_clip || _clip->Frames() <= 0) return;
  // Held to the last frame: 5 seconds into a 48000-frame clip at 48000 Hz becomes frame 47999.
  auto frame = std::clamp<std::int64_t>(std::llround(seconds * _clip->Frequency()), 0, _clip->Frames() - 1);
  _startFrame = frame;
  // When not playing, the position waits in _startFrame for the next start.
  if (_state != State::Playing) return;
  _core->MakeCurrent();
  if (_decoder) {
    // Samples already queued belong to the old position, so the stream is dropped and reopened at
    // the new one.
    ClearQueue();
    Start();
  } else {
    alSourcei(_source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
  }
}

double AudioSource::Time() const {
  if (!_clip || !_clip->Frequency()) return 0;
  auto frame = _state == State::Playing ? FrameNow() : _startFrame;
  return static_cast<double>(frame) / _clip->Frequency();
}

std::int64_t AudioSource::FrameNow() const {
  _core->MakeCurrent();
  ALint offset = 0;
  alGetSourcei(_source, AL_SAMPLE_OFFSET, &offset);
  if (!_decoder) return offset;
  // For a stream the offset counts from the oldest buffer still queued. With entries (0, 12000)
  // and (12000, 12000), offset 15000 leaves 3000 in the second, which is frame 15000.
  std::int64_t left = offset;
  for (auto [start, length] : _queued) {
    // A chunk may run across the loop point: 9000 frames into one that starts at 474000 of 480000
    // is frame 3000. The lower bound of 1 avoids dividing by zero.
    if (left < length) return (start + left) % std::max<std::int64_t>(_clip->Frames(), 1);
    left -= length;
  }
  return _decodeFrame;
}

void AudioSource::Play(double delaySeconds) {
  if (!_clip || _clip->State() == ClipState::Failed) return;
  // Stop resets _startFrame, so a position set by SetTime is saved around it.
  auto from = _startFrame;
  Stop();
  _startFrame = from;
  // Rises with each accepted Play, so TakeReport can find the newest music.
  _startSerial = ++_core->startSerial;
  bool music = false;
  for (auto* g = _group; g; g = g->Parent()) music |= g->Role() == AudioGroupRole::Music;
  if (!music) {
    // Nobody may ever take the report (the windowed game): keep only the latest.
    auto& started = _core->effectsStarted;
    if (started.size() >= 256) started.erase(started.begin(), started.begin() + 128);
    started.push_back(_clip->Address());
  }
  if (delaySeconds > 0) {
    _state = State::Scheduled;
    // Counted from the last update's time: at 10.0 with a delay of 0.5, the first tick at 10.5 or
    // later starts it.
    _startAt = _core->now + delaySeconds;
  } else {
    Start();
  }
}

void AudioSource::Start() {
  _core->MakeCurrent();
  // Set first, so that a stream or clip that cannot be opened leaves the source stopped.
  _state = State::Stopped;
  if (_clip->Streamed()) {
    _decoder = _clip->OpenStream();
    if (!_decoder) return;
    if (!_buffers[0]) alGenBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    _free.assign(_buffers.begin(), _buffers.end());
    _queued.clear();
    _decoderDone = false;
    _decodeFrame = _startFrame;
    if (_startFrame > 0) _decoder->Seek(_startFrame);
    alSourcei(_source, AL_LOOPING, AL_FALSE);  // the stream loops itself, seamlessly
    Refill();
  } else {
    if (!_clip->LoadAudioData()) return;
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_clip->Buffer()));
    alSourcei(_source, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
    alSourcei(_source, AL_SAMPLE_OFFSET, static_cast<ALint>(_startFrame));
  }
  _state = State::Playing;
  // Under a paused listener the source is fully prepared but silent, and HoldForListener plays it
  // on resume.
  _held = _core->paused;
  if (!_held) alSourcePlay(_source);
}

void AudioSource::Refill() {
  ALint processed = 0;
  alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
  // OpenAL hands buffers back oldest first, which matches taking entries from the front.
  while (processed-- > 0 && !_queued.empty()) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(_source, 1, &buffer);
    _queued.pop_front();
    _free.push_back(buffer);
  }
  const int channels = _clip->Channels();
  while (!_free.empty() && !_decoderDone) {
    _scratch.resize(static_cast<std::size_t>(kStreamChunk) * channels);
    long filled = 0;
    // Remembered before decoding, since _decodeFrame may wrap to zero within this chunk.
    std::int64_t first = _decodeFrame;
    while (filled < kStreamChunk) {
      std::string error;
      long n = _decoder->Read(_scratch.data() + filled * channels, kStreamChunk - filled, error);
      if (n < 0) {
        LogError("audio clip '{}' stopped streaming: {}", _clip->Address(), error);
        _decoderDone = true;
        break;
      }
      if (n == 0) {
        // At the end of a looping clip, decoding goes on from frame 0 into the same chunk, so
        // there is no gap at the seam. The zero-length check prevents an endless loop.
        if (!_loop || _clip->Frames() == 0 || !_decoder->Seek(0)) {
          _decoderDone = true;
          break;
        }
        _decodeFrame = 0;
        continue;
      }
      filled += n;
      _decodeFrame += n;
    }
    // Nothing was decoded, so the buffer stays free. A partly filled chunk, as at the end or after
    // an error, is still queued.
    if (filled == 0) break;
    ALuint buffer = _free.back();
    _free.pop_back();
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, _scratch.data(),
                 static_cast<ALsizei>(filled * channels * sizeof(float)), _clip->Frequency());
    alSourceQueueBuffers(_source, 1, &buffer);
    _queued.emplace_back(first, filled);
  }
}

void AudioSource::Tick(double now) {
  // A start that falls due during a pause waits for the first tick after it.
  if (_state == State::Scheduled && now >= _startAt && !_core->paused) Start();
  // A held source must not go on: OpenAL may report it as stopped because it was not yet played,
  // and it would be ended here.
  if (_state != State::Playing || _held) return;
  ALint state = AL_STOPPED;
  if (_decoder) {
    Refill();
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED) return;
    // Refill has removed the played buffers, so whatever is queued is new sound. An empty queue
    // means the stream is over.
    if (!_queued.empty()) {
      alSourcePlay(_source);  // starved by a long frame: carry on where it stopped
      return;
    }
  } else {
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED) return;
  }
  Stop();
}

void AudioSource::HoldForListener(bool held) {
  if (held == _held) return;
  _held = held;
  if (_state != State::Playing) return;
  _core->MakeCurrent();
  if (held) {
    alSourcePause(_source);
  } else {
    alSourcePlay(_source);
  }
}

void AudioSource::ClearQueue() {
  alSourceStop(_source);
  // Detaching buffer 0 from a stopped source releases its whole queue at once. The buffer names
  // stay in _buffers for the next Start.
  alSourcei(_source, AL_BUFFER, 0);
  _queued.clear();
  _free.clear();
  _decoder.reset();
  _decoderDone = false;
}

void AudioSource::Stop() {
  _core->MakeCurrent();
  alSourceStop(_source);
  // Detaches a decoded clip's buffer too, so the clip can delete it later.
  alSourcei(_source, AL_BUFFER, 0);
  if (_decoder) ClearQueue();
  _state = State::Stopped;
  _held = false;
  _startFrame = 0;
}

}  // namespace eng
