// The receiver of the native side's messages: {"type": number or numeric text, "msg": text}. Each is
// decoded, the login flag kept, and the matching handler slot called when set. What is logged of a
// message is its type and length: its text may hold the whole save or the player's account.
#pragma once
#include <string>

#include "lib/sdk_bridge/sdk_interface.h"

namespace zintra::sdk {

class SdkCallback {
 public:
  SdkCallback(SdkInterface& bridge, bool& isLogin) : _bridge(bridge), _isLogin(isLogin) {}
  // A message that cannot be read is logged and dropped; no handler runs.
  void Receive(const std::string& data);
  void Dowork(int type, const std::string& msg);

 private:
  SdkInterface& _bridge;
  bool& _isLogin;
};

// The ad record of a type-14 message; std::invalid_argument when the text is not an object or a
// number in it is not one.
AdParams ParseAdParams(const std::string& text);

}  // namespace zintra::sdk
