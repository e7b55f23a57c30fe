#include "lib/sdk_bridge/desktop_sdk.h"

#include <gtest/gtest.h>

#include "engine/formats/json.h"
#include "engine/io/file_io.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace zintra::sdk {
namespace {

struct Inbound {
  int frame;
  int type;
  std::string msg;
};

// Runs the stand-in frame by frame at 60 a second, as the frame loop would.
class Harness {
 public:
  explicit Harness(std::string settingsJson = "{}", const char* name = "sdk_home") {
    folder = eng::testing::FreshTempDir(name) / "sdk";
    Reopen(settingsJson);
  }
  void Reopen(std::string settingsJson) {
    native = std::make_unique<DesktopSdk>(
        folder, DesktopSdkOptions::FromSettings(eng::Settings::FromJson(settingsJson)));
    // The receiver captures this, so a harness must stay where it was built for as long as replies
    // can come.
    native->SetReceiver([this](const std::string& message) {
      auto json = eng::Json::Parse(message);
      inbound.push_back({frame, static_cast<int>(json.Get("type").AsInt()), json.Get("msg").AsString()});
    });
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      // Dividing by 60.0 keeps the fraction; an integer division would hold the clock still for 60
      // frames at a time.
      native->Update(frame / 60.0);
    }
  }
  // Runs frames until n messages have come (at most ten seconds).
  void FramesUntil(std::size_t n) {
    // The target counts all messages since the harness was made, not since this call, so later
    // calls pass growing totals.
    for (int i = 0; i < 600 && inbound.size() < n; ++i) Frames(1);
  }
  std::string Archive(std::size_t index) const {
    // The msg field is itself JSON text and needs a second parse. at() throws if the message never
    // came.
    return eng::Json::Parse(inbound.at(index).msg).Get("gameArchive").AsString();
  }

  std::filesystem::path folder;
  std::unique_ptr<DesktopSdk> native;
  std::vector<Inbound> inbound;
  int frame = 0;
};

TEST(DesktopSdk, ByDefaultNoAdIsReadyAndLoginSucceeds) {
  Harness h;
  for (auto name : {"getVideoFlag", "getIntersFlag", "getHiddenVideoFlag", "getBigNativeFlag",
                    "getFloatIconFlag", "getNativeLucencyFlag", "isSupportExit"})
    EXPECT_FALSE(h.native->QueryBool(name)) << name;
  EXPECT_TRUE(h.native->QueryBool("isSingleGame"));
  EXPECT_EQ(h.native->QueryInt("requestChannelValue"), 0);
  EXPECT_FALSE(h.native->QueryString("requestDeviceID").empty());
  EXPECT_GT(h.native->QueryLong("getNewTime"), 0);
  // An unknown name and a known name asked for with the wrong type are refused alike.
  EXPECT_THROW(h.native->QueryBool("getSplashFlag"), NoSuchMethod);
  EXPECT_THROW(h.native->QueryInt("getVideoFlag"), NoSuchMethod);

  h.native->SendMessage(1, "");
  h.FramesUntil(1);
  ASSERT_EQ(h.inbound.size(), 1u);
  EXPECT_EQ(h.inbound[0].type, 2);
  EXPECT_EQ(h.inbound[0].msg, "");
}

TEST(DesktopSdk, RepliesComeOneAFrameInOrderAfterTheDelay) {
  Harness h(R"({"sdk": {"reply_delay": 0.5}})");
  // Moves the clock to 1/60 s before sending, so the delay is measured from frame 1.
  h.Frames(1);
  h.native->SendMessage(1, "");
  h.native->SendMessage(5, "");
  h.native->SendMessage(26, "1");
  // This ends at frame 30, 29/60 s after the send. Half a second is up at frame 31, the lower
  // bound checked below.
  h.Frames(29);  // half a second has not yet passed since the send
  EXPECT_TRUE(h.inbound.empty());
  h.FramesUntil(3);
  ASSERT_EQ(h.inbound.size(), 3u);
  EXPECT_EQ(h.inbound[0].type, 2);
  EXPECT_EQ(h.inbound[1].type, 7);
  EXPECT_EQ(h.inbound[2].type, 12);
  EXPECT_GE(h.inbound[0].frame, 31);
  // All three are due at the same moment, yet each update releases just one.
  EXPECT_EQ(h.inbound[1].frame, h.inbound[0].frame + 1);
  EXPECT_EQ(h.inbound[2].frame, h.inbound[1].frame + 1);
}

TEST(DesktopSdk, AReplyNeverComesInTheFrameThatAsked) {
  Harness h(R"({"sdk": {"reply_delay": 0}})");
  h.Frames(1);
  h.native->SendMessage(1, "");  // sent after this frame's update
  // Even with no delay, the first update after the send holds the reply back; the second delivers
  // it.
  h.Frames(1);
  EXPECT_TRUE(h.inbound.empty());
  h.Frames(1);
  EXPECT_EQ(h.inbound.size(), 1u);
}

TEST(DesktopSdk, SettingsDriveTheLoginAndTheReward) {
  struct Case {
    const char* settings;
    std::vector<std::pair<int, std::string>> replies;  // to one login and one rewarded show
  };
  std::vector<Case> cases = {
      {"{}", {{2, ""}, {7, "1"}}},
      {R"({"sdk": {"reward": "not_earned"}})", {{2, ""}, {7, "0"}}},
      {R"({"sdk": {"reward": "none", "login": "fail"}})", {{3, ""}}},
      {R"({"sdk": {"login": "none", "reward": "earned"}})", {{7, "1"}}},
  };
  for (auto& c : cases) {
    Harness h(c.settings);
    h.native->SendMessage(1, "");
    h.native->SendMessage(5, "");
    // All 120 frames run, because a reply that should be absent cannot be waited for.
    h.Frames(120);
    std::vector<std::pair<int, std::string>> got;
    for (auto& m : h.inbound) got.emplace_back(m.type, m.msg);
    EXPECT_EQ(got, c.replies) << c.settings;
  }
  // Flags may be given as a JSON bool or as the text "true".
  Harness ready(R"({"sdk": {"getVideoFlag": true, "getIntersFlag": "true"}})");
  EXPECT_TRUE(ready.native->QueryBool("getVideoFlag"));
  EXPECT_TRUE(ready.native->QueryBool("getIntersFlag"));
  EXPECT_FALSE(ready.native->QueryBool("getBigNativeFlag"));
}

TEST(DesktopSdk, TheCloudArchiveOutlivesThePlayersData) {
  Harness h(R"({"sdk": {"cloud_archive": "other-save:AAAA"}})", "sdk_archive");
  h.native->SendMessage(26, "1");
  h.FramesUntil(1);
  EXPECT_EQ(h.Archive(0), "other-save:AAAA") << "the preset copy stands in while nothing is stored";

  // The parameter is the version, an underscore and the archive. Here the version is 1, and the
  // archive has underscores of its own.
  h.native->SendMessage(25, "1_my_save:Zm9v_YmFy");
  h.FramesUntil(2);
  EXPECT_EQ(h.Archive(1), "my_save:Zm9v_YmFy") << "only the first underscore separates the version";

  // Player data lies beside the SDK folder, so removing it leaves the archive. Reopening without
  // the preset proves that the text comes from the stored copy.
  std::filesystem::remove_all(h.folder.parent_path() / "data");
  h.Reopen("{}");
  h.native->SendMessage(26, "1");
  h.FramesUntil(3);
  EXPECT_EQ(h.Archive(2), "my_save:Zm9v_YmFy");

  h.native->SendMessage(31, "1");
  h.native->SendMessage(26, "1");
  // Clearing the archive (31) is answered as well, so the read that follows it is the fifth
  // message, index 4.
  h.FramesUntil(5);
  EXPECT_EQ(h.Archive(4), "");
}

TEST(DesktopSdk, AnArchiveVersionCannotNameAnotherFile) {
  Harness h("{}", "sdk_version");
  eng::testing::LogCapture log;
  // The version is the part before the first underscore, here ../../escape. Taken as a path from
  // the SDK folder it would lie two levels up, the place checked at the end.
  h.native->SendMessage(25, "../../escape_data");
  h.native->SendMessage(26, "/etc/passwd");
  h.Frames(60);
  // Both requests are refused with a warning and get no reply, so a caller waiting for one hears
  // nothing.
  EXPECT_TRUE(h.inbound.empty());
  EXPECT_EQ(log.Lines(eng::LogLevel::Warning).size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(h.folder.parent_path().parent_path() / "escape"));
}

TEST(DesktopSdk, AdsWithoutRepliesAndTheBannerFlag) {
  Harness h("{}", "sdk_ads");
  h.native->SendMessage(4, R"({"postion":"0","data":null})");
  EXPECT_TRUE(h.native->BannerShown());
  h.native->SendMessage(3, "");
  h.native->SendMessage(45, "");
  h.native->SendMessage(14, "");
  EXPECT_FALSE(h.native->BannerShown());
  EXPECT_EQ(h.native->InterstitialsShown(), 1);
  h.native->SendMessage(2, R"({"productId":"pencil_1"})");
  h.Frames(120);
  EXPECT_TRUE(h.inbound.empty());
  // An empty queue shows that no reply is still on its way, which the recorded messages alone
  // could not tell.
  EXPECT_EQ(h.native->RepliesWaiting(), 0u);
}

TEST(DesktopSdk, AnalyticsEventsAreAppendedToAFile) {
  Harness h("{}", "sdk_events");
  h.native->SendMessage(20, R"({"eventId":"Level_Clear","data":{"level":"3"}})");
  h.native->SendMessage(24, "App_Foreground");
  // The file must be appended to across a restart: two events come before it and one after.
  h.Reopen("{}");
  h.native->SendMessage(20, R"({"eventId":"App_Background"})");
  auto text = eng::ReadFile(h.native->EventsFile());
  std::vector<eng::Json> lines;
  // Splits at line ends. Text after the last newline would be left out, so each event has to end
  // its own line.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(eng::Json::Parse(text.substr(start, end - start)));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].Get("code").AsInt(), 20);
  // The event's parameter is stored as text inside the line, so it takes a second parse.
  EXPECT_EQ(eng::Json::Parse(lines[0].Get("data").AsString()).Get("eventId").AsString(), "Level_Clear");
  EXPECT_EQ(lines[1].Get("data").AsString(), "App_Foreground");
  EXPECT_EQ(lines[2].Get("code").AsInt(), 20);
}

TEST(DesktopSdk, AReceiverThatThrowsIsLoggedAndTheQueueGoesOn) {
  Harness h(R"({"sdk": {"reply_delay": 0}})", "sdk_throw");
  int calls = 0;
  h.native->SetReceiver([&](const std::string&) {
    // Only the first reply throws. The second must still arrive, and the failed one is not
    // delivered again, which gives exactly two calls.
    if (++calls == 1) throw std::runtime_error("handler fault");
  });
  eng::testing::LogCapture log;
  h.native->SendMessage(1, "");
  h.native->SendMessage(5, "");
  h.Frames(4);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(log.Lines(eng::LogLevel::Exception).size(), 1u);
}

}  // namespace
}  // namespace zintra::sdk
