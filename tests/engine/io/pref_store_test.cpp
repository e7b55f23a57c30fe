/*
 * Opens preference stores on real files, changes them, and opens them again to see what was kept.
 * Changes reach the disk on Save or when the store is destroyed, which is why several tests close
 * a store in an inner block first. The damage tests also watch the log, as a rebuilt file is
 * reported there and not by an exception.
 */
#include "engine/io/pref_store.h"

#include <gtest/gtest.h>

#include "engine/io/file_io.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace eng {
namespace {

// Lays out one home with a preferences path, not yet written, and a game save beside it. The save
// is a witness: its bytes must be the same after the store has dealt with a damaged file.
struct PrefFiles {
  std::filesystem::path home, prefs, save;
  explicit PrefFiles(const char* name) {
    home = testing::FreshTempDir(name);
    prefs = home / "config" / "preferences.json";
    save = home / "data" / "UserData.bin";
    // The length 7 is needed because the second byte is NUL and would end the text.
    WriteFilePlain(save, std::string("\x10\0save\x0f", 7));
  }
};

TEST(PrefStore, EntriesSurviveAReopen) {
  PrefFiles f("prefs_reopen");
  {
    auto store = OpenFilePrefStore(f.prefs);
    store->SetInt("Sound_Bgm_Mute", 1);
    store->SetInt("gold", -1);
    store->SetString("lang", "zh-Hans \"quoted\"");
    store->SetString("both", "text");
    store->SetInt("both", 7);  // an integer replaces the text under one key
    store->SetInt("gone", 3);
    store->DeleteKey("gone");
  }  // saved on destruction
  auto store = OpenFilePrefStore(f.prefs);
  EXPECT_EQ(store->GetInt("Sound_Bgm_Mute"), 1);
  EXPECT_EQ(store->GetInt("gold"), -1);
  EXPECT_EQ(store->GetString("lang"), "zh-Hans \"quoted\"");
  EXPECT_EQ(store->GetInt("both"), 7);
  EXPECT_FALSE(store->GetString("both"));
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_FALSE(store->GetInt("lang")) << "an entry of the other kind reads as none";
}

TEST(PrefStore, AnUnchangedStoreWritesNothing) {
  PrefFiles f("prefs_unchanged");
  auto store = OpenFilePrefStore(f.prefs);
  store->SetInt("a", 1);
  store->Save();
  // Removing the file makes a write visible: setting the same value again is no change, so Save
  // must not bring the file back.
  std::filesystem::remove(f.prefs);
  store->SetInt("a", 1);
  store->Save();
  EXPECT_FALSE(std::filesystem::exists(f.prefs));
}

TEST(PrefStore, ATornOrCorruptFileIsRebuiltFromDefaults) {
  // The last three are valid JSON and still refused: a list, a nested object, and 4294967296,
  // which is 2^32 and too big for a 32-bit integer.
  const std::vector<std::string> damaged = {
      R"({"Sound_Bgm_Mute": 1, "lang": "zh-Ha)",  // torn mid-write
      std::string("\0\0\0\0\x7f\xff", 6),         // garbage
      "",                                         // created, never written
      R"(["not", "an", "object"])",
      R"({"nested": {"a": 1}})",
      R"({"big": 4294967296})",
  };
  for (const auto& bytes : damaged) {
    PrefFiles f("prefs_corrupt");
    WriteFilePlain(f.prefs, bytes);
    // Has to exist before the store is opened, because the warning comes during opening.
    testing::LogCapture log;
    auto store = OpenFilePrefStore(f.prefs);
    EXPECT_FALSE(store->HasKey("Sound_Bgm_Mute"));
    ASSERT_EQ(log.Lines(LogLevel::Warning).size(), 1u) << bytes;
    EXPECT_NE(log.Lines(LogLevel::Warning)[0].find("rebuilt from the defaults"), std::string::npos);
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
    store->SetInt("fresh", 2);
    store->Save();
    EXPECT_EQ(OpenFilePrefStore(f.prefs)->GetInt("fresh"), 2);
    EXPECT_EQ(ReadFile(f.save), std::string("\x10\0save\x0f", 7)) << "the save is untouched";
    // Compared after a later Save, so the new file must not have replaced the copy either.
    EXPECT_EQ(ReadFile(f.home / "config" / "preferences.json.corrupt"), bytes)
        << "the damaged file is kept aside";
  }
}

TEST(PrefStore, ALeftoverTemporaryFileIsIgnored) {
  PrefFiles f("prefs_leftover");
  {
    auto store = OpenFilePrefStore(f.prefs);
    store->SetInt("kept", 5);
  }
  // Holds a different value, 6, and is torn: a store that looked at it would give the wrong number
  // or a warning.
  WriteFilePlain(TempPathFor(f.prefs), R"({"kept": 6, "tor)");
  testing::LogCapture log;
  EXPECT_EQ(OpenFilePrefStore(f.prefs)->GetInt("kept"), 5);
  EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());
}

}  // namespace
}  // namespace eng
