/*
 * Checks the digest and Base64 helpers against fixed answers, and the Brotli pair by packing text
 * and unpacking it again. The tests share no state. Damaged input has to come back as an empty
 * result, so an exception from a decoder would fail a test as surely as wrong bytes.
 */
#include "engine/formats/digest.h"
#include "engine/formats/brotli.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Digest, HmacSha1MatchesKnownVectors) {
  EXPECT_EQ(ToHex(HmacSha1("key", "The quick brown fox jumps over the lazy dog")),
            "de7c9b85b8b78aa6bc8a7a36f70a90701c9db4d9");
  EXPECT_EQ(ToHex(HmacSha1("", "")), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

TEST(Digest, Base64RoundTripsEveryPaddingLength) {
  // Lengths 0 to 6 meet each remainder modulo 3, and so each amount of padding. The last text
  // needs its explicit length 3, or the leading NUL would end it.
  for (std::string text : std::vector<std::string>{"", "f", "fo", "foo", "foob", "fooba", "foobar",
                                                   std::string("\0\xff\x10", 3)}) {
    auto encoded = Base64Encode(text);
    EXPECT_EQ(encoded.size() % 4, 0u);
    auto decoded = Base64Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(*decoded, text);
  }
  EXPECT_EQ(Base64Encode("foobar"), "Zm9vYmFy");
  EXPECT_EQ(Base64Encode("fo"), "Zm8=");
}

TEST(Digest, Base64RefusesMalformedText) {
  // Spaces around the text were once skipped, so "Zm9v    " read as "foo".
  for (const char* bad : {"Zm9", "Zm9v!mFy", "Zm=vYmFy", "Z===", "Zm9v    ", "    Zg==", "Zm9v\n\n\n\n"})
    EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(Brotli, RoundTripsAndRefusesDamage) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += fmt::format("cat {} sits in box {};", i % 26, i);
  auto packed = BrotliCompress(text);
  EXPECT_LT(packed.size(), text.size() / 4);
  EXPECT_EQ(BrotliDecompress(packed), text);
  EXPECT_FALSE(BrotliDecompress(packed.substr(0, packed.size() / 2)));
  EXPECT_FALSE(BrotliDecompress("definitely not brotli"));
  // The second argument caps the output: half the text's size is too little, so even undamaged
  // data is refused.
  EXPECT_FALSE(BrotliDecompress(packed, text.size() / 2));
}

}  // namespace
}  // namespace eng
