// When the reminders of a player who leaves fire: an hour from leaving at the soonest, half an hour
// apart, never in the night.
#include "modules/game_services/game_notifications.h"

#include <gtest/gtest.h>

#include "engine/io/pref_store.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/user_pref.h"

namespace zintra {
namespace {

// A local day at 00:00, and the hour of a local time on it.
constexpr std::int64_t kDay = 1767225600;  // 2026-01-01 00:00 on the local clock
std::int64_t At(int hour, int minute) {
  return kDay + hour * 3600 + minute * 60;
}

TEST(GameNotifications, TheNightMovesToNineInTheMorning) {
  const struct {
    int h, m;
    std::int64_t expected;
  } cases[] = {{7, 40, At(9, 40)}, {8, 59, At(9, 59)},   {9, 0, At(9, 0)}, {21, 59, At(21, 59)},
               {22, 0, At(33, 0)}, {23, 15, At(33, 15)}, {0, 5, At(9, 5)}};
  for (const auto& c : cases)
    EXPECT_EQ(GameNotificationUtils::ConvertToComfortableTime(At(c.h, c.m)), c.expected) << c.h << ":" << c.m;
}

struct Player {
  std::shared_ptr<UserData> data = UserData::CreateNewbie(StandardTime(0));
  UserPref pref{std::shared_ptr<eng::PrefStore>(eng::MakeMemoryPrefStore()), 1};
  // Local times are UTC here (offset 0); the state's times are StandardTime.
  static StandardTime Local(std::int64_t localSeconds) { return StandardTime::FromUnixSeconds(localSeconds); }
  // Pencils full again at `full`; leaves at `now`.
  // One pencil short of full, the last refilling at `full`.
  void PencilsFullAt(StandardTime full) {
    const int spend = data->PencilState.Count().GetValue() - (PencilState::RefillMax - 1);
    data->PencilState.Spend(Pencil(spend), StandardTime(full.GetValue() - PencilState::RefillTime));
  }
  void GiftRestockAt(StandardTime time) {
    data->Statistics.GiftGave = 1;
    pref.SetGiftSlotState({});  // every slot empty: sold out
    pref.GiftRestockTime.Set(static_cast<std::int32_t>(time.GetValue()));
  }
  std::vector<PlannedNotification> Plan(StandardTime now) {
    return GameNotificationUtils::Plan(*data, pref, now, 0);
  }
};

TEST(GameNotifications, NothingToRemindOfSchedulesNothing) {
  Player p;
  const auto now = Player::Local(At(14, 0));
  EXPECT_TRUE(p.Plan(now).empty()) << "pencils full, no gift given";
  p.pref.SetGiftSlotState({});
  p.pref.GiftRestockTime.Set(static_cast<std::int32_t>(Player::Local(At(15, 0)).GetValue()));
  EXPECT_TRUE(p.Plan(now).empty()) << "a sold-out slot of a player who never gave a gift";
}

TEST(GameNotifications, AnHourFromLeavingAtTheSoonestAndHalfAnHourApart) {
  const auto now = Player::Local(At(14, 0));
  {
    Player p;
    p.PencilsFullAt(Player::Local(At(14, 10)));
    auto plan = p.Plan(now);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].fireLocalSeconds, At(15, 0));
  }
  {
    Player p;
    p.PencilsFullAt(Player::Local(At(23, 30)));
    auto plan = p.Plan(now);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].fireLocalSeconds, At(33, 30)) << "the next morning";
  }
  for (int giftMinute : {10, 0}) {
    Player p;
    const auto refill = Player::Local(At(15, 0));
    p.PencilsFullAt(refill);
    p.GiftRestockAt(Player::Local(At(15, giftMinute)));
    auto plan = p.Plan(now);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].kind, NotificationKind::PencilRefill) << "equal times: the pencils first";
    EXPECT_EQ(plan[0].fireLocalSeconds, At(15, 0));
    EXPECT_EQ(plan[1].kind, NotificationKind::GiftRestock);
    EXPECT_EQ(plan[1].fireLocalSeconds, At(15, 30));
  }
}

}  // namespace
}  // namespace zintra
