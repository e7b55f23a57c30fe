/*
 * Compresses in one call into a buffer of the worst-case size, and decompresses as a stream,
 * because the unpacked size is not known beforehand and has to be held to a limit.
 */
#include "engine/formats/brotli.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

namespace eng {

std::string BrotliCompress(std::string_view bytes, int quality, int window) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()), '\0');
  // Goes in as the room available and comes back as the bytes written.
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(quality, window, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<uint8_t*>(out.data())))
    throw std::runtime_error("brotli compression failed");
  out.resize(size);
  return out;
}

std::optional<std::string> BrotliDecompress(std::string_view bytes, std::size_t maxSize) {
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> state(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  std::string out;
  auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
  std::size_t inLeft = bytes.size();
  uint8_t buffer[16384];
  for (;;) {
    // The output buffer starts afresh each round, while in and inLeft carry on where the decoder
    // stopped.
    uint8_t* next = buffer;
    std::size_t outLeft = sizeof buffer;
    auto result = BrotliDecoderDecompressStream(state.get(), &inLeft, &in, &outLeft, &next, nullptr);
    out.append(reinterpret_cast<char*>(buffer), sizeof buffer - outLeft);
    // Checked after each append, so out passes the limit by at most one buffer; exactly maxSize is
    // accepted.
    if (out.size() > maxSize) return std::nullopt;
    // Bytes left over after the end of the stream make the whole input invalid.
    if (result == BROTLI_DECODER_RESULT_SUCCESS)
      return inLeft == 0 ? std::optional(std::move(out)) : std::nullopt;
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) continue;
    return std::nullopt;  // an error, or input that ends before the stream does
  }
}

}  // namespace eng
