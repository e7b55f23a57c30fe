// The device services in one place. It starts with quiet stand-ins (system clock and locale, links
// and shares recorded, dialogs waiting for an answer, notifications in memory); the program
// registers the real back ends at start, and the driver its virtual ones.
#pragma once
#include <memory>

#include "engine/device/alerts.h"
#include "engine/device/clock.h"
#include "engine/device/haptics.h"
#include "engine/device/locale.h"
#include "engine/device/notifier.h"
#include "engine/device/share_sheet.h"
#include "engine/device/url_opener.h"

namespace eng {

struct SafeArea {
  int x = 0, y = 0, width = 0, height = 0;  // pixels from the top left
};

struct Device {
  std::shared_ptr<Clock> clock;
  DeviceLocale locale;
  int screenWidth = 540, screenHeight = 960;  // the window's drawable pixels; the window keeps them current
  SafeArea safeArea{0, 0, 540, 960};          // all of it on a desktop
  std::shared_ptr<UrlOpener> links;
  std::shared_ptr<Alerts> alerts;
  std::shared_ptr<ShareSheet> share;
  std::shared_ptr<Notifier> notifications;
  Haptics haptics;

  static Device StandIns();
  void SetScreenSize(int width, int height);
};

Device& TheDevice();

}  // namespace eng
