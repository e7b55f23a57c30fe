// zintra-clip-wav IN.ogg OUT.wav: decodes a baked clip, exactly as the game hears it before the
// mixer, into 16-bit PCM. Samples beyond full scale are counted, not hidden by the conversion.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

namespace {

// Writes the low byte first, as WAV headers need, whatever the host's byte order: 44100 (0xAC44)
// in 4 bytes becomes 44 AC 00 00.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

// Exits with 2 for wrong usage, 1 when the input can't be decoded or the output can't be written,
// and 3 when the WAV was written but some samples went over full scale.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zintra-clip-wav IN.ogg OUT.wav\n");
    return 2;
  }
  OggVorbis_File file;
  if (ov_fopen(argv[1], &file) != 0) {
    std::fprintf(stderr, "%s is not an Ogg Vorbis file\n", argv[1]);
    return 1;
  }
  const vorbis_info* info = ov_info(&file, -1);
  // Copied out now because info points into file's own state, which ov_clear releases before the
  // header is written.
  const int channels = info->channels;
  const auto rate = static_cast<std::uint32_t>(info->rate);
  std::vector<std::int16_t> pcm;
  long over = 0;
  float** block = nullptr;
  int section = 0;
  for (long n; (n = ov_read_float(&file, &block, 4096, &section)) != 0;) {
    if (n < 0) {
      std::fprintf(stderr, "%s is damaged\n", argv[1]);
      ov_clear(&file);
      return 1;
    }
    // The decoder gives one array per channel; WAV wants them interleaved, so the channel loop is
    // the inner one.
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c) {
        float v = block[c][i];
        // Counted before the clamp below hides it: 1.2 adds one to over and is stored as 32767.
        if (std::fabs(v) > 1.f) ++over;
        pcm.push_back(static_cast<std::int16_t>(std::lround(std::fmax(-1.f, std::fmin(1.f, v)) * 32767.f)));
      }
  }
  ov_clear(&file);

  std::ofstream out(argv[2], std::ios::binary);
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36.
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, static_cast<std::uint32_t>(channels), 2);
  Put(out, rate, 4);
  Put(out, rate * static_cast<std::uint32_t>(channels) * 2, 4);
  Put(out, static_cast<std::uint32_t>(channels) * 2, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, dataBytes, 4);
  out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(dataBytes));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%s: %zu frames, %d channels, %u Hz, %ld samples beyond full scale\n", argv[2],
              pcm.size() / static_cast<std::size_t>(channels), channels, rate, over);
  return over ? 3 : 0;
}
