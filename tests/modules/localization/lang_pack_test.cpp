/*
 * Builds small language packs on disk and reads them back through LangPackReader and TextDB. A set
 * is a binary file of keys shared by the languages plus one text file per language, matched by
 * position. The fixture writes a sound packaged pack, and the tests put a damaged or absent
 * downloaded one in front of it and count the logged errors. The last test covers the stored root
 * folder that LangPackLocator looks up.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "modules/localization/lang_pack.h"
#include "temp_dir.h"

namespace zintra::loc {
namespace {

namespace fs = std::filesystem;

// The parent folders are made first because ofstream does not create them. Binary mode keeps the
// line ends exactly as given, which matters since records are separated by carriage return and
// line feed.
void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Writes each key as four bytes, lowest first, so key 1 becomes 01 00 00 00 and three keys take
// twelve bytes.
std::string Keys(std::initializer_list<std::uint32_t> keys) {
  std::string bytes;
  for (auto k : keys)
    for (int b = 0; b < 4; ++b) bytes += static_cast<char>((k >> (8 * b)) & 0xFF);
  return bytes;
}

// Collects Error lines for as long as it lives. The sink captures this, so the destructor has to
// remove it before the vector goes away.
struct ErrorLines {
  ErrorLines() {
    id = eng::AddLogSink([this](eng::LogLevel level, std::string_view line) {
      if (level == eng::LogLevel::Error) lines.emplace_back(line);
    });
  }
  ~ErrorLines() { eng::RemoveLogSink(id); }
  int id;
  std::vector<std::string> lines;
};

// A pack of one set: the packaged one, and a downloaded one that is damaged in the ways a player's
// disk or a server could damage it.
class LangPackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = eng::testing::FreshTempDir("langpack");
    WriteFile(dir / "packaged/_TextSets/Common.bin", Keys({1, 2, 3}));
    WriteFile(dir / "packaged/English/Common.txt", "one\r\ntwo\r\nthree");
    WriteFile(dir / "packaged/ChineseTraditional/Common.txt", "一\r\n二\r\n三");
  }
  // The order of the readers is the order of trust: the downloaded pack is asked first and the
  // packaged one serves when it fails.
  TextDB Downloaded() {
    return TextDB(LangPackReader(dir / "downloaded", GameLanguage::English),
                  LangPackReader(dir / "packaged", GameLanguage::English));
  }
  fs::path dir;
};

TEST_F(LangPackTest, ReadsEachSetOnceFromItsLanguagesFolder) {
  TextDB db(LangPackReader(dir / "packaged", GameLanguage::ChineseTraditional));
  EXPECT_EQ(db.Get(TextSetType::Common, 2), "二");
  // Key 3 was not asked for before the file went, so the whole set must have been kept, not just
  // the text of key 2.
  fs::remove(dir / "packaged/ChineseTraditional/Common.txt");
  EXPECT_EQ(db.Get(TextSetType::Common, 3), "三") << "kept from the first read";
  EXPECT_EQ(LangPackReader("LangPack", GameLanguage::English).KeyPath("Common"),
            "LangPack/_TextSets/Common.bin");
}

TEST_F(LangPackTest, ADamagedDownloadedFileIsLoggedByNameAndThePackagedOneServes) {
  struct Damage {
    const char* what;
    // Ten bytes are two keys and a half. The byte C3 opens a two-byte UTF-8 sequence that the
    // carriage return cannot finish. An empty texts value means the text file is not written at
    // all.
    std::string keys, texts;
  } damages[] = {
      {"truncated key file", Keys({1, 2, 3}).substr(0, 10), "a\r\nb\r\nc"},
      {"keys out of order", Keys({3, 2, 1}), "a\r\nb\r\nc"},
      {"fewer records than keys", Keys({1, 2, 3}), "a\r\nb"},
      {"not UTF-8", Keys({1, 2, 3}), "a\r\n\xC3\r\nc"},
      {"missing text file", Keys({1, 2, 3}), ""},
  };
  for (const auto& d : damages) {
    // The folder is cleared so that damage from the previous row cannot leak into this one. The
    // TextDB is new in each round too, since it keeps a set after the first read.
    fs::remove_all(dir / "downloaded");
    WriteFile(dir / "downloaded/_TextSets/Common.bin", d.keys);
    if (!d.texts.empty()) WriteFile(dir / "downloaded/English/Common.txt", d.texts);
    ErrorLines errors;
    auto db = Downloaded();
    EXPECT_EQ(db.Get(TextSetType::Common, 3), "three") << d.what;
    // ASSERT stops the test here, because the next line reads the first element and must not do so
    // on an empty vector.
    ASSERT_EQ(errors.lines.size(), 1u) << d.what;
    EXPECT_NE(errors.lines[0].find("downloaded"), std::string::npos) << errors.lines[0];
  }
}

TEST_F(LangPackTest, ASetNeitherPackCanReadShowsKeyNumbersAndLogsOnce) {
  ErrorLines errors;
  auto db = Downloaded();
  // Neither pack has files for this set, so the first Get logs two failed reads and one missing
  // key, and the second Get logs one more missing key: four lines.
  EXPECT_EQ(db.Get(TextSetType::TOS, 7), "7");
  EXPECT_EQ(db.Get(TextSetType::TOS, 8), "8");
  EXPECT_EQ(errors.lines.size(), 4u) << "downloaded and packaged file once, then a missing key each";
}

TEST_F(LangPackTest, ScenarioCommandsSplitOnLineFeedsAndDropEmptyLines) {
  // Only the line feed separates commands, so the carriage return stays on b, unlike in the text
  // files.
  WriteFile(dir / "packaged/_Scenarios/Intro.txt", "a\n\nb\r\n");
  EXPECT_EQ(LangPackReader(dir / "packaged", GameLanguage::English).ReadScenarioCommands("Intro"),
            (std::vector<std::string>{"a", "b\r"}));
}

TEST_F(LangPackTest, ARegisteredRootWhoseFolderIsGoneIsForgotten) {
  auto prefs = eng::MakeMemoryPrefStore();
  LangPackLocator locator(*prefs, "1.23.0");
  EXPECT_EQ(locator.PrefKey(), "LangPackRoot_1.23.0");
  EXPECT_FALSE(locator.TryResolveDownloadedRoot());
  locator.SetRoot(dir / "packaged");
  EXPECT_EQ(locator.TryResolveDownloadedRoot(), dir / "packaged");
  locator.SetRoot(dir / "gone");
  EXPECT_FALSE(locator.TryResolveDownloadedRoot());
  EXPECT_FALSE(prefs->HasKey("LangPackRoot_1.23.0"));
}

}  // namespace
}  // namespace zintra::loc
