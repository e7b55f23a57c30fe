/*
 * Covers the single parts of a player's data: wallet, pencils, cats, puzzle results, piggy bank,
 * referrals and the premium event. Most of them are stored in narrow integers, so the tests work
 * at the limits, where a value must be clamped, dropped or replaced by a marker. Wallet and pencil
 * mistakes are logged and corrected, while a duplicate cat or an unknown currency throws. Times
 * are passed in as arguments, so no test depends on the clock.
 */
#include <gtest/gtest.h>

#include "log_capture.h"
#include "modules/game_models/user_data.h"

namespace zintra {

TEST(Wallet, ClampsAndLogsInsteadOfWrapping) {
  eng::test::LogCapture log;
  Wallet wallet(65000, 3, 10);
  // 65000 + 535 is exactly 65535, the largest 16-bit value, so nothing is cut off and nothing is
  // logged.
  wallet.PlusGold(Gold(535));
  EXPECT_EQ(wallet.RawGold(), 65535);
  EXPECT_TRUE(log.lines.empty());
  wallet.PlusGold(Gold(600));
  EXPECT_EQ(wallet.RawGold(), 65535);
  wallet.MinusGem(Gem(5));
  EXPECT_EQ(wallet.RawGem(), 0);
  // A negative amount is refused and logged; it does not act as a subtraction.
  wallet.PlusGold(Gold(-5));
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_NE(log.lines[0].find("ushort.MaxValue: Gold"), std::string::npos);
  EXPECT_NE(log.lines[1].find("current value: Gem"), std::string::npos);
  EXPECT_NE(log.lines[2].find("not positive: Gold"), std::string::npos);
  EXPECT_THROW(wallet[CurrencyType::Pencil], std::out_of_range);
}

TEST(PencilState, RefillsInPhaseAndStopsAtTheMaximum) {
  const StandardTime t(100000);
  PencilState three(Pencil(3), t, false);
  // The first refill is due at t and the next ones every 900 seconds. By t + 2000 those at t, t +
  // 900 and t + 1800 have passed, which gives three. The next is due at t + 2700, counted from the
  // old timer and not from the time of the update.
  EXPECT_EQ(three.Update(t.AddSeconds(2000)), Pencil(3));
  EXPECT_EQ(three.Count(), Pencil(6));
  EXPECT_EQ(three.NextFillTime(), t.AddSeconds(2700));
  PencilState seven(Pencil(7), t, false);
  // A refill counts only after its time has passed: at exactly t there is none, one second later
  // there is one. That brings the count to the maximum of 8, and the timer is removed.
  EXPECT_EQ(seven.Update(t), Pencil::Zero);
  EXPECT_EQ(seven.Update(t.AddSeconds(1)), Pencil(1));
  EXPECT_FALSE(seven.NextFillTime());

  eng::test::LogCapture log;
  PencilState two(Pencil(2), t, false);
  // Spending more than there is leaves zero and logs one line.
  two.Spend(Pencil(3), t);
  EXPECT_EQ(two.Count(), Pencil::Zero);
  ASSERT_EQ(log.lines.size(), 1u);
  PencilState ten(Pencil(10), std::nullopt, false);
  // Ten is above the maximum, so no timer was running. Falling to 5 starts one, 900 seconds from
  // the time of spending.
  ten.Spend(Pencil(5), t);
  EXPECT_EQ(ten.NextFillTime(), t.AddSeconds(900));
  // A count the saved 16 bits cannot hold is kept at their maximum, not wrapped to a handful.
  PencilState many(Pencil(70000), std::nullopt, false);
  EXPECT_EQ(many.Flat().pencil, 65535);
  // Loaded: a short count without a timer is full; a full count drops its timer.
  EXPECT_EQ(PencilState::Unflat(5, 0, false).Count(), Pencil(8));
  EXPECT_FALSE(PencilState::Unflat(20, 1234, false).NextFillTime());
}

TEST(CatRepo, FloorsAndOwnership) {
  auto repo = CatRepo::CreateNewbie(StandardTime(10));
  CatRepoUtils::AddNewlyMovedIn(repo, CatType::Rock, StandardTime(20));
  CatRepoUtils::AddNewlyMovedIn(repo, CatType::Nerd, StandardTime(30));
  EXPECT_EQ(repo.IndexOf(CatType::Nerd), 2);
  EXPECT_EQ(repo.IndexOf(CatType::Boss), -1);
  EXPECT_THROW(repo.Add(CatModel::CreateNewlyMovedIn(CatType::Rock, StandardTime(1))), std::invalid_argument);
  // Removing a cat moves the later ones down, so a stored index is stale after a removal.
  repo.Remove(CatType::Rock);
  EXPECT_EQ(repo.IndexOf(CatType::Nerd), 1);
  EXPECT_EQ((TreasureInven{false, 3}.SumPiecesForCompletedTreasures()), 50);
}

TEST(NonogramResults, StarsCountsAndTheThemeCountWhenItCompletes) {
  NonogramResultRepo repo({}, NonogramDifficulty::Normal);
  EXPECT_EQ(repo.CountCompletedTheme(), 0);
  repo.SetCompleted(0, 2);
  repo.SetCompleted(11, 3);
  // Each level takes two bits of the theme's word: 2 stars for level 0 in the lowest bits, 3 stars
  // for level 11 at bit 22.
  EXPECT_EQ(repo[0].Word, 2u + (3u << 22));
  // Fill the theme in any order: it counts once every level has stars, as a recount would.
  for (int level = 1; level < 11; ++level) {
    repo.SetCompleted(NonogramLevelIndex(level), 1);
    // Levels 0 and 11 already have stars, so the theme completes when level 10 is filled, not at
    // its last level.
    EXPECT_EQ(repo.CountCompletedTheme(), level == 10 ? 1 : 0);
  }
  // Playing a level of a finished theme again must not count the theme a second time, and neither
  // must writing back the same word below.
  repo.SetCompleted(11, 2);
  EXPECT_EQ(repo.CountCompletedTheme(), 1);
  EXPECT_EQ(repo.CountCompletedLevel(), 12);
  repo.ForceSetThemeResult(0, repo[0].Word);
  EXPECT_EQ(repo.CountCompletedTheme(), 1);
  EXPECT_EQ(repo.CalculateLevelToPlay(), 12);
  EXPECT_EQ(repo.Flat().size(), 1u);

  const auto first = NonogramRewardAnalyzer::AnalyzeRewardForStarCount(NonogramDifficulty::Normal, 0, 3);
  EXPECT_EQ(first.AdditionalReward, Gold(5));
  const auto replay = NonogramRewardAnalyzer::AnalyzeRewardForStarCount(NonogramDifficulty::Normal, 2, 1);
  // A replay with fewer stars gives Gold(-1), so callers must not treat the result as an amount to
  // add without checking it.
  EXPECT_EQ(replay.AdditionalReward, Gold(-1));
  EXPECT_EQ(
      NonogramRewardAnalyzer::AnalyzeRewardForStarCount(NonogramDifficulty::Hard, 0, 1).AdditionalReward,
      Gold(10));
}

TEST(SmallParts, PiggyBankReferralsAndPremiumEvent) {
  PiggyBankModel piggy{99, 0};
  // Progress stops at 100 although 99 + 2 is 101. Reaching it sets the end of the sale seven days
  // after the given date.
  piggy.Advance(2, GameDateV2(100));
  EXPECT_EQ(piggy.Progress, 100);
  EXPECT_EQ(piggy.SaleEndDate, 107);
  // Progress is the low byte and the date sits above it: 2587 * 256 + 50 = 662322.
  const auto loaded = PiggyBankModel::Unflat(662322);
  EXPECT_EQ(loaded.Progress, 50);
  EXPECT_EQ(loaded.SaleEndDate, 2587);

  ReferralModel referral;
  for (SaveId id = 1; id <= 5; ++id) referral.Add(id);
  EXPECT_TRUE(referral.IsFull());
  // A full list is saved as the single Invalid id, and the five real ids are dropped. On loading,
  // Invalid means full only when it stands alone; with another id next to it, both count as
  // entries.
  EXPECT_EQ(referral.Flat(), std::vector<std::uint32_t>{SaveIdUtils::Invalid});
  EXPECT_TRUE(ReferralModel::Create({SaveIdUtils::Invalid}).IsFull());
  EXPECT_EQ(ReferralModel::Create({SaveIdUtils::Invalid, 7}).Count(), 2);

  PremiumCatEventModel event;
  event.StartEngage(CatType::Holiday);
  // Four steps lead to StageLast. The fifth ends the event and sets the cat back to Normal, which
  // here means that no event is running.
  for (int i = 0; i < 4; ++i) event.AdvanceStageOrFinishEvent();
  EXPECT_EQ(event.CurrentStage, PremiumCatTaskStage::StageLast);
  event.AdvanceStageOrFinishEvent();
  EXPECT_EQ(event.EngagingCat, CatType::Normal);
}

}  // namespace zintra
