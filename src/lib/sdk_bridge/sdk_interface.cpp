/*
 * Packs the game's SDK calls into the text parameters the native side takes, and shields the game
 * from native failures. Commands end in Send and queries call the native object directly; both log
 * whatever it throws and carry on. Pay and UmCustomEvent also check their input before anything is
 * sent, the first reporting through a handler slot and the second by throwing to its caller.
 */
#include "lib/sdk_bridge/sdk_interface.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/formats/json.h"

namespace zintra::sdk {

std::string PayParams::ToJson() const {
  return eng::Json::Object()
      .Set("productId", productId)
      .Set("productName", productName)
      .Set("productDesc", productDesc)
      .Set("price", std::int64_t{price})
      .Set("extension", extension)
      .Set("buyNum", std::int64_t{buyNum})
      .Set("coinNum", std::int64_t{coinNum})
      .Set("serverId", serverId)
      .Set("serverName", serverName)
      .Set("roleId", roleId)
      .Set("roleName", roleName)
      .Set("roleLevel", std::int64_t{roleLevel})
      .Set("vip", vip)
      .Set("orderId", orderId)
      .Dump();
}

void SdkInterface::Send(sdk::Send code, const std::string& parameter) {
  try {
    _native->SendMessage(static_cast<int>(code), parameter);
  } catch (...) {
    eng::LogException("sdk: message " + std::to_string(static_cast<int>(code)), std::current_exception());
  }
}

void SdkInterface::SendPlaced(sdk::Send code, float x, float y, const std::string& data) {
  Send(code, eng::Json::Object().Set("PosX", double{x}).Set("PosY", double{y}).Set("data", data).Dump());
}

void SdkInterface::Pay(const PayParams& params) {
  // Only the first missing field is reported, in the order id, name, description.
  const char* missing = params.productId.empty()     ? "支付失败，产品id为空"
                        : params.productName.empty() ? "支付失败，产品名称为空"
                        : params.productDesc.empty() ? "支付失败，产品描述为空"
                                                     : nullptr;
  if (missing) {
    eng::LogError("[SdkInterface] {}", missing);
    // Runs before Pay returns, so the slot must already be set. Code 1 is what SdkManager::PayCall
    // takes as failure; the order id is empty.
    if (handlers.OnPayResult) handlers.OnPayResult(1, params.productId, "");
    eng::LogError("[SdkInterface] 支付失败，请检查必传参数是否正确");
    return;
  }
  Send(Send::Pay, params.ToJson());
}

void SdkInterface::ShowBanner(const std::string& position, const std::optional<std::string>& data) {
  auto body = eng::Json::Object().Set("postion", position);
  // Absent data goes out as a JSON null, while CallSpecialFinc leaves the member out.
  body.Set("data", data ? eng::Json(*data) : eng::Json());
  Send(Send::ShowBanner, body.Dump());
}

void SdkInterface::UmCustomEvent(const std::string& eventId, const std::string& eventData) {
  auto body = eng::Json::Object().Set("eventId", eventId);
  if (!eventData.empty()) {
    // Parsed so that the data is nested as JSON, not as a quoted string. Empty text sends no
    // "data" member.
    auto parsed = eng::Json::TryParse(eventData);
    if (!parsed) throw std::invalid_argument("sdk: the event data of " + eventId + " is not JSON");
    body.Set("data", std::move(*parsed));
  }
  Send(Send::UmCustomEvent, body.Dump());
}

void SdkInterface::CallSpecialFinc(const std::string& name, const std::optional<std::string>& json) {
  auto body = eng::Json::Object().Set("funname", name);
  // The text is added unparsed, as one JSON string, so unlike in UmCustomEvent it is not checked
  // here.
  if (json) body.Set("data", *json);
  Send(Send::CallSpecialFinc, body.Dump());
}

bool SdkInterface::QueryBool(std::string_view method) {
  try {
    return _native->QueryBool(method);
  } catch (...) {
    eng::LogException("sdk: query " + std::string(method), std::current_exception());
    return false;
  }
}

int SdkInterface::RequestChannelValue() {
  try {
    return _native->QueryInt("requestChannelValue");
  } catch (...) {
    eng::LogException("sdk: query requestChannelValue", std::current_exception());
    // 0 is also DesktopSdk's default channel, so a caller cannot tell a failed query from channel
    // 0.
    return 0;
  }
}

std::string SdkInterface::RequestDeviceID() {
  try {
    return _native->QueryString("requestDeviceID");
  } catch (...) {
    eng::LogException("sdk: query requestDeviceID", std::current_exception());
    return {};
  }
}

std::int64_t SdkInterface::GetNewTime() {
  try {
    return _native->QueryLong("getNewTime");
  } catch (...) {
    eng::LogException("sdk: query getNewTime", std::current_exception());
    return 0;
  }
}

}  // namespace zintra::sdk
