/*
 * Puts login state, stored callbacks and pausing on top of the bridge. Requests that take a
 * callback store it in the matching handler slot first and send afterwards, so the answer finds it
 * whenever it comes. Answers return through the receiver that the constructor installs, which
 * keeps _isLogin up to date and calls the slot. A second request of the same kind replaces the
 * callback of the first.
 */
#include "lib/sdk_bridge/sdk_manager.h"

#include "engine/core/log.h"
#include "engine/formats/json.h"

namespace zintra {

SdkManager::SdkManager(std::shared_ptr<sdk::NativeSdk> native, std::function<void(float)> setTimeScale,
                       std::function<void()> noAdNotice)
    : _bridge(std::move(native)),
      _receiver(_bridge, _isLogin),
      _setTimeScale(std::move(setTimeScale)),
      _noAdNotice(std::move(noAdNotice)) {
  // The lambda keeps this, so the manager must stay at its address for as long as the native side
  // may deliver messages. _receiver also holds references to _bridge and _isLogin.
  _bridge.Native().SetReceiver([this](const std::string& message) { _receiver.Receive(message); });
}

void SdkManager::Login() {
  eng::LogInfo("[SdkManager] publisher SDK bridge, protocol 47");
  if (_isLogin) {
    eng::LogInfo("[SdkManager] 玩家已经登录");
    return;
  }
  _bridge.Login();
}

void SdkManager::LogOut() {
  if (_isLogin) _bridge.Logout();
}

void SdkManager::SwitchAccount() {
  if (_isLogin)
    _bridge.SwitchAccount();
  else
    eng::LogInfo("[SdkManager] 玩家未登录，请直接登录账号，无需切换账号");
}

void SdkManager::ArchiveListener(TextCallback callback) {
  // Get, set and clear share this slot. {"gameArchive":"abc"} calls back with "abc"; for a reply
  // without that text member the callback does not run.
  _bridge.handlers.OnGameArchiveResult = [callback = std::move(callback)](const std::string& reply) {
    auto json = eng::Json::TryParse(reply);
    if (!json || !json->IsObject() || !json->Get("gameArchive").IsString()) {
      eng::LogError("[SdkManager] an archive reply of {} bytes has no archive text", reply.size());
      return;
    }
    if (callback) callback(json->Get("gameArchive").AsString());
  };
}

void SdkManager::GetGameArchive(const std::string& version, TextCallback callback) {
  ArchiveListener(std::move(callback));
  _bridge.GetGameArchive(version);
}

void SdkManager::SetGameArchive(const std::string& version, const std::string& data, TextCallback callback) {
  ArchiveListener(std::move(callback));
  _bridge.SetGameArchive(version, data);
}

void SdkManager::ClearGameArchive(const std::string& version, TextCallback callback) {
  ArchiveListener(std::move(callback));
  _bridge.ClearGameArchive(version);
}

void SdkManager::GetGameObbRes(const std::string& version, TextCallback callback) {
  _bridge.handlers.OnResourceResult = std::move(callback);
  _bridge.GetGameObbRes(version);
}

void SdkManager::GetBlockedWords(const std::string& words, std::function<void(bool, bool)> callback) {
  _bridge.handlers.OnBlockedWordsResult = std::move(callback);
  _bridge.GetBlockedWords(words.empty() ? "default" : words);
}

void SdkManager::Pay(const sdk::PayParams& params) {
  // Without a login the payment is not remembered: a login is started instead, and the purchase
  // must be requested again afterwards.
  if (_isLogin)
    _bridge.Pay(params);
  else
    _bridge.Login();
}

void SdkManager::PayCall(sdk::PayParams params, std::function<void(const sdk::PayParams&)> success,
                         std::function<void(const sdk::PayParams&)> failure) {
  if (!_isLogin) {
    _bridge.Login();
    return;
  }
  // params is copied, since Pay below still needs it. The slot is set first because the bridge may
  // refuse the purchase on the spot and call it with code 1 before returning. mutable lets the ids
  // of the result overwrite the copy.
  _bridge.handlers.OnPayResult = [params, success = std::move(success), failure = std::move(failure)](
                                     int code, const std::string& productId,
                                     const std::string& orderId) mutable {
    params.productId = productId;
    params.orderId = orderId;
    // A code other than 0 and 1 calls neither callback.
    if (code == 1) {
      eng::LogInfo("[SdkManager] 支付失败 Payment failed");
      if (failure) failure(params);
    } else if (code == 0) {
      eng::LogInfo("[SdkManager] 支付成功 Payment successful");
      if (success) success(params);
    }
  };
  _bridge.Pay(params);
}

void SdkManager::UmCustomeEvents(const std::string& eventId, const std::string& label) {
  // The event id doubles as the key: ("level", "3") sends
  // {"eventId":"level","data":{"level":"3"}}.
  _bridge.UmCustomEvent(eventId, eng::Json::Object().Set(eventId, label).Dump());
}

void SdkManager::UmCustomeEventDictionary(const std::string& eventId,
                                          const std::map<std::string, std::string>& data) {
  auto body = eng::Json::Object();
  for (const auto& [key, value] : data) body.Set(key, value);
  _bridge.UmCustomEvent(eventId, body.Dump());
}

std::function<void(const sdk::AdParams&)> SdkManager::AdListener(int kind, AdCallbacks callbacks,
                                                                 bool loadFailures) {
  return [kind, callbacks = std::move(callbacks), loadFailures](const sdk::AdParams& ad) {
    if (ad.adType != kind) return;
    auto call = [](const std::function<void()>& f) {
      if (f) f();
    };
    switch (ad.adStatus) {
      case sdk::AdParams::kLoadFailed:
        // Banners pass true for loadFailures; interstitials and reward videos pass false, so for
        // them this listener reports only a failed show.
        if (loadFailures) call(callbacks.failed);
        break;
      case sdk::AdParams::kShowFailed:
        call(callbacks.failed);
        break;
      case sdk::AdParams::kShowSuccess:
        call(callbacks.shown);
        break;
      case sdk::AdParams::kClick:
        call(callbacks.clicked);
        break;
      case sdk::AdParams::kClose:
        call(callbacks.closed);
        break;
      default:
        break;
    }
  };
}

void SdkManager::ShowBanners(const std::string& position, const std::string& data, AdCallbacks callbacks) {
  _bannerData = data;
  ShowBanner(position, std::move(callbacks));
}

void SdkManager::ShowBanner(const std::string& position, AdCallbacks callbacks) {
  _bridge.handlers.OnBannerResult = AdListener(sdk::AdParams::kBanner, std::move(callbacks), true);
  _bridge.ShowBanner(position, _bannerData);
  // The data serves one banner: a later ShowBanner without ShowBanners sends "".
  _bannerData = "";
}

void SdkManager::ShowInters(AdCallbacks callbacks) {
  // callbacks is copied, since the branch below still uses it. When IsInterFlag is false nothing
  // is sent and _intersData is kept for the next call.
  _bridge.handlers.OnIntersResult = AdListener(sdk::AdParams::kInterstitial, callbacks, false);
  if (!IsInterFlag()) {
    if (callbacks.failed) callbacks.failed();
    return;
  }
  _bridge.ShowInters(_intersData.value_or(""));
  _intersData = "";
}

void SdkManager::ShowReward(std::function<void()> earned, std::function<void()> notEarned,
                            AdCallbacks callbacks) {
  _bridge.handlers.OnVideoResult = AdListener(sdk::AdParams::kVideo, callbacks, false);
  _bridge.handlers.OnRewardVideo = [this, earned, notEarned](const std::string& code) {
    if (code == "1" && earned) earned();
    if (code == "0" && notEarned) notEarned();
    // Any code sets the scale, after the callbacks have run, and it becomes 1 whatever it was
    // before the ad.
    SetTimeScale(1);
  };
  // With no video ready the calls run in the order failed, notice, notEarned, and the time scale
  // is left alone.
  if (!IsVideoFlag()) {
    if (callbacks.failed) callbacks.failed();
    if (_noAdNotice) _noAdNotice();
    if (notEarned) notEarned();
    return;
  }
  SetTimeScale(0);
  _bridge.ShowReward(_rewardData.value_or(""));
  _rewardData = "";
}

}  // namespace zintra
