// Decodes Ogg Vorbis from bytes in memory, for clips decoded whole and for streams decoded as they play.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace eng::detail {

class VorbisDecoder {
 public:
  // Null, with the reason in error, when the bytes are not a readable Ogg Vorbis stream.
  static std::unique_ptr<VorbisDecoder> Open(std::shared_ptr<const std::string> bytes, std::string& error);
  ~VorbisDecoder();

  int Channels() const { return _channels; }
  int Rate() const { return _rate; }
  std::int64_t Frames() const { return _frames; }

  // Interleaved float frames into out; 0 at the end, -1 on a damaged stream (the reason in error).
  long Read(float* out, long frames, std::string& error);
  bool Seek(std::int64_t frame);

  struct State;

 private:
  VorbisDecoder() = default;
  std::unique_ptr<State> _state;
  int _channels = 0;
  int _rate = 0;
  std::int64_t _frames = 0;
};

}  // namespace eng::detail
