// The bridge's wire form going out, the receiver's dispatch coming in, and the manager's listeners,
// over a native side that records what it was sent.
#include "lib/sdk_bridge/sdk_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/formats/json.h"

namespace zintra::sdk {
namespace {

// Plays the native side: it keeps outgoing messages in order, answers bool queries from a table
// the test fills, and passes replies in through Reply. Reply needs a receiver to have been set,
// which happens while the manager is built.
class RecordingSdk final : public NativeSdk {
 public:
  std::vector<std::pair<int, std::string>> sent;
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, bool, std::less<>> flags;
  Receiver receiver;
  void SendMessage(int code, const std::string& parameter) override { sent.emplace_back(code, parameter); }
  bool QueryBool(std::string_view method) override {
    auto it = flags.find(method);
    if (it == flags.end()) throw NoSuchMethod(std::string(method));
    return it->second;
  }
  int QueryInt(std::string_view) override { throw NoSuchMethod("int"); }
  std::string QueryString(std::string_view) override { return "device"; }
  std::int64_t QueryLong(std::string_view) override { return 7; }
  void SetReceiver(Receiver r) override { receiver = std::move(r); }
  void Update(double) override {}
  void Reply(int type, const std::string& msg) {
    // Wraps a reply in the envelope the receiver parses: a numeric type and a text msg, which may
    // hold JSON of its own.
    receiver(eng::Json::Object().Set("type", std::int64_t{type}).Set("msg", msg).Dump());
  }
};

// Every line of every level, to see what the receiver writes down.
struct AllLines {
  // Must be declared before the id, whose initializer registers a sink that appends here. The sink
  // captures this, so the destructor has to remove it.
  std::vector<std::string> lines;
  int id = eng::AddLogSink([this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
  ~AllLines() { eng::RemoveLogSink(id); }
};

// The members are built in this order: the native side and the time scale exist before the
// manager, and it is destroyed first. Its callback captures this, so a fixture must not be moved.
struct Fixture {
  std::shared_ptr<RecordingSdk> native = std::make_shared<RecordingSdk>();
  float timeScale = 1;
  SdkManager manager{native, [this](float s) { timeScale = s; }};
};

TEST(SdkBridge, SendsEachRequestWithItsNumberAndParameter) {
  Fixture f;
  auto& bridge = f.manager.Interface();
  bridge.SetGameArchive("1", "7:a_b");
  bridge.GetGameArchive("1");
  // Missing data is written as null for a banner, while the special call below leaves the field
  // out. A custom event with empty data leaves it out too.
  bridge.ShowBanner("0", std::nullopt);
  bridge.UmCustomEvent("Start", "");
  bridge.UmCustomEvent("Level", R"({"n":3})");
  bridge.CallSpecialFinc("TaptapShare", std::nullopt);
  bridge.SetVibrator(1500);
  bridge.UpdateApk();
  // Data that is not valid JSON is refused before anything is sent, so the expected list has no
  // entry for it.
  EXPECT_THROW(bridge.UmCustomEvent("Bad", "{nope"), std::invalid_argument);
  const std::vector<std::pair<int, std::string>> expected = {
      {25, "1_7:a_b"},
      {26, "1"},
      {4, R"({"postion":"0","data":null})"},
      {20, R"({"eventId":"Start"})"},
      {20, R"({"eventId":"Level","data":{"n":3}})"},
      {33, R"({"funname":"TaptapShare"})"},
      {28, "1500"},
      {45, ""},
  };
  EXPECT_EQ(f.native->sent, expected);
}

TEST(SdkBridge, QueriesTheNativeSideLacksAnswerTheirDefault) {
  Fixture f;
  // This is the one flag in the table. Asking for another makes the native side throw, and the
  // manager turns that into a default.
  f.native->flags["getIntersFlag"] = true;
  EXPECT_TRUE(f.manager.IsInterFlag());
  EXPECT_FALSE(f.manager.IsVideoFlag()) << "no such method: false, logged";
  EXPECT_EQ(f.manager.RequestChannelValue(), 0);
  EXPECT_EQ(f.manager.RequestDeviceID(), "device");
}

TEST(SdkBridge, APaymentWithoutItsNamesIsRefusedOnceAndSendsNothing) {
  Fixture f;
  // Logging in first rules out a missing login as the reason for the refusal.
  f.native->Reply(2, "");  // logged in
  int failures = 0;
  PayParams params;
  params.productId = "pencils";
  // The failure callback runs within this call and receives the parameters as given. No success
  // callback is needed.
  f.manager.PayCall(params, nullptr, [&](const PayParams& p) {
    ++failures;
    EXPECT_EQ(p.productId, "pencils");
  });
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(f.native->sent.empty());
}

// One table of inbound messages: what each reaches, and what the log keeps of it.
TEST(SdkCallback, DispatchesEveryTypeAndLogsOnlyItsTypeAndLength) {
  Fixture f;
  // The test puts its own functions in these slots. IsLogin still follows the login and logout
  // messages, so it does not depend on what the slots hold.
  auto& h = f.manager.Interface().handlers;
  std::vector<std::string> heard;
  h.OnLoginSuccess = [&](const std::string& m) { heard.push_back("login " + m); };
  h.OnLoginOut = [&] { heard.push_back("logout"); };
  h.OnRewardVideo = [&](const std::string& m) { heard.push_back("reward " + m); };
  h.OnPayResult = [&](int c, const std::string& p, const std::string& o) {
    heard.push_back("pay " + std::to_string(c) + " " + p + " " + o);
  };
  h.OnRedeemResult = [&](int n, const std::string& t, const std::string&, const std::string& l) {
    heard.push_back("redeem " + std::to_string(n) + " " + t + " [" + l + "]");
  };
  h.OnBlockedWordsResult = [&](bool ok, bool has) { heard.push_back(fmt::format("words {} {}", ok, has)); };
  h.OnBannerResult = [&](const AdParams& a) {
    heard.push_back(fmt::format("banner {} {} {}", a.adStatus, a.platform, a.adCode.has_value()));
  };
  h.OnNativeLucencyResult = [&](const AdParams&) { heard.push_back("lucency"); };
  AllLines log;
  // An easily found text. The final loop checks that no log line of any level contains it,
  // although the handler receives it in full.
  const std::string secret = "token-of-the-player-account";
  f.native->Reply(2, secret);
  EXPECT_TRUE(f.manager.IsLogin());
  f.native->receiver(R"({"type":"7","msg":"1"})");  // a type given as text
  // The result code comes as the text "0" and reaches the handler as a number.
  f.native->Reply(5, R"({"payResult":"0","productId":"p","orderId":"o"})");
  // The last field is absent from this message and arrives as empty text, hence the empty
  // brackets.
  f.native->Reply(6, R"({"propNumber":2,"propType":"gem","msg":"m"})");
  // Two words joined by an underscore, read without regard to case. A single word is not enough,
  // and the handler is not called.
  f.native->Reply(13, "TRUE_false");
  f.native->Reply(13, "true");  // one word: dropped
  // Type 2 goes to the banner slot and 7 to the lucency slot, with numbers accepted as text or as
  // JSON numbers. The platform is absent here and reads as android.
  f.native->Reply(14, R"({"adType":"2","adStatus":"504"})");
  f.native->Reply(14, R"({"adType":7,"adStatus":501})");
  f.native->Reply(14, R"({"adType":8,"adStatus":501})");  // no slot for it
  f.native->Reply(16, "x");                               // unknown type: ignored
  // Text that does not parse must be dropped without an exception reaching the native side, and
  // later messages are still handled.
  f.native->receiver("not json");
  f.native->Reply(9, "");
  EXPECT_FALSE(f.manager.IsLogin());
  const std::vector<std::string> expected = {
      "login " + secret,          "reward 1", "pay 0 p o", "redeem 2 gem []", "words true false",
      "banner 504 android false", "lucency",  "logout"};
  EXPECT_EQ(heard, expected);
  for (const auto& line : log.lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST(SdkManager, TheArchiveListenerIsSharedAndAReplyWithoutAnArchiveIsDropped) {
  Fixture f;
  std::vector<std::string> read, written;
  f.manager.GetGameArchive("1", [&](const std::string& t) { read.push_back(t); });
  // Reading and writing share one listener slot, so this request replaces the listener set just
  // before.
  f.manager.SetGameArchive("1", "5:AA==", [&](const std::string& t) { written.push_back(t); });
  // An empty archive is still a reply and reaches the listener. The next two carry no archive
  // field and are dropped, which leaves one entry.
  f.native->Reply(12, R"({"gameArchive":""})");
  f.native->Reply(12, R"({"other":1})");
  f.native->Reply(12, "garbled");
  EXPECT_TRUE(read.empty()) << "the later request's listener gets every reply";
  EXPECT_EQ(written, std::vector<std::string>{""});
}

TEST(SdkManager, ARewardedVideoHoldsGameTimeUntilItsCode) {
  Fixture f;
  int earned = 0, missed = 0;
  // With no video ready the missed callback runs at once and game time is not held.
  f.manager.ShowReward([&] { ++earned; }, [&] { ++missed; });
  EXPECT_EQ(missed, 1) << "no video ready";
  EXPECT_FLOAT_EQ(f.timeScale, 1);
  f.native->flags["getVideoFlag"] = true;
  f.manager.ShowReward([&] { ++earned; }, [&] { ++missed; });
  EXPECT_FLOAT_EQ(f.timeScale, 0);
  // Each code gives game time back, but 2 calls neither callback: missed is still 1 at the end,
  // from the first attempt. Only code 1 earns the reward.
  f.native->Reply(7, "2");
  EXPECT_FLOAT_EQ(f.timeScale, 1);
  EXPECT_EQ(earned, 0);
  f.manager.ShowReward([&] { ++earned; }, [&] { ++missed; });
  f.native->Reply(7, "1");
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(missed, 1);
}

}  // namespace
}  // namespace zintra::sdk
