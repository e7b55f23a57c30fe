// The game's side of the publisher SDK, as far as the screens call it. Bound in the project's
// container; screens have it injected.
#pragma once
#include <memory>

#include "lib/sdk_bridge/native_sdk.h"

namespace zintra {

class SdkManager {
 public:
  explicit SdkManager(std::shared_ptr<sdk::NativeSdk> sdk) : _sdk(std::move(sdk)) {}

  // Lets the publisher's SDK update the app; nothing comes back.
  void UpdateApk();

 private:
  std::shared_ptr<sdk::NativeSdk> _sdk;
};

}  // namespace zintra
