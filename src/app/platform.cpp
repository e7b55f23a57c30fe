#include "app/platform.h"

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/random.h"
#include "lib/sdk_bridge/desktop_sdk.h"

namespace zintra {

std::unique_ptr<Platform> InstallPlatform(std::unique_ptr<PlatformBackend> backend, const AppOptions& options,
                                          const eng::Folders& folders, eng::Loop& loop) {
  auto platform = std::make_unique<Platform>();
  platform->backend = std::move(backend);
  platform->settings = eng::Settings::Load(folders.SettingsFile());
  platform->preferences = eng::OpenFilePrefStore(folders.PreferencesFile());
  platform->web = eng::MakeCurlWebClient();
  platform->sdk = std::make_shared<sdk::DesktopSdk>(folders.sdk,
                                                    sdk::DesktopSdkOptions::FromSettings(platform->settings));

  auto& device = eng::TheDevice();
  // Each run starts from the system's language unless told otherwise, so one run's --lang never
  // carries into the next in the same process.
  device.locale.language = options.language.empty() ? eng::SystemLocale().language : options.language;
  if (options.seed) eng::GlobalRandom().Seed(*options.seed);
  device.SetScreenSize(options.width, options.height);
  // The toast service is the framework's; until it is there, the folder is named in the log.
  device.share =
      std::make_shared<eng::FolderShareSheet>(folders.shared, [](const std::filesystem::path& folder) {
        eng::LogInfo("share: the picture is in {}", folder.string());
      });
  platform->backend->InstallDevice(options, folders, device);

  // First in the frame: the wall clock moves, then answers from the network and the SDK arrive.
  auto* p = platform.get();
  platform->hooks.push_back(loop.AddHook(eng::Phase::Input, -50000, [p](const eng::FrameTime& t) {
    p->backend->BeginFrame(t.realtime);
    p->web->Pump();
    p->sdk->Update(t.realtime);
    auto& d = eng::TheDevice();
    d.notifications->Update(d.clock->UtcNowSeconds());
  }));
  return platform;
}

}  // namespace zintra
