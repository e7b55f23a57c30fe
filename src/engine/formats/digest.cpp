/*
 * Wraps OpenSSL's HMAC and Base64 block functions so that they take and return strings of raw
 * bytes, and adds the strict input check that its decoder lacks.
 */
#include "engine/formats/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <algorithm>

namespace eng {

std::string HmacSha1(std::string_view key, std::string_view data) {
  // Room for the largest digest OpenSSL has; length comes back as 20 for SHA-1.
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, &length);
  return std::string(reinterpret_cast<const char*>(out), length);
}

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  // Unsigned, so a byte from 0x80 up cannot give a negative index: 0xAF becomes "af".
  for (unsigned char c : bytes) {
    hex.push_back(kDigits[c >> 4]);
    hex.push_back(kDigits[c & 15]);
  }
  return hex;
}

std::string Base64Encode(std::string_view bytes) {
  // Four characters for each group of three bytes begun: 1 byte gives 4, 4 bytes give 8. The NUL
  // that EVP_EncodeBlock adds falls on the string's own terminator and is not counted in n.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  while (padding < text.size() && padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
  // Only the alphabet, and padding only to close the text: EVP_DecodeBlock alone would accept "=" in
  // the middle and skip spaces and line ends around the text, so "Zm9v    " would pass for "Zm9v".
  auto letter = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
  };
  // At most two "=" are taken off, so "Z===" leaves "Z=" here and is refused.
  auto body = text.substr(0, text.size() - padding);
  if (!std::all_of(body.begin(), body.end(), letter)) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: "Zg==" gives 3, less 2 of padding, which leaves
  // the single byte "f".
  out.resize(static_cast<std::size_t>(n) - padding);
  return out;
}

}  // namespace eng
