// The state as compact Brotli bytes (quality 9, window 19), raw or as Base64 text, for sending it
// outside the game; reading goes through the same reader as a save file.
#pragma once
#include <memory>
#include <string>

#include "modules/game_models/user_data.h"

namespace zintra {

struct UserDataCompressor {
  static std::string Compress(const UserData& data);  // empty when compression fails
  static std::string CompressToBase64(const UserData& data);
  static std::string DecompressToBuffer(std::string_view bytes);  // empty when it fails
  static std::shared_ptr<UserData> Decompress(std::string_view bytes);
  static std::shared_ptr<UserData> DecompressFromBase64(std::string_view text);
};

}  // namespace zintra
