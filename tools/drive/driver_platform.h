// The driver's platform: a window that is never shown (shots read the frame), the loopback sound
// device, a wall clock that moves only with frames and `clock`, dialogs that wait for `dialog`, links
// that are only recorded, and notifications kept in their file.
#pragma once
#include <memory>

#include "app/platform.h"
#include "engine/device/alerts.h"
#include "engine/device/clock.h"

namespace zintra::drive {

class DriverPlatform final : public PlatformBackend {
 public:
  eng::WindowOptions Window(const AppOptions& options) const override;
  bool PresentsFrames() const override { return false; }
  eng::AudioOutput Audio() const override { return eng::AudioOutput::Loopback; }
  void InstallDevice(const AppOptions& options, const eng::Folders& folders, eng::Device& device) override;
  void BeginFrame(double realtime) override;

  eng::VirtualClock& Clock() { return *_clock; }
  eng::ScriptedAlerts& Dialogs() { return *_dialogs; }

 private:
  std::shared_ptr<eng::VirtualClock> _clock;
  std::shared_ptr<eng::ScriptedAlerts> _dialogs = std::make_shared<eng::ScriptedAlerts>();
  double _lastFrame = 0;
};

}  // namespace zintra::drive
