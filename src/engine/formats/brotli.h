// Brotli for the save payload of support mail and for packed downloads.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

std::string BrotliCompress(std::string_view bytes, int quality = 9, int window = 19);
// Empty when the stream is corrupt, truncated, or would grow past maxSize (a guard against bombs).
std::optional<std::string> BrotliDecompress(std::string_view bytes, std::size_t maxSize = 256u << 20);

}  // namespace eng
