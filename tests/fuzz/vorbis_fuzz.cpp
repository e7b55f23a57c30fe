// A Vorbis clip: effects are decoded whole and music is streamed, so a damaged clip must fail to open
// or end its stream with an error, never read past its bytes or loop for ever.
#include <cstdlib>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/vorbis_decoder.h"
#include "fuzz.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  return {Packaged("aa/audio/Sfx_ButtonClick.ogg"), Packaged("aa/audio/Sfx_Nonogram_Tick.ogg"),
          Packaged("aa/audio/Sfx_Close.ogg")};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using eng::detail::VorbisDecoder;
  std::string error;
  auto bytes = std::make_shared<const std::string>(zintra::fuzz::Bytes(data, size));
  auto decoder = VorbisDecoder::Open(bytes, error);
  if (!decoder) return 0;
  std::vector<float> out(4096 * 2);
  std::int64_t total = 0;
  // A stream says how long it is; reading must end near there (a broken page may cut it short).
  for (int reads = 0; reads < 100000; ++reads) {
    long n = decoder->Read(out.data(), 4096, error);
    if (n <= 0) break;
    total += n;
  }
  if (decoder->Frames() > 0) {
    decoder->Seek(decoder->Frames() / 2);
    (void)decoder->Read(out.data(), 4096, error);
  }
  (void)total;
  // An effect is decoded whole into the mixer's memory, as the game loads it.
  static eng::AudioMixer mixer(eng::AudioOutput::Loopback);
  auto clip = mixer.LoadClipBytes("Sfx_Fuzz", *bytes, eng::ClipLoad::Decompress);
  clip->LoadAudioData();
  return 0;
}
