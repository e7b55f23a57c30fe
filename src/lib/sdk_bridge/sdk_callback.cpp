/*
 * Turns the native side's JSON messages into calls on the bridge's handler slots. Receive unpacks
 * the envelope and hands type and text to Dowork, which decodes the text as that type requires and
 * picks the slot. The small parsers throw on malformed input and Receive catches it, so decoding
 * has to be finished before a slot is called. Login and logout messages also write the flag that
 * SdkCallback shares by reference with its owner.
 */
#include "lib/sdk_bridge/sdk_callback.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/formats/json.h"

namespace zintra::sdk {

namespace {

// The whole text must be a number: from_chars stops at the "x" of "12x", so end falls short and
// the text is refused, as are "", " 7" and a value beyond int.
int ParseInt(std::string_view text, std::string_view what) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw std::invalid_argument(fmt::format("{} is not a whole number", what));
  return value;
}

// A member as text: a string as it is, a number in decimal.
std::string TextOf(const eng::Json& json, std::string_view key) {
  // Lets a type arrive as 7 or "7": both come out as the text "7" for ParseInt. A missing or null
  // member throws.
  auto value = json.Get(key);
  if (value.IsString()) return value.AsString();
  if (value.IsNull()) throw std::invalid_argument(fmt::format("no member \"{}\"", key));
  return value.Text();
}

bool ParseWord(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true") return true;
  if (text == "false") return false;
  throw std::invalid_argument("not a boolean word");
}

template <typename... A, typename F>
void Call(const F& slot, A&&... args) {
  // Calling an empty std::function throws, so a slot nobody set is skipped here.
  if (slot) slot(std::forward<A>(args)...);
}

}  // namespace

AdParams ParseAdParams(const std::string& text) {
  auto json = eng::Json::Parse(text);
  if (!json.IsObject()) throw std::invalid_argument("the ad message is not an object");
  AdParams ad;
  // The platform is fixed, whatever the message holds. Absent members keep the defaults of
  // AdParams; so do an empty adCode or error, while an empty adSource overwrites and an empty
  // number throws.
  ad.platform = "android";
  if (json.Has("adCode"))
    if (auto code = TextOf(json, "adCode"); !code.empty()) ad.adCode = code;
  if (json.Has("adSource")) ad.adSource = TextOf(json, "adSource");
  if (json.Has("adType")) ad.adType = ParseInt(TextOf(json, "adType"), "adType");
  if (json.Has("adStatus")) ad.adStatus = ParseInt(TextOf(json, "adStatus"), "adStatus");
  if (json.Has("error"))
    if (auto error = TextOf(json, "error"); !error.empty()) ad.error = error;
  return ad;
}

void SdkCallback::Receive(const std::string& data) {
  int type = 0;
  std::string msg;
  try {
    auto json = eng::Json::Parse(data);
    if (!json.IsObject()) throw std::invalid_argument("not an object");
    type = ParseInt(TextOf(json, "type"), "type");
    msg = TextOf(json, "msg");
  } catch (const std::exception& e) {
    eng::LogError("[SdkCallback] a message of {} bytes was dropped: {}", data.size(), e.what());
    return;
  }
  // A separate try, so that the log can name the type. It also catches a std::exception thrown by
  // the handler itself, which then does not travel back to the native side.
  try {
    Dowork(type, msg);
  } catch (const std::exception& e) {
    eng::LogError("[SdkCallback] message type {} ({} bytes) was dropped: {}", type, msg.size(), e.what());
  }
}

void SdkCallback::Dowork(int type, const std::string& msg) {
  eng::LogInfo("[SdkCallback] message type {} ({} bytes)", type, msg.size());
  auto& h = _bridge.handlers;
  switch (static_cast<From>(type)) {
    case From::InitSdkSuccessful:
      return Call(h.OnInitSdkSuccessful);
    case From::InitSdkFail:
      return Call(h.OnInitSdkFail);
    case From::LoginSuccess:
      // The flag changes before the slot runs, so a login handler that calls SdkManager::Pay at
      // once already counts as logged in.
      _isLogin = true;
      return Call(h.OnLoginSuccess, msg);
    case From::LoginFail:
      return Call(h.OnLoginFail);
    case From::Exit:
      return;
    case From::PayResult: {
      auto json = eng::Json::Parse(msg);
      const int code = ParseInt(TextOf(json, "payResult"), "payResult");
      return Call(h.OnPayResult, code, TextOf(json, "productId"), TextOf(json, "orderId"));
    }
    case From::RedeemResult: {
      auto json = eng::Json::Parse(msg);
      auto number = json.Get("propNumber");
      // Unlike payResult, propNumber must be a JSON number, not numeric text. A fraction such as
      // 2.5 differs from its integer form and is refused.
      if (!number.IsNumber() || number.AsDouble() != static_cast<double>(number.AsInt()))
        throw std::invalid_argument("propNumber is not a whole number");
      const std::string list = json.Has("propList") ? TextOf(json, "propList") : std::string();
      return Call(h.OnRedeemResult, static_cast<int>(number.AsInt()), TextOf(json, "propType"),
                  TextOf(json, "msg"), list);
    }
    case From::RewardResult:
      return Call(h.OnRewardVideo, msg);
    case From::ResourceResult:
      return Call(h.OnResourceResult, msg);
    case From::LogOut:
      _isLogin = false;
      return Call(h.OnLoginOut);
    case From::SwitchAccount:
      return Call(h.OnSwitchAccount, msg);
    case From::GameArchive:
      return Call(h.OnGameArchiveResult, msg);
    case From::SelectResult: {
      const auto split = msg.find('_');
      if (split == std::string::npos) throw std::invalid_argument("the blocked-words answer has one part");
      const auto rest = msg.substr(split + 1);
      const bool succeeded = ParseWord(msg.substr(0, split));
      // "true_False_x" gives succeeded true and contains false: rest is "False_x", and what
      // follows its first "_" is ignored. Without a second "_" the whole rest is the word.
      const bool contains = ParseWord(rest.substr(0, rest.find('_')));
      return Call(h.OnBlockedWordsResult, succeeded, contains);
    }
    case From::AdResult: {
      const AdParams ad = ParseAdParams(msg);
      switch (ad.adType) {
        case AdParams::kSplash:
          return Call(h.OnSplashResult, ad);
        case AdParams::kBanner:
          return Call(h.OnBannerResult, ad);
        case AdParams::kInterstitial:
          return Call(h.OnIntersResult, ad);
        case AdParams::kVideo:
          return Call(h.OnVideoResult, ad);
        case AdParams::kNativeBig:
          return Call(h.OnNativeResult, ad);
        case AdParams::kFloatIcon:
          return Call(h.OnFloatIconResult, ad);
        case AdParams::kNativeLucency:
          return Call(h.OnNativeLucencyResult, ad);
        default:
          return;  // a kind the game does not show
      }
    }
    case From::ThirdResult:
      return Call(h.OnThirdPartyResult, msg);
  }
  // Any other type is ignored after its log line.
}

}  // namespace zintra::sdk
