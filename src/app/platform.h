// The platform the game runs on. What differs between the windowed desktop (desktop_platform.cpp)
// and the driver (tools/drive), which brings a hidden window, a loopback sound device, a virtual
// clock and scripted dialogs, is a PlatformBackend the program hands to the game: the game never
// asks which one it has. What every platform shares (settings, preferences, the network, the
// publisher SDK) is made here, and what they need once a frame joins the loop.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/scope.h"
#include "engine/device/device.h"
#include "engine/io/folders.h"
#include "engine/io/pref_store.h"
#include "engine/io/settings.h"
#include "engine/net/web_client.h"
#include "engine/render/renderer.h"
#include "engine/scene/loop.h"
#include "lib/sdk_bridge/native_sdk.h"

namespace zintra {

struct AppOptions;

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;
  virtual eng::WindowOptions Window(const AppOptions& options) const = 0;
  // Whether finished frames are shown; a driver's shots read them without showing them.
  virtual bool PresentsFrames() const = 0;
  virtual eng::AudioOutput Audio() const = 0;
  // The device's clock, dialogs, links and notifications.
  virtual void InstallDevice(const AppOptions& options, const eng::Folders& folders, eng::Device& device) = 0;
  // First in every frame, `realtime` seconds after start, before the network's and the SDK's answers.
  virtual void BeginFrame(double realtime) {}
};

// The windowed game's: the system's clock, dialogs, links and notifications.
std::unique_ptr<PlatformBackend> DesktopPlatform();

struct Platform {
  std::unique_ptr<PlatformBackend> backend;
  eng::Settings settings;
  std::unique_ptr<eng::PrefStore> preferences;
  std::shared_ptr<eng::WebClient> web;
  std::shared_ptr<sdk::NativeSdk> sdk;
  std::vector<eng::Scope> hooks;
};

std::unique_ptr<Platform> InstallPlatform(std::unique_ptr<PlatformBackend> backend, const AppOptions& options,
                                          const eng::Folders& folders, eng::Loop& loop);

}  // namespace zintra
