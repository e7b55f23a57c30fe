// The game's bridge to the publisher SDK's native side: each operation is one numbered message with
// a text parameter, or one query by method name. A message or query the native side fails is logged
// and lost (a query answers false, 0 or empty); nothing retries. Results come back later through
// the handler slots, which the inbound receiver calls; each slot holds one callback, the last set.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "lib/sdk_bridge/native_sdk.h"
#include "lib/sdk_bridge/sdk_protocol.h"

namespace zintra::sdk {

struct SdkHandlers {
  std::function<void()> OnInitSdkSuccessful, OnInitSdkFail, OnLoginFail, OnLoginOut;
  std::function<void(const std::string&)> OnLoginSuccess, OnSwitchAccount;
  std::function<void(int code, const std::string& productId, const std::string& orderId)> OnPayResult;
  std::function<void(int propNumber, const std::string& propType, const std::string& msg,
                     const std::string& list)>
      OnRedeemResult;
  std::function<void(const std::string&)> OnRedemptionCode, OnResourceResult, OnGameArchiveResult,
      OnThirdPartyResult, OnRewardVideo;
  std::function<void(bool requestSucceeded, bool containsBlocked)> OnBlockedWordsResult;
  std::function<void(const AdParams&)> OnSplashResult, OnBannerResult, OnIntersResult, OnVideoResult,
      OnNativeResult, OnFloatIconResult, OnNativeLucencyResult;
};

class SdkInterface {
 public:
  explicit SdkInterface(std::shared_ptr<NativeSdk> native) : _native(std::move(native)) {}
  SdkHandlers handlers;

  void Login() { Send(Send::Login); }
  void Logout() { Send(Send::OnLogout); }
  void SwitchAccount() { Send(Send::SwitchAccount); }
  void SubmitExtraData(const std::string& json) { Send(Send::SubmitExtraData, json); }
  void Exit() { Send(Send::Exit); }
  // Refused, with a failure through OnPayResult, without a product id, name or description.
  void Pay(const PayParams& params);
  void SetPropDeliveredComplete(const std::string& orderId) { Send(Send::PayOk, orderId); }
  void Gift(const std::string& code) { Send(Send::Gift, code); }
  void ShowSplash(const std::string& data) { Send(Send::ShowSplash, data); }
  // The position travels under the key "postion", as the native side reads it.
  void ShowBanner(const std::string& position, const std::optional<std::string>& data);
  void HideBanner() { Send(Send::HideBanner); }
  void ShowInters(const std::string& data) { Send(Send::ShowInter, data); }
  void ShowReward(const std::string& data) { Send(Send::ShowRewardedVideo, data); }
  void ShowHiddenVideo(const std::string& data) { Send(Send::ShowHiddenVideo, data); }
  void ShowBigNative(const std::string& data) { Send(Send::ShowBigNative, data); }
  void HideBigNative() { Send(Send::HideBigNative); }
  void ShowFloatIcon(float x, float y, const std::string& data) {
    SendPlaced(Send::ShowFloatIcon, x, y, data);
  }
  void HideFloatIcon() { Send(Send::HideFloatIcon); }
  void ShowNativeLucency(float x, float y, const std::string& data) {
    SendPlaced(Send::ShowNativeLucency, x, y, data);
  }
  void HideNativeLucency() { Send(Send::HideNativeLucency); }
  void CentermutualPush(int valueType) { Send(Send::SelectMutualPush, std::to_string(valueType)); }
  void CrossPushAction(int type) { Send(Send::SelectCrossPush, std::to_string(type)); }
  // The version, "_" and the data, joined unescaped.
  void SetGameArchive(const std::string& version, const std::string& data) {
    Send(Send::SetGameArchive, version + "_" + data);
  }
  void GetGameArchive(const std::string& version) { Send(Send::GetGameArchive, version); }
  void ClearGameArchive(const std::string& version) { Send(Send::ClearGameArchive, version); }
  // Event data, when given, must be JSON (std::invalid_argument otherwise); nothing goes out then.
  void UmCustomEvent(const std::string& eventId, const std::string& eventData);
  void UmRegisterEvent(const std::string& name) { Send(Send::UmRegisterEvent, name); }
  void SetUserProperty(const std::string& param) { Send(Send::SetUserProperty, param); }
  void SetUserSetOnce(const std::string& param) { Send(Send::SetUserSetOnce, param); }
  void SetTrackUserAdd(const std::string& param) { Send(Send::SetTrackUserAdd, param); }
  void ShowProtocol() { Send(Send::ShowProtocol); }
  void ShowUserAgreement() { Send(Send::ShowUserAgreement); }
  void GetGameObbRes(const std::string& version) { Send(Send::GetGameObbRes, version); }
  void GetBlockedWords(const std::string& words) { Send(Send::GetBlockedWords, words); }
  void Openforum() { Send(Send::OpenMoment); }
  void OpenMoreGame() { Send(Send::OpenMoreGame); }
  void SetVibrator(std::int64_t milliseconds) { Send(Send::SetVibrator, std::to_string(milliseconds)); }
  void UpdateApk() { Send(Send::UpdateApk); }
  void CallSpecialFinc(const std::string& name, const std::optional<std::string>& json);

  bool GetIntersFlag() { return QueryBool("getIntersFlag"); }
  bool GetVideoFlag() { return QueryBool("getVideoFlag"); }
  bool GetHiddenVideoFlag() { return QueryBool("getHiddenVideoFlag"); }
  bool GetBigNativeFlag() { return QueryBool("getBigNativeFlag"); }
  bool GetFloatIconFlag() { return QueryBool("getFloatIconFlag"); }
  bool GetNativeLucencyFlag() { return QueryBool("getNativeLucencyFlag"); }
  bool IsSupportExit() { return QueryBool("isSupportExit"); }
  bool IsSingleGame() { return QueryBool("isSingleGame"); }
  int RequestChannelValue();
  std::string RequestDeviceID();
  std::int64_t GetNewTime();

  NativeSdk& Native() { return *_native; }

 private:
  void Send(sdk::Send code, const std::string& parameter = {});
  void SendPlaced(sdk::Send code, float x, float y, const std::string& data);
  bool QueryBool(std::string_view method);
  std::shared_ptr<NativeSdk> _native;
};

}  // namespace zintra::sdk
