/*
 * Compresses interleaved floats into a complete Ogg Vorbis stream held in memory. Samples go
 * through the analysis state in blocks, the finished packets are laid into Ogg pages, and each
 * page is copied to the output string. The three header packets must enter the stream before the
 * audio ones.
 */
#include "bake/audio/vorbis_encoder.h"

#include <vorbis/vorbisenc.h>
#include <stdexcept>

namespace bake {
namespace {

// The page only points into buffers the Ogg stream owns, so its bytes are copied before the next
// call on the stream reuses them.
void Append(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

std::string EncodeVorbis(std::span<const float> samples, int channels, int rate, float quality) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refused these settings");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x5a696e74);  // a fixed serial keeps the bytes repeatable

  std::string out;
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing closes the header pages even when they are not full, so audio starts on a page of its
  // own as the format demands.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) Append(out, page);

  // Counts whole frames only: 9 samples in 2 channels make 4 frames and the last sample is left
  // out.
  const long frames = static_cast<long>(samples.size() / static_cast<std::size_t>(channels));
  long done = 0;
  bool end = false;
  while (!end) {
    // For 10000 frames the passes take 4096, 4096 and 1808, then 0, which tells the encoder to
    // finish.
    long n = std::min<long>(4096, frames - done);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (long i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c)
          buffer[c][i] = samples[static_cast<std::size_t>((done + i) * channels + c)];
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      done += n;
    } else {
      vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) {
          Append(out, page);
          if (ogg_page_eos(&page)) end = true;
        }
      }
    }
    // Ends the loop even if no page carried the end mark, after writing out whatever the stream
    // still holds.
    if (n <= 0 && !end) {
      while (ogg_stream_flush(&stream, &page)) Append(out, page);
      end = true;
    }
  }
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace bake
