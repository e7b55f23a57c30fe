/*
 * Runs game transactions against a newbie's data: commands are gathered in an open transaction,
 * applied to the data and announced to subscribers, with the transaction itself announced last.
 * The core and the notifier are also tried alone, with a failing applier and a throwing
 * subscriber. Later cases cover counters that lag behind the wallet and a daemon that keeps the
 * play days. A transaction must be ended before the next can begin.
 */
#include <gtest/gtest.h>

#include "log_capture.h"
#include "modules/game_services/daemons.h"
#include "modules/game_services/display_values.h"
#include "modules/game_services/transactor.h"

namespace zintra {

namespace {

// Members are built in the order they are declared, so data must stand before pref, which reads
// its SaveId, and transactor after the parts it is handed. The newbie starts with 15 pencils and
// no gold, which the expected totals count on.
struct Fixture {
  std::shared_ptr<SaveFlag> flag = std::make_shared<SaveFlag>();
  std::shared_ptr<SessionStore> session = std::make_shared<SessionStore>();
  std::shared_ptr<UserData> data = UserData::CreateNewbie(StandardTime(1000));
  std::shared_ptr<eng::PrefStore> store = eng::MakeMemoryPrefStore();
  std::shared_ptr<UserPref> pref = std::make_shared<UserPref>(store, data->SaveId);
  std::shared_ptr<TransactionNotifier> notifier = std::make_shared<TransactionNotifier>();
  Transactor transactor{flag, session, data, pref, notifier, nullptr};
};

// Fails for GoldMinus alone and lets other commands pass without effect, so a test chooses by its
// command whether the applier throws.
struct Throwing final : ICommandApplier {
  void Apply(const Command& c) override {
    if (c.Type == CommandType::GoldMinus) throw std::runtime_error("boom");
  }
};

}  // namespace

TEST(Transactor, AppliesEveryCommandThenAnnouncesEachAndTheTransaction) {
  Fixture f;
  std::vector<std::string> heard;
  int key = 0;
  for (auto type : {CommandType::PencilPlus, CommandType::GoldPlus})
    f.notifier->SubscribeCommand(&key, type, [&](const Command& c) {
      // Records the gold at the moment of the call. It reads 5 even in the PencilPlus entry, so
      // both commands are applied before the first is announced.
      heard.push_back(std::string(CommandTypeUtils::ToStringFast(c.Type)) + " gold=" +
                      std::to_string(f.data->Wallet.RawGold()) + (f.transactor.IsRunning() ? " open" : ""));
    });
  f.notifier->SubscribeTransaction(&key, TransactionType::AdRewardPencilAndGold,
                                   [&](TransactionType) { heard.push_back("transaction"); });
  EXPECT_TRUE(f.transactor.ExecuteAdRewardPencilAndGold(Pencil(3), Gold(5)));
  EXPECT_EQ(heard,
            (std::vector<std::string>{"PencilPlus gold=5 open", "GoldPlus gold=5 open", "transaction"}));
  EXPECT_EQ(f.data->PencilState.Count(), Pencil(18));
  EXPECT_EQ(f.data->Statistics.GoldEarn, Gold(5));
  EXPECT_TRUE(f.flag->IsDirty);
}

TEST(Transactor, OneTransactionAtATime) {
  Fixture f;
  eng::test::LogCapture log;
  ASSERT_TRUE(f.transactor.BeginMissionComplete(MissionKey(CatType::Normal, 0)));
  // Both values start as something a refused call must not leave behind: it still resets them to
  // false and zero.
  bool matched = true;
  Gem reward(9);
  EXPECT_FALSE(f.transactor.ExecuteGiftGive(1, 0, StandardTime(1), CatType::Rock, true, matched, reward));
  EXPECT_FALSE(matched);
  EXPECT_EQ(reward, Gem::Zero);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_NE(log.lines.back().find("MissionComplete"), std::string::npos);
  Command pencils;
  EXPECT_TRUE(f.transactor.TryGetCommand(CommandType::PencilPlus, pencils));
  EXPECT_FALSE(
      f.transactor.TryGetCommand(CommandType::CatAdvanceRelationship, pencils));  // Normal's first step
  f.transactor.End();
  EXPECT_EQ(f.data->MissionResult.CountOf(CatType::Normal), 1);
  EXPECT_TRUE(f.transactor.ExecuteNonogramUseHintItem());
}

TEST(TransactorCore, AFailingApplierClosesTheTransactionAndAStrayCommandIsDropped) {
  auto notifier = std::make_shared<TransactionNotifier>();
  TransactorCore core(std::make_shared<Throwing>(), notifier);
  int announced = 0;
  int key = 0;
  notifier->SubscribeTransaction(&key, TransactionType::DebugMoneyMinus,
                                 [&](TransactionType) { ++announced; });
  eng::test::LogCapture log;
  core.AddCommand(GoldPlusCommand(Gold(1)));  // no transaction open: dropped, not kept for the next one
  ASSERT_TRUE(core.Begin(TransactionType::DebugMoneyMinus));
  Command found;
  EXPECT_FALSE(core.TryGetCommand(CommandType::GoldPlus, found));
  core.AddCommand(GoldMinusCommand(Gold(1)));
  // The applier's exception stays inside the core: the transaction is closed and its subscribers
  // hear nothing.
  core.End();
  EXPECT_FALSE(core.IsRunning());
  EXPECT_EQ(announced, 0);
  // The failed GoldMinus is not carried over. Were it still queued, it would throw again and the
  // count would stay at 0.
  EXPECT_TRUE(core.Begin(TransactionType::DebugMoneyMinus));
  core.End();
  EXPECT_EQ(announced, 1);
  EXPECT_GE(log.lines.size(), 2u);
}

TEST(TransactionNotifier, SnapshotsAndThrowingSubscribers) {
  TransactionNotifier notifier;
  int a = 0, b = 0, c = 0;
  int calls = 0, bCalls = 0;
  notifier.SubscribeCommand(&a, CommandType::GoldPlus, [&](const Command&) {
    ++calls;
    notifier.UnsubscribeCommand(&b, CommandType::GoldPlus);
    // The throw must not stop the round: the first one counts a once and c twice, which makes 3.
    throw std::runtime_error("a subscriber fails");
  });
  notifier.SubscribeCommand(&b, CommandType::GoldPlus, [&](const Command&) { ++bCalls; });
  notifier.SubscribeCommand(&c, CommandType::GoldPlus, [&](const Command&) { ++calls; });
  notifier.SubscribeCommand(&c, CommandType::GoldPlus, [&](const Command&) { ++calls; });
  eng::test::LogCapture log;
  notifier.InvokeCommand(GoldPlusCommand(Gold(1)));
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(bCalls, 1);  // removed during the notification, still called in it
  notifier.InvokeCommand(GoldPlusCommand(Gold(1)));
  EXPECT_EQ(bCalls, 1);
  // One unsubscribe removes a single handler of the key, so c keeps one of its two and the last
  // round adds 2: one from a and one from c.
  EXPECT_TRUE(notifier.UnsubscribeCommand(&c, CommandType::GoldPlus));
  notifier.InvokeCommand(GoldPlusCommand(Gold(1)));
  EXPECT_EQ(calls, 3 + 3 + 2);
  EXPECT_FALSE(notifier.UnsubscribeCommand(&a, CommandType::GemPlus));
}

TEST(CommandApplier, LevelsThemesAndRelationships) {
  Fixture f;
  // The last missing level of a theme sets its reward once; a replay does not set it again.
  for (int level = 0; level < 12; ++level) {
    int old = 0;
    ASSERT_TRUE(f.transactor.BeginNonogramWin(NonogramLevelKey::Normal(level), 2, 30, old));
    f.transactor.End();
  }
  EXPECT_TRUE(f.data->NonogramThemeRewards.Contains({NonogramDifficulty::Normal, 0}));
  EXPECT_EQ(f.data->NonogramProgress.NormalLevel, 12);
  EXPECT_EQ(f.data->Wallet.RawGold(), 12 * 4);
  // The transaction type only carries a command added by hand. It clears the pending reward, so a
  // second setting by the replay would show.
  f.transactor.Begin(TransactionType::DebugAddCat);
  f.transactor.AddCommand(NonogramThemeRewardUnsetCommand{{NonogramDifficulty::Normal, 0}});
  f.transactor.End();
  int old = 0;
  f.transactor.BeginNonogramWin(NonogramLevelKey::Normal(3), 3, 30, old);
  f.transactor.End();
  EXPECT_EQ(old, 2);
  EXPECT_FALSE(f.data->NonogramThemeRewards.Any());
  // The twelve first wins pay 4 gold each, 48 in all. Raising level 3 from 2 to 3 pays 1 more, not
  // another 4.
  EXPECT_EQ(f.data->Wallet.RawGold(), 12 * 4 + 1);

  eng::test::LogCapture log;
  f.transactor.ExecuteDebugAddCat(CatType::Rock);
  f.transactor.ExecuteCatRelationshipToMax(CatType::Rock);
  EXPECT_EQ(f.data->CatRepo[CatType::Rock].Relationship, Relationship::Last);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(DisplayValues, ShownNumbersMoveOnlyWhenTold) {
  Fixture f;
  // Each aliasing pointer points at a part of data but shares ownership of the whole, so the parts
  // cannot go away while the counters read them.
  DisplayValues shown(std::shared_ptr<const Wallet>(f.data, &f.data->Wallet),
                      std::shared_ptr<const PencilState>(f.data, &f.data->PencilState));
  std::vector<std::pair<int, int>> events;
  auto subscription =
      shown.Gold.OnChanged.Connect([&](int value, int change) { events.emplace_back(value, change); });
  f.transactor.ExecuteDebugMoneyPlus(CurrencyType::Gold);
  EXPECT_EQ(shown.Gold.Value(), 0);  // the wallet moved; the counter waits for its effect
  shown.IncreaseGold();
  shown.SyncGold(false);
  shown.SyncGold(false);  // already shown: no event
  // The wallet holds 100 after the debug money. IncreaseGold moves the counter from 0 to 1, and
  // the first sync jumps the remaining 99.
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{1, 1}, {100, 99}}));
  EXPECT_EQ(shown[CurrencyType::Pencil].Value(), 15);
}

TEST(Daemons, ThePlayDateFollowsTheCalendar) {
  Fixture f;
  auto transactor = std::make_shared<Transactor>(f.flag, f.session, f.data, f.pref, f.notifier, nullptr);
  DateChangeUpdateDaemon daemon(f.data, transactor);
  f.data->Statistics.LastPlayDate = {4, 2, 28};
  f.data->Statistics.ConsecutivePlayDays = 3;
  // February of year 4 has a 29th, so this is the very next day and the run grows from 3 to 4.
  daemon.CheckDay({4, 2, 29});
  EXPECT_EQ(f.data->Statistics.ConsecutivePlayDays, 4);
  // The 1st and 2nd of March are missed, so the run starts again at 1.
  daemon.CheckDay({4, 3, 3});
  EXPECT_EQ(f.data->Statistics.ConsecutivePlayDays, 1);
  EXPECT_EQ(f.data->Statistics.LastPlayDate, (GameDate{4, 3, 3}));
  daemon.CheckDay({4, 3, 1});  // the clock was set back: nothing changes
  EXPECT_EQ(f.data->Statistics.LastPlayDate, (GameDate{4, 3, 3}));
}

// A completed theme's reward: its 3 gold once, through a transaction the gold widget hears; a second
// claim of the same theme (a double tap, a stale badge) pays nothing.
TEST(Transactor, ThemeRewardPaysOnceAndOnlyWhilePending) {
  Fixture f;
  // Both keys share index 4 and differ in difficulty alone, so a claim that matched by index would
  // also clear the other.
  const NonogramThemeRewardKey theme{NonogramDifficulty::Hard, 4}, other{NonogramDifficulty::Normal, 4};
  f.data->NonogramThemeRewards.Set(theme);
  f.data->NonogramThemeRewards.Set(other);
  int heard = 0, key = 0;
  f.notifier->SubscribeCommand(&key, CommandType::GoldPlus, [&](const Command&) { ++heard; });
  const Gold before = f.data->Wallet.GetGold();
  EXPECT_TRUE(f.transactor.ExecuteNonogramThemeRewardClaim(theme));
  EXPECT_FALSE(f.transactor.ExecuteNonogramThemeRewardClaim(theme));
  EXPECT_EQ(f.data->Wallet.GetGold().GetValue(), before.GetValue() + 3);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(f.data->NonogramThemeRewards.Contains(theme));
  EXPECT_TRUE(f.data->NonogramThemeRewards.Contains(other)) << "another theme's reward still waits";
  EXPECT_TRUE(f.flag->IsDirty);
}

}  // namespace zintra
