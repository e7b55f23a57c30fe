// The game's one door to the publisher SDK: each request registers its listener in the bridge's
// handler slot, then sends. Slots hold the latest listener, so overlapping requests of one kind
// route every reply to the last. Bound in the project's container.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "lib/sdk_bridge/sdk_callback.h"
#include "lib/sdk_bridge/sdk_interface.h"

namespace zintra {

struct AdCallbacks {
  std::function<void()> shown, failed, clicked, closed;
};

class SdkManager {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  // setTimeScale: stops scaled game time while a rewarded video plays. noAdNotice: tells the player
  // that no video is ready.
  explicit SdkManager(std::shared_ptr<sdk::NativeSdk> native, std::function<void(float)> setTimeScale = {},
                      std::function<void()> noAdNotice = {});
  SdkManager(const SdkManager&) = delete;
  SdkManager& operator=(const SdkManager&) = delete;

  sdk::SdkInterface& Interface() { return _bridge; }
  bool IsLogin() const { return _isLogin; }

  void Login();
  void LogOut();
  void SwitchAccount();
  // Lets the publisher's SDK update the app; nothing comes back.
  void UpdateApk() { _bridge.UpdateApk(); }

  // The archive's three requests share one listener: the reply of either goes to the last caller.
  // The callback receives the reply's "gameArchive" text; a reply without one is logged and dropped.
  void GetGameArchive(const std::string& version, TextCallback callback);
  void SetGameArchive(const std::string& version, const std::string& data, TextCallback callback);
  void ClearGameArchive(const std::string& version, TextCallback callback);

  void GetGameObbRes(const std::string& version, TextCallback callback);
  void GetBlockedWords(const std::string& words, std::function<void(bool, bool)> callback);

  // Payment asks for a login first when there is none; the payment is then dropped.
  void Pay(const sdk::PayParams& params);
  void PayCall(sdk::PayParams params, std::function<void(const sdk::PayParams&)> success,
               std::function<void(const sdk::PayParams&)> failure);

  void UmCustomeEvent(const std::string& eventId) { _bridge.UmCustomEvent(eventId, ""); }
  void UmCustomeEvents(const std::string& eventId, const std::string& label);
  void UmCustomeEventDictionary(const std::string& eventId, const std::map<std::string, std::string>& data);

  void ShowBanner(const std::string& position, AdCallbacks callbacks = {});
  void ShowBanners(const std::string& position, const std::string& data, AdCallbacks callbacks = {});
  void HideBanner() { _bridge.HideBanner(); }
  bool IsInterFlag() { return _bridge.GetIntersFlag(); }
  void ShowInters(AdCallbacks callbacks = {});
  bool IsVideoFlag() { return _bridge.GetVideoFlag(); }
  // Scaled game time stands still from the show until the reward code arrives.
  void ShowReward(std::function<void()> earned, std::function<void()> notEarned, AdCallbacks callbacks = {});

  int RequestChannelValue() { return _bridge.RequestChannelValue(); }
  std::string RequestDeviceID() { return _bridge.RequestDeviceID(); }
  bool IsSingleGame() { return _bridge.IsSingleGame(); }
  bool IsSupportExit() { return _bridge.IsSupportExit(); }
  std::int64_t GetNewTime() { return _bridge.GetNewTime(); }

 private:
  void ArchiveListener(TextCallback callback);
  static std::function<void(const sdk::AdParams&)> AdListener(int kind, AdCallbacks callbacks,
                                                              bool loadFailures);
  void SetTimeScale(float scale) {
    if (_setTimeScale) _setTimeScale(scale);
  }

  sdk::SdkInterface _bridge;
  bool _isLogin = false;
  sdk::SdkCallback _receiver;
  std::function<void(float)> _setTimeScale;
  std::function<void()> _noAdNotice;
  std::optional<std::string> _bannerData, _intersData, _rewardData;
};

}  // namespace zintra
