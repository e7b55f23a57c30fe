/*
 * Reads archives built in memory by MakeZip and checks listing, reading, extraction and refusal. A
 * missing entry is an empty result, but a bad archive, an escaping name or a forged size throws
 * FormatError. The archive name passed to FromBytes turns up in those messages, which is how a
 * failure can be tied to its file.
 */
#include "engine/formats/zip_reader.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "engine/formats/format_error.h"
#include "make_zip.h"
#include "temp_dir.h"

namespace eng {
namespace {

using testing::MakeZip;

TEST(ZipReader, ReadsEntriesAndExtractsThem) {
  auto zip =
      ZipReader::FromBytes(MakeZip({{"_TextSets/Common.bytes", "keys"}, {"English/Common.txt", "Hello"}}));
  EXPECT_EQ(zip.Names(), (std::vector<std::string>{"_TextSets/Common.bytes", "English/Common.txt"}));
  EXPECT_EQ(zip.Read("English/Common.txt"), "Hello");
  EXPECT_FALSE(zip.Read("English/Missing.txt"));

  auto folder = eng::testing::FreshTempDir("zip_extract");
  zip.ExtractTo(folder);
  EXPECT_TRUE(std::filesystem::exists(folder / "_TextSets/Common.bytes"));
  EXPECT_EQ(std::filesystem::file_size(folder / "English/Common.txt"), 5u);
}

TEST(ZipReader, RefusesEntriesThatEscapeTheFolder) {
  auto folder = eng::testing::FreshTempDir("zip_escape");
  // In the second name "a" cancels only the first "..", so the path still climbs one level out.
  for (const char* name : {"../outside.txt", "a/../../outside.txt", "/tmp/absolute.txt"}) {
    // The harmless entry comes first on purpose: an extraction that checked names one at a time
    // would have written it before meeting the bad one.
    auto zip = ZipReader::FromBytes(MakeZip({{"fine.txt", "ok"}, {name, "bad"}}));
    EXPECT_THROW(zip.ExtractTo(folder), FormatError) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "fine.txt")) << "nothing is written before the check";
  }
}

TEST(ZipReader, NamesTheArchiveThatIsNotAZip) {
  try {
    ZipReader::FromBytes("PK but not really", "LangPack.zip");
    FAIL();
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("LangPack.zip"), std::string::npos);
  }
  EXPECT_THROW(ZipReader::Open("/nonexistent/pack.zip"), FormatError);
}

// An entry whose headers claim far more than its data holds is corrupt, and is found so without
// first making room for what it claims.
TEST(ZipReader, RefusesAnEntryLongerThanItsData) {
  std::string bytes = MakeZip({{"English/Common.txt", "Hello cats"}});
  auto patch = [&](std::size_t at) {
    // Zip numbers are little-endian, so these bytes claim 0x7ffffff0, nearly 2 GiB, for ten bytes
    // of text.
    for (int i = 0; i < 4; ++i) bytes[at + i] = "\xf0\xff\xff\x7f"[i];
  };
  patch(22);  // the local header's uncompressed size
  auto central = bytes.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  // The central directory repeats the size 24 bytes into its record. Both copies are forged alike,
  // so the headers agree with each other and only the data contradicts them.
  patch(central + 24);
  auto zip = ZipReader::FromBytes(bytes, "LangPack.zip");
  try {
    (void)zip.Read("English/Common.txt");
    FAIL() << "a forged size was read";
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("LangPack.zip"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace eng
