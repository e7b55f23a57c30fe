// Kills: a child process saves the preferences and settings.json over and over and is killed
// (SIGKILL) at a random moment. Each file is then always a whole one, old or new, never torn, and the
// next start reads it without setting it aside. ZINTRA_SOAK=1 makes the run long.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/formats/json.h"
#include "engine/io/file_io.h"
#include "engine/io/pref_store.h"
#include "temp_dir.h"

namespace eng {
namespace {

constexpr int kKeys = 200;

std::string Padded(int generation) {
  return std::to_string(generation) + std::string(100, 'x');
}

bool Soaking() {
  const char* soak = std::getenv("ZINTRA_SOAK");
  return soak && std::string(soak) == "1";
}

// The child: each generation rewrites every preference and the settings file with its own number.
[[noreturn]] void Writer(const std::filesystem::path& config, bool atomic) {
  auto prefs = OpenFilePrefStore(config / "preferences.json");
  int generation = prefs->GetInt("Gen").value_or(0);
  for (;;) {
    ++generation;
    prefs->SetInt("Gen", generation);
    for (int k = 0; k < kKeys; ++k) prefs->SetString("K" + std::to_string(k), Padded(generation));
    prefs->Save();
    auto settings = Json::Object();
    settings.Set("gen", generation);
    settings.Set("pad", std::string(20000, 's'));
    if (atomic)
      WriteFileAtomic(config / "settings.json", settings.Dump());
    else
      WriteFilePlain(config / "settings.json", settings.Dump());
  }
}

// A file's generation, or -1 when it is torn: unreadable, or holding two generations at once.
int PrefsGeneration(const std::string& text) {
  auto json = Json::TryParse(text);
  if (!json || !json->Has("Gen")) return -1;
  int generation = static_cast<int>(json->Get("Gen").AsInt());
  for (int k = 0; k < kKeys; ++k) {
    auto value = json->Find("K" + std::to_string(k));
    if (!value || value->AsString() != Padded(generation)) return -1;
  }
  return generation;
}

int SettingsGeneration(const std::string& text) {
  auto json = Json::TryParse(text);
  if (!json || !json->Has("gen") || json->Get("pad").AsString().size() != 20000) return -1;
  return static_cast<int>(json->Get("gen").AsInt());
}

struct Round {
  int prefs = 0, settings = 0;  // 0: not written yet; -1: torn
};

Round KillOnce(const std::filesystem::path& config, bool atomic, std::mt19937& random) {
  pid_t child = ::fork();
  if (child == 0) {
    try {
      Writer(config, atomic);
    } catch (...) {
      ::_exit(3);
    }
  }
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(200, 30000)(random)));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
  Round round;
  if (auto text = TryReadFile(config / "preferences.json")) round.prefs = PrefsGeneration(*text);
  if (auto text = TryReadFile(config / "settings.json")) round.settings = SettingsGeneration(*text);
  return round;
}

TEST(Kills, SavedFilesAreAlwaysWholeOldOrNew) {
  auto config = testing::FreshTempDir("kills") / "config";
  std::mt19937 random(std::random_device{}());
  const int rounds = Soaking() ? 2000 : 25;
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(Soaking() ? 3 : 1);
  int last = 0, written = 0;
  for (int i = 0; i < rounds && std::chrono::steady_clock::now() < until; ++i) {
    auto round = KillOnce(config, true, random);
    ASSERT_NE(round.prefs, -1) << "preferences torn after kill " << i;
    ASSERT_NE(round.settings, -1) << "settings torn after kill " << i;
    ASSERT_GE(round.prefs, last) << "preferences went back a generation";
    last = round.prefs;
    written += round.prefs > 0;
    ASSERT_FALSE(std::filesystem::exists(config / "preferences.json.corrupt"))
        << "a start set the file aside";
  }
  EXPECT_GT(written, 0) << "no kill came after a save";
  EXPECT_GT(last, 1) << "each start went on from the generation it found";
}

// The same check sees a torn file when the writes are plain: it would catch a save that is not atomic.
TEST(Kills, PlainWritesAreSeenTorn) {
  auto config = testing::FreshTempDir("plain_kills") / "config";
  std::mt19937 random(1);
  bool torn = false;
  for (int i = 0; i < 400 && !torn; ++i) torn = KillOnce(config, false, random).settings == -1;
  EXPECT_TRUE(torn);
}

}  // namespace
}  // namespace eng
