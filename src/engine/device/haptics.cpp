/*
 * Turns each haptic call into one log line, naming the style or type through a table indexed by
 * the enum's value.
 */
#include "engine/device/haptics.h"

#include "engine/core/log.h"

namespace eng {

void Haptics::Impact(HapticImpact style) {
  // Must keep the enum's order and length: Heavy is 2 and picks "heavy", and a style without a
  // name would index past the end.
  static constexpr const char* kNames[] = {"light", "medium", "heavy", "rigid", "soft"};
  LogInfo("haptics: impact {}", kNames[static_cast<int>(style)]);
}

void Haptics::Notification(HapticNotification type) {
  static constexpr const char* kNames[] = {"success", "warning", "failure"};
  LogInfo("haptics: notification {}", kNames[static_cast<int>(type)]);
}

void Haptics::Selection() {
  LogInfo("haptics: selection");
}

}  // namespace eng
