/*
 * Loads settings from files and from text, and reads them by dotted keys. Readers never throw in
 * these tests: a missing key or a value of the wrong kind gives the caller's fallback, or empty
 * text from String. A file that cannot be parsed costs one warning and leaves the settings empty,
 * while a missing file counts as having none.
 */
#include "engine/io/settings.h"

#include <gtest/gtest.h>

#include "engine/io/file_io.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace eng {
namespace {

TEST(Settings, AMissingFileMeansEveryAddressIsEmpty) {
  auto settings = Settings::Load(testing::FreshTempDir("no_such") / "settings.json");
  EXPECT_EQ(settings.String("net.storage_url"), "");
  EXPECT_FALSE(settings.Has("net.storage_url"));
  EXPECT_FALSE(settings.Bool("sdk.getVideoFlag", false));
  EXPECT_DOUBLE_EQ(settings.Number("sdk.reply_delay", 0.25), 0.25);
}

TEST(Settings, ReadsNestedKeysAndKinds) {
  auto settings = Settings::FromJson(R"({
    "net": {"storage_url": "https://storage.example/zintra/", "invite_url": ""},
    "sdk": {"getVideoFlag": true, "getIntersFlag": "false", "reply_delay": 1.5, "reward": "not_earned"},
    "flat.key": 3
  })");
  EXPECT_EQ(settings.String("net.storage_url"), "https://storage.example/zintra/");
  // The key is there but its text is empty, and Has counts that as not set.
  EXPECT_FALSE(settings.Has("net.invite_url"));
  EXPECT_TRUE(settings.Bool("sdk.getVideoFlag", false));
  // The text "false" is accepted as a boolean; the fallback is true so that the two can be told
  // apart.
  EXPECT_FALSE(settings.Bool("sdk.getIntersFlag", true));
  EXPECT_DOUBLE_EQ(settings.Number("sdk.reply_delay", 0), 1.5);
  EXPECT_EQ(settings.String("sdk.reply_delay"), "1.5");
  // Here the dot is part of a top-level name, so a key is found whether written flat or nested.
  EXPECT_EQ(settings.String("flat.key"), "3");
  // The wrong kind falls back rather than guessing.
  EXPECT_TRUE(settings.Bool("sdk.reward", true));
  EXPECT_DOUBLE_EQ(settings.Number("sdk.reward", 9), 9);
}

// Torn, and nested far past any settings file (which once ran the stack out).
TEST(Settings, ACorruptFileWarnsAndGivesDefaults) {
  // This text is well formed, with 20001 braces opened and as many closed, so depth alone is the
  // reason to refuse it.
  std::string deep = R"({"net": {"storage_url": "https://x"}, "a": )";
  for (int i = 0; i < 20000; ++i) deep += R"({"a": )";
  deep += "1" + std::string(20001, '}');
  for (const std::string& text : {std::string(R"({"net": {"storage_url": "https://)"), deep}) {
    auto file = testing::FreshTempDir("settings_corrupt") / "settings.json";
    WriteFilePlain(file, text);
    testing::LogCapture log;
    auto settings = Settings::Load(file);
    // In the deep text the address comes whole, before the nesting starts, yet nothing of a
    // refused file is kept.
    EXPECT_FALSE(settings.Has("net.storage_url"));
    ASSERT_EQ(log.Lines(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Lines(LogLevel::Warning)[0].find("settings.json"), std::string::npos);
  }
}

}  // namespace
}  // namespace eng
