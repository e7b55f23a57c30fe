// Stand-in for the SDK manager's update: the update message of the publisher's protocol, sent as it is.
#include "app/game_app.h"
#include "app/project_services.h"
#include "engine/core/log.h"
#include "lib/sdk_bridge/sdk_manager.h"

namespace zintra {

void SdkManager::UpdateApk() {
  auto* app = Bound().app;
  if (!app || !app->GetPlatform().sdk) {
    eng::LogWarning("[SdkManager] no publisher SDK to update the app");
    return;
  }
  app->GetPlatform().sdk->SendMessage(45, "");
}

}  // namespace zintra
