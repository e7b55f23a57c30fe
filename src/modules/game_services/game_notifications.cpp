/*
 * Collects the reminders that apply, sorts them by time, then shifts each one in turn past the
 * minimum gap and out of the night.
 */
#include "modules/game_services/game_notifications.h"

#include <algorithm>

#include "modules/game_models/user_data.h"
#include "modules/game_services/user_pref.h"

namespace zintra {

std::int64_t GameNotificationUtils::ConvertToComfortableTime(std::int64_t localSeconds) {
  const std::int64_t day = 86400;
  // The double modulo keeps the hour within 0 to 23 for negative times too.
  const int hour = static_cast<int>(((localSeconds % day) + day) % day / 3600);
  if (hour <= 8) return localSeconds + std::int64_t(9 - hour) * 3600;
  // 33 is 24 + 9: 23:15 gains 10 hours and becomes 09:15 the next day.
  if (hour >= 22) return localSeconds + std::int64_t(33 - hour) * 3600;
  return localSeconds;
}

std::vector<PlannedNotification> GameNotificationUtils::Plan(const UserData& data, const UserPref& pref,
                                                             StandardTime now, std::int32_t localOffset) {
  struct Entry {
    StandardTime time;
    NotificationKind kind;
  };
  std::vector<Entry> entries;
  if (StandardTime full; data.PencilState.TryGetTimeToBeFulfilled(full))
    entries.push_back({full, NotificationKind::PencilRefill});
  const GiftSlotState slots = pref.GetGiftSlotState();
  bool soldOut = false;
  // One empty slot among those the player owns is enough.
  for (int slot = 0; slot < data.GiftSlotCount; ++slot) soldOut |= slots.IsEmpty(slot);
  const StandardTime restock(static_cast<std::uint32_t>(pref.GiftRestockTime.Get()));
  if (data.Statistics.GiftGave != 0 && soldOut && restock > now)
    entries.push_back({restock, NotificationKind::GiftRestock});
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // At equal times the lower kind, the pencil refill, goes first.
    return a.time != b.time ? a.time < b.time : a.kind < b.kind;
  });
  std::vector<PlannedNotification> planned;
  const auto local = [localOffset](StandardTime t) { return t.ToUnixSeconds() + localOffset; };
  std::int64_t earliest = local(now) + kMinNotiTimeFromNow;
  for (const auto& entry : entries) {
    const std::int64_t when = ConvertToComfortableTime(std::max(local(entry.time), earliest));
    planned.push_back({when, entry.kind});
    // Spacing counts from the shifted time. If 23:15 became 09:15, a second reminder due at 23:30
    // moves to 09:45.
    earliest = when + kMinNotiInterval;
  }
  return planned;
}

}  // namespace zintra
