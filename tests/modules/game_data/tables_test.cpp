// The design tables as the game reads them: the real baked rows, and damaged files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "modules/game_data/table_container.h"
#include "modules/game_data/table_errors.h"

namespace zintra {
namespace {

// Reads a whole baked file into a string, from the directory in ZINTRA_DATA or else build/data
// under the working directory. A file that cannot be opened gives an empty string, which callers
// take as the sign to skip. Binary mode keeps the bytes unchanged on each platform.
std::string Baked(const char* file) {
  const char* data = std::getenv("ZINTRA_DATA");
  std::ifstream in(std::filesystem::path(data ? data : "build/data") / "Resources" / file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Installs a loader that reads the real container and counts its calls. Installing reads nothing
// yet; the first access to a table does, so a test can replace the loader before that.
class RealTables : public ::testing::Test {
 protected:
  void SetUp() override {
    bytes = Baked("TableContainer.bytes");
    // The skip returns from SetUp before a loader is installed, and the test body does not run.
    if (bytes.empty()) GTEST_SKIP() << "no baked tables";
    install = Tables::Install([this] {
      ++loads;
      return ReadTableContainer(bytes, "TableContainer");
    });
  }
  std::string bytes;
  int loads = 0;
  // Declared last so that it is destroyed first: the loader reaches bytes and loads through this,
  // and both must outlive the installation.
  eng::Scope install;
};

TEST_F(RealTables, LoadOnceAndAnswerEveryTableFromTheContainer) {
  Tables::Initialize();
  Tables::Initialize();
  EXPECT_EQ(&Tables::Interior(), Tables::Instance().Interior.get());
  EXPECT_EQ(&Tables::Gift(), Tables::Instance().Gift.get());
  // Two Initialize calls and the accessors above share one load.
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Tables::Mission().Count(), 105);
  // The main order holds 89 of the 105 missions; the other 16 are side missions.
  EXPECT_EQ(Tables::MainMissionOrder().Count(), 89);
  EXPECT_EQ(Tables::TowerSkin().Count(), 10);
}

TEST_F(RealTables, FailedLoadKeepsNothingAndRetries) {
  bool fail = true;
  // Takes the place of the fixture's loader. It captures fail by reference, so changing the
  // variable below changes the next load without another Install.
  auto scope = Tables::Install([&] {
    if (fail) throw TableError("TableContainer: damaged");
    return ReadTableContainer(bytes, "TableContainer");
  });
  EXPECT_THROW(Tables::Instance(), TableError);
  EXPECT_FALSE(Tables::IsLoaded());
  fail = false;
  // The failure was not remembered: this access runs the loader again and now gets the tables.
  EXPECT_EQ(Tables::Mission().Count(), 105);
}

TEST_F(RealTables, MissionsAndMainOrder) {
  const MissionTable& missions = Tables::Mission();
  EXPECT_EQ(missions[MissionKey(CatType::Rock, 1)].Key(), MissionKey(CatType::Rock, 1));
  EXPECT_EQ(missions.Where(CatType::Normal).size(), 5u);
  EXPECT_EQ(missions.Where(CatType::Snow).back().Key(), MissionKey(CatType::Snow, 3));
  // Rock's amp (index 0) is asked for by its first mission, the guitar (1) by its second.
  MissionKey by;
  ASSERT_TRUE(missions.IsRequiredByMission(InteriorKey(CatType::Rock, 1), by));
  EXPECT_EQ(by, MissionKey(CatType::Rock, 1));
  const MissionInfo& amp = missions[MissionKey(CatType::Rock, 0)];
  // This mission asks for two interiors. Owning index 0 is one of two, hence 0.5 and one left to
  // collect.
  EXPECT_FLOAT_EQ(amp.CalculateProgress(InteriorIndexMask(0b1)), 0.5f);
  EXPECT_EQ(amp.CountInteriorsToCollect(InteriorIndexMask(0b1)), 1);
  // A mission that asks for nothing counts as complete, which also avoids dividing by zero.
  EXPECT_FLOAT_EQ(MissionInfo{}.CalculateProgress(InteriorIndexMask()), 1.0f);

  const MainMissionOrderTable& order = Tables::MainMissionOrder();
  EXPECT_EQ(order.IndexOf(order[0]), 0);
  EXPECT_EQ(order.IndexOf(order[40]), 40);
  // The result 0 also belongs to the first mission in the order, so callers cannot use it to tell
  // whether a mission was found.
  EXPECT_EQ(order.IndexOf(MissionKey(CatType::Snow, 0)), 0);  // a side mission is not in the order
  MissionKey next;
  EXPECT_TRUE(order.TryGetNextMissionKey(0, next));
  EXPECT_EQ(next, order[1]);
  // Index 88 is the last of 89. The failed call also resets its output to a default key, so the
  // earlier value of next does not survive.
  EXPECT_FALSE(order.TryGetNextMissionKey(88, next));
  EXPECT_EQ(next, MissionKey());
  EXPECT_THROW(order[89], std::out_of_range);
}

TEST_F(RealTables, InteriorsAndTheirUnlocks) {
  const BoxInteriorTable& rock = Tables::Interior()[CatType::Rock];
  EXPECT_EQ(rock[InteriorId("rock_amp")].Index(), 0);
  const InteriorInfo* info = nullptr;
  // TryGet reports an unknown id through its return value; the index operator throws for the same
  // id.
  EXPECT_FALSE(rock.TryGet(InteriorId("no_such"), info));
  EXPECT_THROW(rock[InteriorId("no_such")], KeyNotFoundError);
  EXPECT_EQ(rock.BuildAllMask().Count(), rock.Count());
  // With nothing to choose from the lowest price is zero, so zero does not mean that something is
  // free.
  EXPECT_EQ(rock.GetLowestPrice(InteriorIndexMask()), Gold::Zero);
  EXPECT_EQ(rock.GetLowestPrice(InteriorIndexMask(0b11)), Gold(4));
  EXPECT_TRUE(rock[0].IsUnlockedInTheFirstPlace());
  // An interior that is open from the start has no unlocking mission, so IsUnlockedInTheFirstPlace
  // must be checked before this call.
  EXPECT_THROW(rock[0].ForceGetMissionKeyToCompleteForUnlock(), std::logic_error);
  EXPECT_EQ(rock[1].ForceGetMissionKeyToCompleteForUnlock(), MissionKey(CatType::Rock, 0));

  std::vector<const InteriorInfo*> sorted;
  rock.GetSorted(rock.BuildAllMask(), sorted);
  // Compares neighbours only, which is enough to prove the order. Starting at 1 also lets an empty
  // list pass without subtracting from an unsigned size of zero.
  for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_LE(sorted[i - 1]->CompareTo(*sorted[i]), 0);

  // What a mission unlocks: the guitar and the poster come with Rock's first mission.
  auto unlocked =
      UnlockInteriorCollector::Collect(Tables::Interior(), Tables::Mission(), MissionKey(CatType::Rock, 0));
  ASSERT_GE(unlocked.size(), 2u);
  for (auto* i : unlocked)
    EXPECT_TRUE(i->IsUnlockAtExactMission(MissionKey(CatType::Rock, 0).ToCanonicalKey()));
  // Required interiors come first in each cat's group.
  InteriorIndexMask required = Tables::Mission().AllRequiredInteriorsByCat(CatType::Rock);
  bool seenOptional = false;
  for (auto* i : unlocked) {
    // The result may hold interiors of other cats too. The order is checked for Rock alone,
    // because the required mask read above is Rock's.
    if (i->Owner() != CatType::Rock) continue;
    // Once an optional interior has appeared, a required one after it fails the test.
    if (!required[i->Index()])
      seenOptional = true;
    else
      EXPECT_FALSE(seenOptional) << i->ToString();
  }
  // The dependency views split the pair array without gaps.
  std::size_t pairs = 0;
  for (int c = 0; c < 26; ++c) pairs += Tables::InteriorDependency()[CatType(c)].size();
  EXPECT_GT(pairs, 0u);
}

TEST_F(RealTables, CatsGiftsAndSkins) {
  const CatUnlockTable& unlock = Tables::CatUnlock();
  CatType next;
  // With only Normal owned, the next cat is the second row of the unlock table. Once all regular
  // cats are owned there is none left, and the call returns false.
  ASSERT_TRUE(unlock.TryGetNextCatToUnlock(CatMask(CatType::Normal), next));
  EXPECT_EQ(next, unlock.Data[1].Cat);
  EXPECT_FALSE(unlock.TryGetNextCatToUnlock(CatMask(CatTypeUtils::RegularMask), next));

  const GiftInfo& yarn = Tables::Gift()[0];
  EXPECT_EQ(yarn.CountMatch(), 3);
  int slot = 0;
  EXPECT_TRUE(yarn.TryGetMatchIndex(CatType::Rock, slot));
  EXPECT_EQ(slot, 2);
  EXPECT_FALSE(yarn.TryGetMatchIndex(CatType::Snow, slot));
  // A failed lookup overwrites the slot with 255, so the earlier 2 is gone.
  EXPECT_EQ(slot, 255);
  // Three matches use slots 0 to 2, so 3 is the first invalid one.
  EXPECT_THROW(yarn.GetMatch(3), std::out_of_range);
  EXPECT_EQ(yarn.Price(), Gold(12));
  EXPECT_EQ(GiftSlotPrice::CalculateTotal(), Gold(180));

  EXPECT_EQ(Tables::TowerSkin()[TowerSkinKey::Night].Price(), Gold(40));
  EXPECT_EQ(Tables::TowerSkin()[TowerSkinKey::Night].UnlockCondition().Argument, 3);
  const PremiumCatEventInfo* event = nullptr;
  EXPECT_FALSE(Tables::PremiumCatEvent().GetOnSale({12, 25}, CatMask(), event));
  // The message is just the name of the missing cat, so the test checks the exact text.
  try {
    Tables::PremiumCatEvent()[CatType::Snow];
    FAIL();
  } catch (const KeyNotFoundError& e) {
    EXPECT_STREQ(e.what(), "Snow");
  }
  const AchievementTable& achievements = Tables::Achievement();
  EXPECT_GT(achievements.CalculateTotalStampCount(), 0);
  EXPECT_THROW(achievements.Get(AchievementConditionType::BoxInteriorCount, 200), KeyNotFoundError);
}

TEST(SeparateTables, DiaryAndTreasureUnlock) {
  // These two tables have files of their own and are read directly, without the shared Tables
  // instance.
  std::string diary = Baked("CatDiaryTable.bytes"), treasure = Baked("TreasureUnlockTable.bytes");
  if (diary.empty()) GTEST_SKIP() << "no baked tables";
  auto d = ReadCatDiaryTable(diary, "CatDiaryTable");
  EXPECT_EQ((*d)[CatType::Snow].Cat, CatType::Snow);
  EXPECT_THROW((*d)[CatType::Snow].GetTagUnlock(4), std::out_of_range);
  auto t = ReadTreasureUnlockTable(treasure, "TreasureUnlockTable");
  EXPECT_NO_THROW((*t)[CatType::Snow]);
}

TEST(DamagedTables, AreErrorsNamingTheFile) {
  std::string bytes = Baked("TableContainer.bytes");
  if (bytes.empty()) GTEST_SKIP() << "no baked tables";
  // Tries three kinds of damage: no bytes, a file cut in half, and the right length with wrong
  // content. Each has to end in a TableError that names the table, never in a half-filled
  // container.
  for (std::string damaged :
       {std::string(), bytes.substr(0, bytes.size() / 2), std::string(bytes.size(), 'x')}) {
    try {
      ReadTableContainer(damaged, "TableContainer");
      FAIL();
    } catch (const TableError& e) {
      EXPECT_NE(std::string(e.what()).find("TableContainer"), std::string::npos) << e.what();
    }
  }
}

TEST(TableRecords, EdgeCasesOfTheRecordAccessors) {
  // Two matches use slots 0 and 1. Asking for slot 2 fails and writes 255 as the cat.
  GiftInfo gift(1, 2, {CatType(3), CatType(7)});
  EXPECT_EQ(gift.CountMatch(), 2);
  CatType cat;
  EXPECT_FALSE(gift.TryGetMatch(2, cat));
  EXPECT_EQ(cat, CatType(255));
  EXPECT_EQ(gift.MatchReward(), Gem(3));
  EXPECT_THROW(GiftInfo(1, 0, std::vector<CatType>(5, CatType::Rock)), std::invalid_argument);
  EXPECT_EQ(GiftSlotPrice::Get(2), Gold::Zero);

  AchievementInfo three;
  three.Goal2 = 9;
  // Without Is5 the achievement ends after Stage2. With it, Stage3 and Stage4 follow before
  // AllCompleted.
  EXPECT_EQ(three.GetNextStage(AchievementStage::Stage2), AchievementStage::AllCompleted);
  three.Is5 = true;
  EXPECT_EQ(three.GetNextStage(AchievementStage::Stage2), AchievementStage::Stage3);
  EXPECT_EQ(three.GetNextStage(AchievementStage::Stage4), AchievementStage::AllCompleted);
  EXPECT_EQ(three.GetGoalForStage(AchievementStage::AllCompleted), 50000);

  CatColorScheme scheme;
  scheme.TreasureCurtainShade = {1, 2, 3};
  EXPECT_EQ(scheme[CatColorKey::TreasureCurtainShade], Color24(1, 2, 3));
  // A colour key that the scheme does not define throws instead of returning a default colour.
  EXPECT_THROW(scheme[CatColorKey(2)], std::out_of_range);

  // The sale runs across the new year, from 20 December up to but not including 10 January. A
  // plain start <= day < end test would never match, since the end comes earlier in the calendar
  // than the start.
  PremiumCatEventInfo event{CatType::Snow, {12, 20}, {1, 10}, {}, {}};
  EXPECT_TRUE(event.OnSale({12, 31}));
  EXPECT_TRUE(event.OnSale({1, 9}));
  EXPECT_FALSE(event.OnSale({1, 10}));
  EXPECT_FALSE(event.OnSale({12, 19}));
  EXPECT_THROW(event.GetReward(PremiumCatTaskStage::StageAllComplete), std::out_of_range);

  NonogramGalleryThemeList list({5, 9});
  EXPECT_EQ(list.IndexOf(5), 0);
  // Gallery lists report a missing theme with -1, unlike the catalogue's 255.
  EXPECT_EQ(list.IndexOf(7), -1);
}

}  // namespace
}  // namespace zintra
