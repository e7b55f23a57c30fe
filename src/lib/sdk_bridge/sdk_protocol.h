// The publisher SDK's message protocol: the numbered messages going out, the types of the messages
// coming back, and the ad status record the ad messages carry.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zintra::sdk {

// Outbound message codes. 9, 10, 21, 29 and 36 are not defined; 15, 17 and 27 are never sent.
enum class Send : int {
  Login = 1,
  Pay = 2,
  ShowInter = 3,
  ShowBanner = 4,
  ShowRewardedVideo = 5,
  Gift = 6,
  PayOk = 7,
  Exit = 8,
  ShowSplash = 11,
  GetGameObbRes = 12,
  OpenMoment = 13,
  HideBanner = 14,
  GetBigNativeFlag = 15,
  HideBigNative = 16,
  CheckBigNative = 17,
  OpenMoreGame = 18,
  ShowBigNative = 19,
  UmCustomEvent = 20,
  SwitchAccount = 22,
  OnLogout = 23,
  UmRegisterEvent = 24,
  SetGameArchive = 25,
  GetGameArchive = 26,
  ShowNativeInters = 27,
  SetVibrator = 28,
  GetBlockedWords = 30,
  ClearGameArchive = 31,
  ShowHiddenVideo = 32,
  CallSpecialFinc = 33,
  ShowFloatIcon = 34,
  HideFloatIcon = 35,
  SelectMutualPush = 37,
  SetUserProperty = 38,
  SubmitExtraData = 39,
  ShowProtocol = 40,
  ShowUserAgreement = 41,
  ShowNativeLucency = 42,
  HideNativeLucency = 43,
  SelectCrossPush = 44,
  UpdateApk = 45,
  SetUserSetOnce = 46,
  SetTrackUserAdd = 47,
};

// Inbound message types. 11 is not defined.
enum class From : int {
  InitSdkSuccessful = 0,
  InitSdkFail = 1,
  LoginSuccess = 2,
  LoginFail = 3,
  Exit = 4,
  PayResult = 5,
  RedeemResult = 6,
  RewardResult = 7,
  ResourceResult = 8,
  LogOut = 9,
  SwitchAccount = 10,
  GameArchive = 12,
  SelectResult = 13,
  AdResult = 14,
  ThirdResult = 15,
};

// What an ad message reports: which ad, and what happened to it.
struct AdParams {
  static constexpr int kUnknown = 0, kSplash = 1, kBanner = 2, kInterstitial = 3, kVideo = 4, kNativeBig = 5,
                       kFloatIcon = 6, kNativeLucency = 7;
  static constexpr int kLoadSuccess = 501, kLoadFailed = 502, kShowSuccess = 504, kShowFailed = 505,
                       kClick = 506, kClose = 507;
  std::string platform;
  std::optional<std::string> adCode, adSource;
  int adType = 0;
  int adStatus = 0;
  std::optional<std::string> error;
};

// A payment request, written to the native side field by field in this order.
struct PayParams {
  std::string productId, productName, productDesc;
  int price = 0;
  std::string extension;
  int buyNum = 0, coinNum = 0;
  std::string serverId, serverName, roleId, roleName;
  int roleLevel = 0;
  std::string vip, orderId;
  std::string ToJson() const;
};

}  // namespace zintra::sdk
