// Signing and text encodings for the save's cloud copy, support uploads and signed requests.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The 20 raw bytes of HMAC-SHA1 of data under key.
std::string HmacSha1(std::string_view key, std::string_view data);
std::string ToHex(std::string_view bytes);
// Standard alphabet with padding.
std::string Base64Encode(std::string_view bytes);
// Empty when the text is not valid Base64 (a wrong character, a bad length or misplaced padding).
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace eng
