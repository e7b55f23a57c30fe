/*
 * Packs the flat bytes of the player state with Brotli and unpacks them again, with Base64 as an
 * optional outer layer both ways.
 */
#include "modules/game_services/user_data_compressor.h"

#include <stdexcept>

#include "engine/formats/brotli.h"
#include "engine/formats/digest.h"

namespace zintra {

std::string UserDataCompressor::Compress(const UserData& data) {
  try {
    return eng::BrotliCompress(data.Flat(), 9, 19);
  } catch (const std::exception&) {
    return {};
  }
}

std::string UserDataCompressor::CompressToBase64(const UserData& data) {
  return eng::Base64Encode(Compress(data));
}

std::string UserDataCompressor::DecompressToBuffer(std::string_view bytes) {
  // A failure is not reported separately: Decompress passes the empty string on to
  // UserData::Create like any other buffer. 16u << 20 is 16,777,216.
  return eng::BrotliDecompress(bytes, 16u << 20).value_or(std::string());
}

std::shared_ptr<UserData> UserDataCompressor::Decompress(std::string_view bytes) {
  return UserData::Create(DecompressToBuffer(bytes));
}

std::shared_ptr<UserData> UserDataCompressor::DecompressFromBase64(std::string_view text) {
  const auto bytes = eng::Base64Decode(text);
  if (!bytes) throw std::invalid_argument("the text is not Base64");
  return Decompress(*bytes);
}

}  // namespace zintra
