/*
 * Covers the file helpers and the folder layout on real temporary directories. WriteFileAtomic
 * goes through the path that TempPathFor names and then renames it over the target, so the tests
 * look at both paths. The Folders tests build the layout from one home directory or from the XDG
 * variables, and then check the paths or read through them.
 */
#include "engine/io/file_io.h"

#include <gtest/gtest.h>
#include <cstdlib>

#include "engine/io/folders.h"
#include "temp_dir.h"

namespace eng {
namespace {

std::filesystem::path FreshDir(const char* name) {
  auto dir = testing::FreshTempDir(name);
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(AtomicWrite, ReplacesTheFileAndLeavesNoTemporary) {
  // Nobody creates "sub": the write has to make the missing folder itself.
  auto file = FreshDir("atomic_replace") / "sub" / "UserData.bin";
  WriteFileAtomic(file, "first");
  WriteFileAtomic(file, "second, longer");
  EXPECT_EQ(ReadFile(file), "second, longer");
  EXPECT_FALSE(std::filesystem::exists(TempPathFor(file)));
}

// A crash after the temporary file was written but before the rename leaves that file behind:
// the target still holds the old bytes, and the next write goes through over the leftover.
TEST(AtomicWrite, ACrashBeforeTheRenameKeepsTheOldFile) {
  auto file = FreshDir("atomic_torn") / "prefs.json";
  WriteFileAtomic(file, "old and whole");
  // Fakes the crash by hand: a cut-off text stands exactly where the next atomic write puts its
  // own temporary.
  WriteFilePlain(TempPathFor(file), "new but ha");
  EXPECT_EQ(ReadFile(file), "old and whole");
  WriteFileAtomic(file, "new and whole");
  EXPECT_EQ(ReadFile(file), "new and whole");
  EXPECT_FALSE(std::filesystem::exists(TempPathFor(file)));
}

TEST(AtomicWrite, FailuresNameTheFile) {
  auto dir = FreshDir("atomic_fail");
  WriteFilePlain(dir / "blocker", "a file where a folder should be");
  try {
    // A file stands where the parent folder should be, so the folder cannot be made and the write
    // must throw.
    WriteFileAtomic(dir / "blocker" / "x.bin", "bytes");
    FAIL();
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("blocker"), std::string::npos) << e.what();
  }
  // Absence is an empty result for TryReadFile and an exception for ReadFile.
  EXPECT_FALSE(TryReadFile(dir / "absent"));
  EXPECT_THROW(ReadFile(dir / "absent"), FileError);
}

TEST(Folders, HomeHoldsEveryWritableFolder) {
  auto home = FreshDir("folders_home");
  auto folders = Folders::ForHome(home, home / "packaged");
  folders.Create();
  EXPECT_EQ(folders.persistent, home / "data");
  EXPECT_EQ(folders.cache, home / "cache");
  EXPECT_EQ(folders.SettingsFile(), home / "config" / "settings.json");
  EXPECT_EQ(folders.sdk, home / "sdk");
  for (auto* f : {&folders.persistent, &folders.cache, &folders.config, &folders.sdk})
    EXPECT_TRUE(std::filesystem::is_directory(*f));
}

TEST(Folders, XdgVariablesAndTheirDefaults) {
  // Copied into a string because setenv may invalidate the pointer getenv gave. The environment
  // belongs to the whole process, so HOME is put back for the tests that follow.
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("XDG_DATA_HOME", "/x/data", 1);
  ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  ::unsetenv("XDG_CACHE_HOME");
  ::setenv("HOME", "/home/player", 1);
  auto folders = Folders::FromXdg("/pkg");
  EXPECT_EQ(folders.persistent, "/x/data/zintra");
  EXPECT_EQ(folders.sdk, "/x/data/zintra-sdk");
  // The XDG rules count only absolute paths, so the relative value is passed over for the default
  // under HOME. The cache falls back likewise because its variable is unset.
  EXPECT_EQ(folders.config, "/home/player/.config/zintra");
  EXPECT_EQ(folders.cache, "/home/player/.cache/zintra");
  ::setenv("HOME", home.c_str(), 1);
  for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) ::unsetenv(v);
}

TEST(Folders, AMissingPackagedFileIsNamed) {
  auto home = FreshDir("folders_packaged");
  auto folders = Folders::ForHome(home, home / "packaged");
  // Makes "packaged" and "Resources" on the way, as FreshDir created only the home.
  WriteFilePlain(home / "packaged" / "Resources" / "a.bytes", "abc");
  EXPECT_EQ(folders.ReadPackaged("Resources/a.bytes"), "abc");
  try {
    folders.ReadPackaged("Resources/NonogramHints/00101.bytes");
    FAIL();
  } catch (const FileError& e) {
    // The message has to hold the path as the caller asked for it, relative to the packaged
    // folder.
    EXPECT_NE(std::string(e.what()).find("Resources/NonogramHints/00101.bytes"), std::string::npos);
  }
}

}  // namespace
}  // namespace eng
