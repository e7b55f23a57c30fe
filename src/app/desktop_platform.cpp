// The windowed game: a window that is shown, the sound card, the system's clock, its dialogs and
// links, and notifications shown by the desktop when it can.
#include "app/game_app.h"
#include "app/platform.h"

namespace zintra {
namespace {

class DesktopBackend final : public PlatformBackend {
 public:
  eng::WindowOptions Window(const AppOptions& options) const override {
    return {"Zintra", options.width, options.height, /*hidden=*/false};
  }
  bool PresentsFrames() const override { return true; }
  eng::AudioOutput Audio() const override { return eng::AudioOutput::Device; }
  void InstallDevice(const AppOptions&, const eng::Folders& folders, eng::Device& device) override {
    device.clock = std::make_shared<eng::SystemClock>();
    device.alerts = eng::MakeSdlAlerts();
    device.links = eng::MakeSdlUrlOpener();
    device.notifications = eng::MakeFileNotifier(folders.NotificationsFile(), true);
  }
};

}  // namespace

std::unique_ptr<PlatformBackend> DesktopPlatform() {
  return std::make_unique<DesktopBackend>();
}

}  // namespace zintra
