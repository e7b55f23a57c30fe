// The native side on a desktop, answering as a device without the store would. What it answers is
// set by the "sdk." keys of settings.json, so that tests can drive every path; by default no ad is
// ready. Replies arrive on a later frame, no sooner than the reply delay in real time, one a frame.
#pragma once
#include <deque>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "engine/io/settings.h"
#include "lib/sdk_bridge/native_sdk.h"

namespace zintra::sdk {

struct DesktopSdkOptions {
  enum class Answer { Yes, No, Silent };
  std::map<std::string, bool, std::less<>> flags;  // the bool queries by name
  int channel = 0;
  std::string deviceId = "desktop";
  Answer login = Answer::Yes;   // sdk.login: "success", "fail" or "none"
  Answer reward = Answer::Yes;  // sdk.reward: "earned", "not_earned" or "none"
  double replyDelay = 0.3;      // sdk.reply_delay, seconds
  std::string cloudArchive;     // sdk.cloud_archive: what a read returns while nothing is stored

  static DesktopSdkOptions FromSettings(const eng::Settings& settings);
};

class DesktopSdk : public NativeSdk {
 public:
  // folder: the stand-in's own storage (the cloud archive and the analytics log), apart from the save.
  DesktopSdk(std::filesystem::path folder, DesktopSdkOptions options);

  void SendMessage(int code, const std::string& parameter) override;
  bool QueryBool(std::string_view method) override;
  int QueryInt(std::string_view method) override;
  std::string QueryString(std::string_view method) override;
  std::int64_t QueryLong(std::string_view method) override;
  void SetReceiver(Receiver receiver) override { _receiver = std::move(receiver); }
  void Update(double realSeconds) override;

  // For tests: what a player would see of the ads.
  bool BannerShown() const { return _bannerShown; }
  int InterstitialsShown() const { return _interstitials; }
  int UpdateRequests() const { return _updateRequests; }
  std::size_t RepliesWaiting() const { return _replies.size(); }
  std::filesystem::path EventsFile() const { return _folder / "events.jsonl"; }

 private:
  struct Reply {
    double due;
    std::uint64_t sentAfterUpdate;
    std::string message;
  };
  void Queue(int type, std::string text);
  void WriteArchive(const std::string& parameter);
  void ReadArchive(const std::string& version);
  void LogEvent(int code, const std::string& parameter);
  std::optional<std::filesystem::path> ArchiveFile(std::string_view version) const;

  std::filesystem::path _folder;
  DesktopSdkOptions _options;
  Receiver _receiver;
  std::deque<Reply> _replies;
  double _now = 0;
  std::uint64_t _updates = 0;
  bool _bannerShown = false;
  int _interstitials = 0;
  int _updateRequests = 0;
};

}  // namespace zintra::sdk
