/*
 * Checks that player state survives being written with Flat() and read with UserData::Create(),
 * and that Create() throws on bytes it cannot read. Two tests start from a new player and compare
 * fields after the round trip; the last starts from the test documents of all fifteen versions and
 * damages them.
 */
#include <gtest/gtest.h>

#include <random>

#include "modules/game_models/user_data.h"
#include "save_documents.h"

namespace zintra {

TEST(UserData, ANewPlayerRoundTrips) {
  const auto newbie = UserData::CreateNewbie(StandardTime(100000));
  const std::string bytes = newbie->Flat();
  // The schema version is the last byte of a document.
  EXPECT_EQ(bytes.back(), 15);
  const auto read = UserData::Create(bytes);
  EXPECT_EQ(read->SaveId, newbie->SaveId);
  EXPECT_EQ(read->Wallet.HintItem(), 10);
  EXPECT_EQ(read->PencilState.Count(), Pencil(15));
  ASSERT_EQ(read->CatRepo.Count(), 1);
  EXPECT_EQ(read->CatRepo[0].Type, CatType::Normal);
  EXPECT_TRUE(read->CatRepo[0].Treasures.Locked);
  EXPECT_EQ(read->ChoreSchedule.StartTime, StandardTime::FarFuture);
  EXPECT_EQ(read->NonogramProgress.EasySwitchOffLevel, 65535);
  EXPECT_EQ(read->TowerSkinInven.Flat(), 1u);
  EXPECT_EQ(read->GiftSlotCount, 2);
  EXPECT_EQ(read->FlagList.Flags, 1);
  EXPECT_EQ(read->PiggyBank.Progress, 255);
  EXPECT_EQ(read->GetTowerLevel(), 1);
  EXPECT_FALSE(read->Referral.IsFull());
}

TEST(UserData, LoadRepairs) {
  // Only achievement 1 has three stages here, so on load its Stage3 becomes AllCompleted, while
  // achievement 2 keeps Stage3.
  struct Stages : IAchievementStages {
    bool HasThreeStages(AchievementKey key) const override { return key == 1; }
  } stages;
  auto d = UserData::CreateNewbie(StandardTime(1));
  d->NonogramNormalModeResultRepo.SetCompleted(3, 1);
  d->NonogramNormalModeResultRepo.SetCompleted(4, 1);
  // Levels 3 and 4 are completed but the progress still says 3; loading moves it past both, to 5.
  d->NonogramProgress.NormalLevel = 3;
  d->AchievementRepo[1].CurrentStage = AchievementStage::Stage3;
  d->AchievementRepo[2].CurrentStage = AchievementStage::Stage3;
  d->PremiumCatEvent.StartEngage(CatType::Holiday);
  d->FlagList.Set(FlagKey::RemovedBannerAndInterstitialAds);
  const auto read = UserData::Create(d->Flat(), &stages);
  EXPECT_EQ(read->NonogramProgress.NormalLevel, 5);
  EXPECT_EQ(read->AchievementRepo.GetStage(1), AchievementStage::AllCompleted);
  EXPECT_EQ(read->AchievementRepo.GetStage(2), AchievementStage::Stage3);
  EXPECT_EQ(read->PremiumCatEvent.EngagingCat, CatType::Normal);
  EXPECT_TRUE(read->TowerSkinInven.Has(2));
}

TEST(UserData, BadBytesAreRefusedNeverCrash) {
  const std::string good = testdocs::ForVersion(15);
  std::string wrongVersion = good;
  wrongVersion.back() = 16;
  std::string zeroVersion = good;
  zeroVersion.back() = 0;
  std::string pastEnd = good;
  // A document starts with the little-endian offset of its root table, so this changes where the
  // root is looked for.
  pastEnd[0] = char(0xF0);
  const std::string cases[] = {"",
                               "\x0f",
                               good.substr(0, good.size() / 2) + "\x0f",
                               wrongVersion,
                               zeroVersion,
                               pastEnd,
                               std::string(64, '\x0f')};
  for (const auto& bytes : cases) EXPECT_ANY_THROW(UserData::Create(bytes)) << bytes.size();
  // Every flipped bit of every version either reads or throws; none reads outside the buffer.
  std::mt19937 random(7);
  for (int v = 1; v <= 15; ++v) {
    const std::string doc = testdocs::ForVersion(v);
    for (int i = 0; i < 300; ++i) {
      std::string bad = doc;
      // The modulus leaves out the last byte, so the version stays intact and each flip reaches
      // that version's own reader. The fixed seed repeats the same flips on every run.
      bad[random() % (bad.size() - 1)] ^= char(1u << (random() % 8));
      try {
        UserData::Create(bad);
      } catch (const std::exception&) {
      }
    }
  }
}

}  // namespace zintra
