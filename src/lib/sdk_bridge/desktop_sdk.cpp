/*
 * Simulates the native side for a desktop run: outgoing codes change counters, files or the reply
 * queue, and queries are answered at once from the options. Commands with an answer do not call
 * the receiver themselves; they go through Queue, which stamps a JSON message with a due time and
 * the current update count. Update releases at most the front message a frame, once both
 * conditions hold. Archive texts live in one file per version and analytics events are appended to
 * a log, both under the folder given at construction.
 */
#include "lib/sdk_bridge/desktop_sdk.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/formats/json.h"
#include "engine/io/file_io.h"

namespace zintra::sdk {
namespace {

// Outbound codes the stand-in acts on.
enum Code {
  // Outbound and inbound numbers are separate spaces: 2 is a payment here but a login success in
  // Type, so the two enums must not be mixed.
  kLogin = 1,
  kPay = 2,
  kShowInterstitial = 3,
  kShowBanner = 4,
  kShowRewardedVideo = 5,
  kHideBanner = 14,
  kCustomEvent = 20,
  kRegisterEvent = 24,
  kSetArchive = 25,
  kGetArchive = 26,
  kClearArchive = 31,
  kUserProperty = 38,
  kExtraData = 39,
  kUpdateApk = 45,
  kUserSetOnce = 46,
  kTrackUserAdd = 47,
};

// Inbound types.
enum Type { kLoginSuccess = 2, kLoginFail = 3, kRewardResult = 7, kArchiveResult = 12 };

// FromSettings makes one flag for each name here, and QueryBool throws NoSuchMethod for a name
// without a flag, so a new bool query has to be added to this list.
constexpr std::string_view kBoolQueries[] = {"getHiddenVideoFlag",   "getBigNativeFlag", "getIntersFlag",
                                             "getVideoFlag",         "isSupportExit",    "getFloatIconFlag",
                                             "getNativeLucencyFlag", "isSingleGame"};

DesktopSdkOptions::Answer ParseAnswer(const std::string& text, std::string_view yes, std::string_view no,
                                      std::string_view key) {
  // Empty text is the quiet default of yes. An unknown word also gives yes, but with a warning, so
  // a typing slip in the settings shows up in the log.
  if (text.empty() || text == yes) return DesktopSdkOptions::Answer::Yes;
  if (text == no) return DesktopSdkOptions::Answer::No;
  if (text == "none") return DesktopSdkOptions::Answer::Silent;
  eng::LogWarning("sdk: {} \"{}\" is not {}, {} or none; taken as {}", key, text, yes, no, yes);
  return DesktopSdkOptions::Answer::Yes;
}

}  // namespace

DesktopSdkOptions DesktopSdkOptions::FromSettings(const eng::Settings& settings) {
  DesktopSdkOptions options;
  for (auto name : kBoolQueries) {
    // A desktop has no exit prompt of its own; it is one game, not a portal.
    bool fallback = name == "isSingleGame";
    options.flags.emplace(std::string(name), settings.Bool(fmt::format("sdk.{}", name), fallback));
  }
  options.channel = static_cast<int>(settings.Number("sdk.requestChannelValue", 0));
  if (settings.Has("sdk.requestDeviceID")) options.deviceId = settings.String("sdk.requestDeviceID");
  options.login = ParseAnswer(settings.String("sdk.login"), "success", "fail", "sdk.login");
  options.reward = ParseAnswer(settings.String("sdk.reward"), "earned", "not_earned", "sdk.reward");
  // A negative delay becomes 0. Even then a reply waits for its second update, as Update checks
  // the count separately.
  options.replyDelay = std::max(0.0, settings.Number("sdk.reply_delay", options.replyDelay));
  options.cloudArchive = settings.String("sdk.cloud_archive");
  return options;
}

DesktopSdk::DesktopSdk(std::filesystem::path folder, DesktopSdkOptions options)
    : _folder(std::move(folder)), _options(std::move(options)) {}

void DesktopSdk::SendMessage(int code, const std::string& parameter) {
  switch (code) {
    case kLogin:
      if (_options.login == DesktopSdkOptions::Answer::Yes) Queue(kLoginSuccess, "");
      if (_options.login == DesktopSdkOptions::Answer::No) Queue(kLoginFail, "");
      break;
    case kShowRewardedVideo:
      // The text is the code that SdkManager::ShowReward compares: "1" earned, "0" not earned.
      // Silent queues nothing.
      if (_options.reward != DesktopSdkOptions::Answer::Silent)
        Queue(kRewardResult, _options.reward == DesktopSdkOptions::Answer::Yes ? "1" : "0");
      break;
    case kShowInterstitial:
      ++_interstitials;
      break;
    case kShowBanner:
      _bannerShown = true;
      break;
    case kHideBanner:
      _bannerShown = false;
      break;
    case kUpdateApk:
      ++_updateRequests;  // a desktop has no store to update from
      break;
    case kSetArchive:
      WriteArchive(parameter);
      break;
    case kGetArchive:
      ReadArchive(parameter);
      break;
    case kClearArchive:
      if (auto file = ArchiveFile(parameter)) {
        // An empty file is written rather than the file removed, so a later read finds stored text
        // of length zero and does not fall back to cloudArchive.
        eng::WriteFileAtomic(*file, "");
        Queue(kArchiveResult, eng::Json::Object().Set("gameArchive", "").Dump());
      }
      break;
    case kCustomEvent:
    case kRegisterEvent:
    case kUserProperty:
    case kExtraData:
    case kUserSetOnce:
    case kTrackUserAdd:
      LogEvent(code, parameter);
      break;
    case kPay:
      eng::LogWarning("sdk: a payment reached the native side; a device without the store ignores it");
      break;
    default:
      eng::LogInfo("sdk: message {} has no effect on a desktop", code);
  }
}

bool DesktopSdk::QueryBool(std::string_view method) {
  auto it = _options.flags.find(method);
  if (it == _options.flags.end())
    throw NoSuchMethod(fmt::format("the native side has no bool method {}", method));
  return it->second;
}

int DesktopSdk::QueryInt(std::string_view method) {
  if (method != "requestChannelValue")
    throw NoSuchMethod(fmt::format("the native side has no int method {}", method));
  return _options.channel;
}

std::string DesktopSdk::QueryString(std::string_view method) {
  if (method != "requestDeviceID")
    throw NoSuchMethod(fmt::format("the native side has no string method {}", method));
  return _options.deviceId;
}

std::int64_t DesktopSdk::QueryLong(std::string_view method) {
  if (method != "getNewTime")
    throw NoSuchMethod(fmt::format("the native side has no long method {}", method));
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void DesktopSdk::Update(double realSeconds) {
  // Real seconds keep replies coming while the game's time scale is 0, as SdkManager::ShowReward
  // sets it until the reward reply arrives.
  _now = realSeconds;
  ++_updates;
  // In sending order, one a frame, and never in the frame that sent it: a message sent before this
  // frame's update was stamped with the previous count, so it needs two updates.
  if (_replies.empty()) return;
  auto& front = _replies.front();
  // With a delay of 0.3, a message queued when _now was 10.0 and _updates was 5 goes out at the
  // first update numbered 7 or higher whose time has reached 10.3. Only the front is tested, so a
  // later reply cannot overtake it.
  if (front.due > _now || _updates < front.sentAfterUpdate + 2) return;
  auto message = std::move(front.message);
  // Taken off the queue before the receiver runs, so a receiver that throws does not get the same
  // message again. With no receiver set the message is discarded.
  _replies.pop_front();
  if (!_receiver) return;
  try {
    _receiver(message);
  } catch (...) {
    eng::LogException("sdk receiver", std::current_exception());
  }
}

void DesktopSdk::Queue(int type, std::string text) {
  auto message = eng::Json::Object().Set("type", type).Set("msg", std::move(text)).Dump();
  _replies.push_back({_now + _options.replyDelay, _updates, std::move(message)});
}

// Version "1" gives GameArchive_1.txt in the folder; "1_2", "../x", an empty version or one of 33
// characters gives nullopt, and the callers then send no reply.
std::optional<std::filesystem::path> DesktopSdk::ArchiveFile(std::string_view version) const {
  // The version becomes part of a file name, so it must not be able to name another place.
  bool plain = !version.empty() && version.size() <= 32 &&
               std::all_of(version.begin(), version.end(), [](unsigned char c) { return std::isalnum(c); });
  if (!plain) {
    eng::LogWarning("sdk: archive version \"{}\" refused", version);
    return std::nullopt;
  }
  return _folder / fmt::format("GameArchive_{}.txt", version);
}

void DesktopSdk::WriteArchive(const std::string& parameter) {
  auto split = parameter.find('_');
  if (split == std::string::npos) {
    eng::LogWarning("sdk: archive write without a version");
    return;
  }
  // The first "_" splits, so the data may contain more of them: "1_a_b" is version "1" and data
  // "a_b". ArchiveFile admits no "_" in a version, which keeps the split unambiguous.
  auto data = parameter.substr(split + 1);
  auto file = ArchiveFile(std::string_view(parameter).substr(0, split));
  if (!file) return;
  try {
    eng::WriteFileAtomic(*file, data);
  } catch (const eng::FileError& e) {
    eng::LogError("sdk: the cloud archive was not kept: {}", e.what());
    return;
  }
  Queue(kArchiveResult, eng::Json::Object().Set("gameArchive", data).Dump());
}

void DesktopSdk::ReadArchive(const std::string& version) {
  auto file = ArchiveFile(version);
  if (!file) return;
  std::optional<std::string> stored;
  try {
    stored = eng::TryReadFile(*file);
  } catch (const eng::FileError& e) {
    eng::LogWarning("sdk: {}", e.what());
  }
  // A missing file and a failed read both answer with cloudArchive, so a valid version gets a
  // reply in either case.
  Queue(kArchiveResult,
        eng::Json::Object().Set("gameArchive", stored ? *stored : _options.cloudArchive).Dump());
}

void DesktopSdk::LogEvent(int code, const std::string& parameter) {
  auto line = eng::Json::Object().Set("code", code).Set("data", parameter).Dump() + "\n";
  try {
    eng::AppendFile(EventsFile(), line);
  } catch (const eng::FileError& e) {
    eng::LogWarning("sdk: analytics event lost: {}", e.what());
  }
}

}  // namespace zintra::sdk
