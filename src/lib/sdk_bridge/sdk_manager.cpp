#include "lib/sdk_bridge/sdk_manager.h"

namespace zintra {

namespace {
constexpr int kUpdateApk = 45;  // the publisher protocol's number for the application update
}

void SdkManager::UpdateApk() {
  _sdk->SendMessage(kUpdateApk, "");
}

}  // namespace zintra
