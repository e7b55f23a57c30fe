// A sound by address: Ogg Vorbis bytes, either decoded whole into the mixer's memory or streamed,
// decoded a little ahead while it plays (music). A clip that cannot be read is Failed and plays silence.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

namespace detail {
class AudioCore;
class VorbisDecoder;
}  // namespace detail

enum class ClipLoad { Decompress, Stream };
enum class ClipState { Unloaded, Loading, Loaded, Failed };

class AudioClip {
 public:
  // A problem (a missing file) makes the clip Failed at once, with that reason logged.
  // `file` names where the bytes came from in messages (empty for bytes made in memory).
  AudioClip(std::shared_ptr<detail::AudioCore> core, std::string address,
            std::shared_ptr<const std::string> bytes, ClipLoad mode, std::string_view problem = {},
            std::string file = {});
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Address() const { return _address; }
  bool Streamed() const { return _mode == ClipLoad::Stream; }
  ClipState State() const { return _state; }
  int Channels() const { return _channels; }
  int Frequency() const { return _rate; }
  std::int64_t Frames() const { return _frames; }
  double Length() const { return _rate ? static_cast<double>(_frames) / _rate : 0.0; }

  // Decodes a clip that is not streamed into the mixer's memory; at once, and a no-op when streamed,
  // loaded or failed. True when the data is there to play.
  bool LoadAudioData();

  // For the mixer: the decoded buffer, and a fresh decoder for a stream.
  unsigned int Buffer() const { return _buffer; }
  std::unique_ptr<detail::VorbisDecoder> OpenStream() const;

 private:
  void Fail(std::string_view why);

  std::shared_ptr<detail::AudioCore> _core;
  std::string _address;
  std::string _file;
  std::shared_ptr<const std::string> _bytes;
  ClipLoad _mode;
  ClipState _state = ClipState::Unloaded;
  int _channels = 0;
  int _rate = 0;
  std::int64_t _frames = 0;
  unsigned int _buffer = 0;
};

}  // namespace eng
