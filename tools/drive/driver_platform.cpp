/*
 * Supplies the hidden window and the scripted devices, and keeps one virtual clock that the device
 * shares and BeginFrame moves on.
 */
#include "drive/driver_platform.h"

#include "app/game_app.h"
#include "engine/device/notifier.h"
#include "engine/device/url_opener.h"

namespace zintra::drive {

eng::WindowOptions DriverPlatform::Window(const AppOptions& options) const {
  return {"Zintra", options.width, options.height, /*hidden=*/true};
}

void DriverPlatform::InstallDevice(const AppOptions& options, const eng::Folders& folders,
                                   eng::Device& device) {
  std::int64_t startMs = options.now ? *options.now * 1000 : eng::SystemClock().UtcNowMs();
  _clock = std::make_shared<eng::VirtualClock>(startMs, eng::LocalZoneOffsetAt(startMs / 1000));
  device.clock = _clock;
  device.alerts = _dialogs;
  device.links = std::make_shared<eng::RecordingUrlOpener>();
  device.notifications = eng::MakeFileNotifier(folders.NotificationsFile(), false);
}

void DriverPlatform::BeginFrame(double realtime) {
  // The realtime is a running total, so only the difference counts: 2.00 after 1.75 advances by
  // 0.25. InstallDevice must have made the clock first.
  _clock->Advance(realtime - _lastFrame);
  _lastFrame = realtime;
}

}  // namespace zintra::drive
