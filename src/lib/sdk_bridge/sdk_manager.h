// The game's side of the publisher SDK, as far as the screens call it.
#pragma once

namespace zintra {

struct SdkManager {
  // Lets the publisher's SDK update the app; nothing comes back.
  static void UpdateApk();
};

}  // namespace zintra
