/*
 * Opening a clip parses its bytes once for channels, rate and length, so these are known before
 * samples are decoded. A streamed clip then counts as loaded, while the other kind stays unloaded
 * until LoadAudioData fills an OpenAL buffer. Sources either share that buffer or take their own
 * decoder from OpenStream over the same shared bytes. Failure is a state that Fail sets and logs,
 * not an exception.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio_core.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/core/log.h"

namespace eng {
namespace {
std::string InFile(const std::string& file) {
  return file.empty() ? std::string() : " (" + file + ")";
}
}  // namespace

AudioClip::AudioClip(std::shared_ptr<detail::AudioCore> core, std::string address,
                     std::shared_ptr<const std::string> bytes, ClipLoad mode, std::string_view problem,
                     std::string file)
    : _core(std::move(core)),
      _address(std::move(address)),
      _file(std::move(file)),
      _bytes(std::move(bytes)),
      _mode(mode) {
  if (!problem.empty() || !_bytes) {
    Fail(problem.empty() ? "no data" : problem);
    return;
  }
  std::string error;
  auto decoder = detail::VorbisDecoder::Open(_bytes, error);
  if (!decoder) {
    Fail(error);
    return;
  }
  _channels = decoder->Channels();
  _rate = decoder->Rate();
  _frames = decoder->Frames();
  if (Streamed()) _state = ClipState::Loaded;  // decoded as it plays: nothing to wait for
}

AudioClip::~AudioClip() {
  // The clip's share of the core keeps the OpenAL context alive until this buffer is deleted.
  if (_buffer) {
    _core->MakeCurrent();
    alDeleteBuffers(1, &_buffer);
  }
}

void AudioClip::Fail(std::string_view why) {
  _state = ClipState::Failed;
  LogError("audio clip '{}' cannot be played: {}{}", _address, why, InFile(_file));
}

bool AudioClip::LoadAudioData() {
  if (_state == ClipState::Loaded) return true;
  if (_state == ClipState::Failed || Streamed()) return false;
  _state = ClipState::Loading;
  std::string error;
  auto decoder = detail::VorbisDecoder::Open(_bytes, error);
  // Sized for interleaved samples: 48000 stereo frames need 96000 floats.
  std::vector<float> pcm(static_cast<std::size_t>(_frames) * _channels);
  long read = 0;
  while (decoder && read < _frames) {
    long n = decoder->Read(pcm.data() + read * _channels, static_cast<long>(_frames - read), error);
    if (n < 0) {
      Fail(error);
      return false;
    }
    // The data may end before the announced frame count, so only the frames read are uploaded and
    // _frames shrinks to match.
    if (n == 0) break;
    read += n;
  }
  if (!decoder) {
    Fail(error);
    return false;
  }
  _core->MakeCurrent();
  alGenBuffers(1, &_buffer);
  alBufferData(_buffer, _channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, pcm.data(),
               static_cast<ALsizei>(read * _channels * sizeof(float)), _rate);
  if (alGetError() != AL_NO_ERROR) {
    Fail("the mixer refused its samples");
    return false;
  }
  _frames = read;
  _state = ClipState::Loaded;
  return true;
}

// A decoder has one read position, so sources playing the same stream each need a fresh one.
std::unique_ptr<detail::VorbisDecoder> AudioClip::OpenStream() const {
  if (_state == ClipState::Failed) return nullptr;
  std::string error;
  auto decoder = detail::VorbisDecoder::Open(_bytes, error);
  if (!decoder) LogError("audio clip '{}' cannot be streamed: {}{}", _address, error, InFile(_file));
  return decoder;
}

}  // namespace eng
