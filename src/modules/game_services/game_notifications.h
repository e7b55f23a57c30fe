// What to remind a player who leaves, and when: the pencils full again, and a sold-out gift slot
// restocked. At most two reminders, none sooner than an hour from leaving, the second at least half
// an hour after the first, and none in the night (22:00 to 08:59 local time moves to the morning).
#pragma once
#include <cstdint>
#include <vector>

#include "lib/core/time_values.h"

namespace zintra {

class UserData;
class UserPref;

enum class NotificationKind : std::int32_t { PencilRefill = 0, GiftRestock = 1 };

struct PlannedNotification {
  std::int64_t fireLocalSeconds;  // local wall-clock seconds since 1970
  NotificationKind kind;
};

struct GameNotificationUtils {
  static constexpr int kMinNotiTimeFromNow = 3600;
  static constexpr int kMinNotiInterval = 1800;

  // Times are local wall-clock seconds: `localOffset` is added to UTC.
  static std::vector<PlannedNotification> Plan(const UserData& data, const UserPref& pref, StandardTime now,
                                               std::int32_t localOffset);
  // Out of the night: up to 08:59 moves to 9 o'clock of the same day, from 22:00 to 9 o'clock of the
  // next; minutes and seconds stay.
  static std::int64_t ConvertToComfortableTime(std::int64_t localSeconds);
};

}  // namespace zintra
