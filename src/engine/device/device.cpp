/*
 * Assembles the default device services and holds the process's single Device and single AppFocus,
 * each made on first use and handed out by reference, so a change made through one caller is seen
 * by all.
 */
#include "engine/device/device.h"
#include "engine/device/app_focus.h"

namespace eng {

Device Device::StandIns() {
  Device device;
  device.clock = std::make_shared<SystemClock>();
  device.locale = SystemLocale();
  device.links = std::make_shared<RecordingUrlOpener>();
  device.alerts = std::make_shared<ScriptedAlerts>();
  device.share = std::make_shared<RecordingShareSheet>();
  device.notifications = MakeFileNotifier({}, false);
  return device;
}

void Device::SetScreenSize(int width, int height) {
  screenWidth = width;
  screenHeight = height;
  // Overwrites any earlier safe area, so a narrower one has to be set after this call.
  safeArea = {0, 0, width, height};
}

Device& TheDevice() {
  static Device device = Device::StandIns();
  return device;
}

}  // namespace eng

namespace eng {

AppFocus& TheAppFocus() {
  static AppFocus focus;
  return focus;
}

}  // namespace eng
