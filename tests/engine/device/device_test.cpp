/*
 * Covers the device services through the versions that need no real platform: a clock moved by
 * hand, links and dialogs that are only recorded, and a share sheet and a notifier that write
 * files. Tests drive a service, then read back its record or its file. Locale and time zone
 * conversion and the seeded random numbers are checked by value. The zone test changes the TZ
 * variable of the whole process and has to put it back.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/device/random.h"
#include "engine/io/file_io.h"
#include "temp_dir.h"

namespace eng {
namespace {

std::filesystem::path FreshDir(const char* name) {
  return testing::FreshTempDir(name);
}

TEST(Clock, VirtualTimeMovesOnlyWhenTold) {
  VirtualClock clock(1'612'137'610'000, 9 * 3600);  // 2021-02-01 00:00:10 UTC
  EXPECT_EQ(clock.UtcNowSeconds(), 1'612'137'610);
  clock.Advance(1.0 / 60);
  // A sixtieth of a second is 16.67 ms, rounded to 17.
  EXPECT_EQ(clock.UtcNowMs(), 1'612'137'610'017);
  clock.Advance(-3600);
  EXPECT_EQ(clock.UtcNowSeconds(), 1'612'134'010);
  EXPECT_EQ(clock.LocalOffsetSeconds(), 9 * 3600);
  // One millisecond before 1970 belongs to second -1; plain integer division would give 0.
  EXPECT_EQ(VirtualClock(-1).UtcNowSeconds(), -1) << "times before 1970 round down";
}

TEST(Clock, ZoneOffsetFollowsTz) {
  const char* old = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer that getenv returned.
  std::string saved = old ? old : "";
  for (auto [tz, offset] :
       std::vector<std::pair<const char*, int>>{{"KST-9", 9 * 3600}, {"EST5", -5 * 3600}, {"UTC0", 0}}) {
    ::setenv("TZ", tz, 1);
    ::tzset();
    // POSIX zone strings count hours west of Greenwich, so KST-9 lies nine hours ahead of UTC and
    // EST5 five behind.
    EXPECT_EQ(LocalZoneOffsetAt(1'612'137'600), offset) << tz;
  }
  // An unset TZ is not the same as an empty one, so it is removed again if it was not there
  // before.
  old ? ::setenv("TZ", saved.c_str(), 1) : ::unsetenv("TZ");
  ::tzset();
}

TEST(Locale, LanguageTagsAndDatePatterns) {
  // Region and encoding are dropped, except that for Chinese the region picks the script. Names
  // that carry no language, the empty one included, fall back to English.
  for (auto [name, tag] : std::vector<std::pair<const char*, const char*>>{{"en_US.UTF-8", "en"},
                                                                           {"zh_CN.UTF-8", "zh-Hans"},
                                                                           {"zh_TW", "zh-Hant"},
                                                                           {"zh_HK.UTF-8", "zh-Hant"},
                                                                           {"ja_JP.eucJP", "ja"},
                                                                           {"pt_BR:pt", "pt"},
                                                                           {"C.UTF-8", "en"},
                                                                           {"POSIX", "en"},
                                                                           {"", "en"}})
    EXPECT_EQ(LanguageTagFromLocaleName(name), tag) << name;
  // The E modifier is skipped, so %Ey reads as %y. An unknown letter such as %Q is kept as
  // written, and %% becomes a single percent sign.
  for (auto [format, pattern] :
       std::vector<std::pair<const char*, const char*>>{{"%m/%d/%y", "MM/dd/yy"},
                                                        {"%d.%m.%Y", "dd.MM.yyyy"},
                                                        {"%Y年%m月%d日", "yyyy年MM月dd日"},
                                                        {"%F", "yyyy-MM-dd"},
                                                        {"%e %b %Ey", "d MMM yy"},
                                                        {"%Q 100%%", "%Q 100%"}})
    EXPECT_EQ(DatePatternFromStrftime(format), pattern) << format;
}

TEST(Random, SeededRunsRepeatAndStayInRange) {
  Random a(42), b(42), c(43);
  std::vector<int> seen(3, 0);
  bool differs = false;
  for (int i = 0; i < 3000; ++i) {
    int x = a.Range(0, 3);
    EXPECT_EQ(x, b.Range(0, 3));
    // One differing draw is enough; with three possible values many draws agree by chance.
    differs |= x != c.Range(0, 3);
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 3);
    ++seen[x];
    float f = a.Range(-1.5f, 2.5f);
    // Drawn only to keep the generators in step with a, or the next whole numbers would be
    // compared at different places in the sequence.
    b.Range(-1.5f, 2.5f);
    c.Range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    // The upper end is allowed for floats, while for whole numbers above it is excluded.
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_TRUE(differs);
  // Each value is expected about 1000 times in 3000 draws, so 800 catches a clear bias only.
  for (int n : seen) EXPECT_GT(n, 800);
  // An empty or reversed range gives its lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(5, 2), 5);
  // The width of this range, 2^32 - 1, does not fit in a signed 32-bit int, so the draw must not
  // compute it in one.
  EXPECT_LT(a.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Links, OnlyWebAndMailLinksOpen) {
  RecordingUrlOpener links;
  EXPECT_TRUE(links.Open("https://store.example/app"));
  EXPECT_TRUE(links.Open(MailLink("help@zintra.example", "Cats & boxes", "id=7\nline two")));
  EXPECT_FALSE(links.Open("file:///etc/passwd"));
  EXPECT_FALSE(links.Open("javascript:alert(1)"));
  // A raw line break is refused, though the mail link above may carry one because it is
  // percent-encoded there.
  EXPECT_FALSE(links.Open("https://a.example/\nsecond"));
  ASSERT_EQ(links.opened.size(), 2u);
  EXPECT_EQ(links.opened[1],
            "mailto:help%40zintra.example?subject=Cats%20%26%20boxes&body=id%3D7%0Aline%20two");
}

TEST(Alerts, TheScriptedDialogWaitsForItsAnswer) {
  ScriptedAlerts alerts;
  std::vector<int> answers;
  alerts.Show({"Restore", "Use the cloud copy?", {"Yes", "No"}}, [&](int b) { answers.push_back(b); });
  // The 10 tells the two dialogs apart in the answers: -1 given to this one is stored as 9.
  alerts.Show({"Second", "", {"OK"}}, [&](int b) { answers.push_back(10 + b); });
  ASSERT_NE(alerts.Open(), nullptr);
  EXPECT_EQ(alerts.Open()->title, "Restore");
  // Only buttons 0 and 1 exist, so the answer is refused and the dialog stays open.
  EXPECT_FALSE(alerts.Answer(2));
  EXPECT_TRUE(alerts.Answer(1));
  EXPECT_EQ(alerts.Open()->title, "Second");
  EXPECT_TRUE(alerts.Answer(-1));
  EXPECT_EQ(alerts.Open(), nullptr);
  EXPECT_FALSE(alerts.Answer(0));
  EXPECT_EQ(answers, (std::vector<int>{1, 9}));
}

TEST(ShareSheet, WritesThePictureIntoTheFolderAndNamesIt) {
  auto folder = FreshDir("share_sheet");
  std::vector<std::filesystem::path> toasts;
  FolderShareSheet share(folder, [&](const std::filesystem::path& f) { toasts.push_back(f); });
  share.Share({"Zintra_Nonogram_7.png", "\x89PNG fake", "", ""});
  // Only the last part of the name is kept, so the picture lands inside the folder. Title and text
  // go into a .txt file beside it, with a blank line between them.
  share.Share({"../../escape.png", "bytes", "Zintra", "Try this puzzle"});
  EXPECT_EQ(ReadFile(folder / "Zintra_Nonogram_7.png"), "\x89PNG fake");
  EXPECT_EQ(ReadFile(folder / "escape.png"), "bytes");
  EXPECT_EQ(ReadFile(folder / "escape.txt"), "Zintra\n\nTry this puzzle");
  // The callback runs once a share and is given the folder, not the picture.
  EXPECT_EQ(toasts, (std::vector<std::filesystem::path>{folder, folder}));
}

TEST(Notifier, TheScheduleIsKeptInAFile) {
  auto file = FreshDir("notifier") / "notifications.json";
  auto notifier = MakeFileNotifier(file, false);
  notifier->Schedule({1000, "Pencil", "Pencils are full", "Come back", "common"});
  EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is scheduled before initialisation";
  ASSERT_TRUE(notifier->Initialize());
  notifier->Schedule({1000, "Pencil", "Pencils are full", "Come back", "common"});
  notifier->Schedule({2800, "Gift", "New gifts", "", "common"});
  // At 1500 the first entry is due and the second, at 2800, is not. A shown entry stays in the
  // file and is only marked.
  notifier->Update(1500);

  auto json = nlohmann::json::parse(ReadFile(file));
  ASSERT_EQ(json["scheduled"].size(), 2u);
  EXPECT_EQ(json["scheduled"][0]["fire_utc"], 1000);
  EXPECT_EQ(json["scheduled"][0]["title"], "Pencils are full");
  EXPECT_EQ(json["scheduled"][0]["shown"], true);
  EXPECT_EQ(json["scheduled"][1]["id"], "Gift");
  EXPECT_EQ(json["scheduled"][1]["shown"], false);

  notifier->CancelAll();
  EXPECT_TRUE(nlohmann::json::parse(ReadFile(file))["scheduled"].empty());
  EXPECT_TRUE(notifier->Scheduled().empty());
}

TEST(Device, StartsWithQuietStandIns) {
  auto& device = TheDevice();
  EXPECT_NE(dynamic_cast<RecordingUrlOpener*>(device.links.get()), nullptr);
  EXPECT_NE(dynamic_cast<ScriptedAlerts*>(device.alerts.get()), nullptr);
  EXPECT_NE(device.clock, nullptr);
  EXPECT_FALSE(device.haptics.Supported());
  // Called although haptics are not supported: it must do nothing, so callers need not ask first.
  device.haptics.Impact(HapticImpact::Medium);
}

}  // namespace
}  // namespace eng
