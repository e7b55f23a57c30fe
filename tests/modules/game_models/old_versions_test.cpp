// Every schema version the game ever wrote reads into the same player, with what the version lacks
// filled in as a new player's.
#include <gtest/gtest.h>

#include "log_capture.h"
#include "modules/game_models/user_data.h"
#include "save_documents.h"

namespace zintra {

TEST(OldVersions, EveryVersionReadsIntoTheSamePlayer) {
  for (int v = 1; v <= 15; ++v) {
    // Each failure names its version, since all versions run through the same lines.
    SCOPED_TRACE("version " + std::to_string(v));
    const std::string bytes = testdocs::ForVersion(v);
    // The last byte of a save is its schema version, and it decides how the bytes before it are
    // read.
    ASSERT_EQ(bytes.back(), char(v));
    const auto d = UserData::Create(bytes);
    EXPECT_EQ(d->SaveId, 77u);
    EXPECT_EQ(d->SaveTimestamp, StandardTime(9000));
    EXPECT_EQ(d->PlayTimeOnStartup, 50);
    EXPECT_EQ(d->Wallet.RawGold(), 120);
    EXPECT_EQ(d->PencilState.Count(), Pencil(5));
    EXPECT_EQ(d->PencilState.NextFillTime(), StandardTime(5000));
    ASSERT_EQ(d->CatRepo.Count(), 2);
    const auto& normal = d->CatRepo[CatType::Normal];
    EXPECT_EQ(normal.Relationship, Relationship::Second);
    EXPECT_EQ(normal.Interiors.GetMask().Flat(), 0b101u);
    // Up to version 12 treasures load as locked and empty; from 13 on the saved count is used.
    EXPECT_EQ(normal.Treasures.Locked, v <= 12);
    EXPECT_EQ(normal.Treasures.Count, v <= 12 ? 0 : 1);
    EXPECT_EQ(normal.FriendMedalDate.has_value(), v >= 14);
    // Three, two and one completed missions are expected for every version, including those that
    // stored progress in an older form. Normal's mission 3 is in progress because 0 to 2 are done.
    EXPECT_EQ(d->MissionResult.CountOf(CatType::Normal), 3);
    EXPECT_EQ(d->MissionResult.CountOf(CatType::Rock), 2);
    EXPECT_EQ(d->MissionResult.CountOf(CatType::Nerd), 1);
    EXPECT_TRUE(d->MainMissionProgress.IsInProgress(MissionKey(CatType::Normal, 3)));
    EXPECT_EQ(d->SideMissionProgress.InProgress(), v >= 12);
    EXPECT_EQ(d->ChoreSchedule.StartTime, StandardTime(4242));
    EXPECT_EQ(d->NonogramNormalModeResultRepo.CountCompletedLevel(), 3);
    // Hard mode results exist from version 6, so older saves start Hard at zero stars and level 0.
    EXPECT_EQ(d->NonogramHardModeResultRepo.CountTotalStars(), v >= 6 ? 3 : 0);
    EXPECT_EQ(d->NonogramProgress.NormalLevel, 3);
    EXPECT_EQ(d->NonogramProgress.HardLevel, v >= 6 ? 1 : 0);
    EXPECT_EQ(d->NonogramThemeRewards.Count(), 2);
    EXPECT_TRUE(d->NonogramThemeRewards.Contains({NonogramDifficulty::Hard, 4}));
    // Bit 0 is the skin a new player owns. Before version 10 only that bit is set; later saves add
    // bit 2.
    EXPECT_EQ(d->TowerSkinInven.Flat(), v >= 10 ? 0b101u : 1u);
    EXPECT_EQ(d->NonogramSkinInven.Flat(), v >= 6 ? 0b11u : 1u);
    EXPECT_EQ(d->AchievementRepo.GetStage(4), v >= 2 ? AchievementStage::Stage3 : AchievementStage::Stage0);
    // 255 stands for no cat in progress, because 0 is a real cat.
    EXPECT_EQ(d->TotemState.CatInProgress, v >= 5 ? 3 : 255);
    EXPECT_EQ(d->GiftSlotCount, v >= 13 ? 3 : 2);
    EXPECT_EQ(d->GiftUncoverRegistry[4], v >= 13 ? 2 : 0);
    EXPECT_EQ(d->TreasureProgressRepo.InProgress(CatType::Rock), v >= 13);
    EXPECT_EQ(d->PremiumCatEvent.EngagingCat, CatType::Normal);  // no event survives a reload
    // A date has no zero to fall back on, so version 1 gets the VeryBeginning constant.
    EXPECT_EQ(d->Statistics.LastPlayDate, v >= 2 ? (GameDate{4, 3, 1}) : GameDate::VeryBeginning);
    EXPECT_EQ(d->Statistics.GoldEarn, Gold(v >= 2 ? 500 : 0));
    EXPECT_EQ(d->Statistics.GiftGave, v >= 13 ? 2 : 0);
    EXPECT_EQ(d->Statistics.RewardedAdWatch, v >= 15 ? 6 : 0);
    EXPECT_EQ(d->FlagList.Flags, 9);
    EXPECT_EQ(d->Referral.Count(), v >= 12 ? 2 : 0);
    // Before version 15 the progress loads as 255, which lies outside the normal range of 0 to
    // 100.
    EXPECT_EQ(d->PiggyBank.Progress, v >= 15 ? 50 : 255);
    EXPECT_EQ(d->IAPHistory.Count(), 1);
    // The next save writes the current version, and it reads back the same.
    const auto again = UserData::Create(d->Flat());
    EXPECT_EQ(again->CatRepo.Count(), 2);
    EXPECT_EQ(again->MissionResult.CountOf(CatType::Rock), 2);
  }
}

TEST(OldVersions, SixAndSevenShareATableButNotTheLevelRepair) {
  // The same bytes read as 6 and as 7 give the same values; only 6 repaired a stale next level.
  std::string six = testdocs::ForVersion(6);
  std::string seven = six;
  // Changing just the last byte turns the same document into version 7. The two results can be
  // equal because the next level in this document needs no repair.
  seven.back() = 7;
  EXPECT_EQ(UserData::Create(six)->NonogramProgress.NormalLevel,
            UserData::Create(seven)->NonogramProgress.NormalLevel);
}

TEST(OldVersions, LegacyMissionLine) {
  // The old format stored the index of the last completed mission, and that mission is included: 5
  // means six missions, here 3 + 2 + 1. The line moves between cats, since Rock appears before
  // Normal's five are done.
  const auto some = MissionResultRepo::FromLegacyCompletedIndex(5);
  EXPECT_EQ(some.CountOf(CatType::Normal), 3);
  EXPECT_EQ(some.CountOf(CatType::Rock), 2);
  EXPECT_EQ(some.CountOf(CatType::Nerd), 1);
  // -1 means that nothing has been completed yet.
  EXPECT_EQ(MissionResultRepo::FromLegacyCompletedIndex(-1).TotalCompletedMissionCount(), 0);
  // 40 is the last index on the line and stands for all 41 missions.
  const auto all = MissionResultRepo::FromLegacyCompletedIndex(40);
  EXPECT_EQ(all.CountOf(CatType::Normal), 5);
  EXPECT_EQ(all.CountOf(CatType::Wizard), 4);
  eng::test::LogCapture log;
  bool valid = true;
  // For an index past the end the helper clears valid and logs one line. Building a whole result
  // from the same index throws instead.
  MigrationUtils::LegacyIndexToMissionKey(41, valid);
  EXPECT_FALSE(valid);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_THROW(MissionResultRepo::FromLegacyCompletedIndex(41), std::out_of_range);
}

// A save naming a cat this game does not know keeps the rest of the player, and says so once.
TEST(OldVersions, ACatTheGameDoesNotKnowIsLeftOutAndTheRestLoads) {
  // The capture has to exist before Create runs, or the logged line would be missed.
  eng::test::LogCapture log;
  const std::string bytes = testdocs::Build<15, fb::UserDataLatest, fb::UserDataLatestBuilder>(3, 30);
  const auto d = UserData::Create(bytes);
  // Stops here on a null result, because the lines below dereference it.
  ASSERT_TRUE(d);
  EXPECT_EQ(d->CatRepo.Count(), 3);
  EXPECT_EQ(d->Wallet.RawGold(), 120);
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace zintra
