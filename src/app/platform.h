// The platform back ends the game runs on: the real ones in the windowed game, virtual and scripted
// ones in the driver (its clock moves only with frames and `clock`, dialogs wait for an answer, links
// are only recorded). What they need once a frame joins the loop here.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/scope.h"
#include "engine/device/alerts.h"
#include "engine/device/clock.h"
#include "engine/io/folders.h"
#include "engine/io/pref_store.h"
#include "engine/io/settings.h"
#include "engine/net/web_client.h"
#include "engine/scene/loop.h"
#include "lib/sdk_bridge/native_sdk.h"

namespace zintra {

struct AppOptions;

struct Platform {
  eng::Settings settings;
  std::unique_ptr<eng::PrefStore> preferences;
  std::shared_ptr<eng::WebClient> web;
  std::shared_ptr<sdk::NativeSdk> sdk;
  std::shared_ptr<eng::VirtualClock> virtualClock;  // the driver's; empty in the windowed game
  std::shared_ptr<eng::ScriptedAlerts> dialogs;     // the driver's; empty in the windowed game
  std::vector<eng::Scope> hooks;
};

std::unique_ptr<Platform> InstallPlatform(const AppOptions& options, const eng::Folders& folders,
                                          eng::Loop& loop);

}  // namespace zintra
