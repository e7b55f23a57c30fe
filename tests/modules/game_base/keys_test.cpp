/*
 * Fixes the numbers and strings that keys turn into, and checks that they turn back into the same
 * keys. Cats, missions, interiors, treasures, skins, products and referral codes each have their
 * own packing, some decimal and some by byte. The expected values are written out as literals, so
 * renumbering an enum or changing a packing fails here. Input with no matching name or value has
 * to throw, while an empty mask answers with a fallback value.
 */
#include <gtest/gtest.h>

#include "modules/game_base/cat_traits.h"
#include "modules/game_base/cat_type.h"
#include "modules/game_base/game_error.h"
#include "modules/game_base/game_values.h"
#include "modules/game_base/interior_key.h"
#include "modules/game_base/mission_key.h"
#include "modules/game_base/reward_data.h"
#include "modules/game_base/tower_skin.h"

namespace zintra {

TEST(CatType, NamesOrdersAndMasks) {
  EXPECT_EQ(CatTypeUtils::ToResourceKeyString(CatType::Normal), "00_Normal");
  EXPECT_EQ(CatTypeUtils::GetCatClipAddress(CatType::Snow), "Cat_25_Snow");
  // A cat without a place in the unlock order gives -1, so the result must be checked before it is
  // used as an array index.
  EXPECT_EQ(CatTypeUtils::GetUnlockIndex(CatType::Holiday), -1);
  EXPECT_EQ(CatTypeUtils::GetUnlockIndex(CatType::Boss), 3);
  EXPECT_EQ(CatTypeUtils::GetUnlockIndex(CatType::Unicorn), 5);
  EXPECT_EQ(std::popcount(CatTypeUtils::RegularMask), 22);
  // A try block is used because the test reads the parameter name from the exception, which
  // EXPECT_THROW would discard. FAIL catches the case where nothing is thrown.
  try {
    CatTypeUtils::ToStringFast(CatType::Invalid);
    FAIL();
  } catch (const ArgumentOutOfRange& e) {
    EXPECT_EQ(e.Parameter(), "catType");
  }
  CatMask mask = CatMask(CatType::Rock) | CatType::Snow;
  EXPECT_EQ(mask.Count(), 2);
  EXPECT_EQ(mask.Regulars(), CatMask(CatType::Rock));
  EXPECT_EQ(mask.Premiums(), CatMask(CatType::Snow));
  EXPECT_EQ(mask.ToString(), "[ Rock, Snow ]");
  EXPECT_EQ(CatMask().ToString(), "[  ]");
  // Starts as Snow so that the overwrite shows: a failed TryRandom still writes Normal to its
  // output.
  CatType cat = CatType::Snow;
  EXPECT_FALSE(CatMask().TryRandom(cat));
  EXPECT_EQ(cat, CatType::Normal);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(mask[mask.Random()]);
}

TEST(CatTraits, PosesTriviaAndScenes) {
  EXPECT_EQ(CatPoseUtils::ToPoseType(CatPoseMask::All), 0);
  // The pose type is the position of the lowest set bit: 4 | 8 is 0b1100, whose lowest bit is 2.
  // An empty mask has no set bit and gives 32, which is outside the range of real positions.
  EXPECT_EQ(CatPoseUtils::ToPoseType(CatPoseMask(4 | 8)), 2);
  EXPECT_EQ(CatPoseUtils::ToPoseType(CatPoseMask::None), 32);
  // 7 is 0b111: the bit for the given relationship and the bits below it.
  EXPECT_EQ(CatTriviaMaskUtils::FromGivenRelationshipAndAllBefore(Relationship::Second), 7);
  EXPECT_EQ(CatScenarioTypeUtils::GetCompleteScenarioType(0), CatScenarioType::Mission_0_Complete);
  EXPECT_EQ(CatScenarioTypeUtils::GetCompleteScenarioType(4), CatScenarioType::Mission_4_Complete);
  EXPECT_EQ(CatScenarioTypeUtils::ToScenarioName(CatScenarioType::Mission_0_Accept, CatType::Rock),
            "Mission_Rock_0_Accept");
  EXPECT_THROW(CatScenarioTypeUtils::GetCorrespondingMissionSubIndex(CatScenarioType::TotemMission_Complete),
               ArgumentOutOfRange);
  // 3 is a number that no scenario uses, so a cast integer is rejected instead of producing a
  // made-up name.
  EXPECT_THROW(CatScenarioTypeUtils::ToScenarioName(CatScenarioType(3), CatType::Rock), ArgumentOutOfRange);
}

TEST(Keys, DecimalAndBytePackings) {
  // The cat takes the hundreds and the index the last two digits: Baker is 24, so 24 * 100 + 31 =
  // 2431. The decimal layout holds only while an index stays below 100.
  EXPECT_EQ(InteriorKey(CatType::Baker, 31).GetValue(), 2431);
  EXPECT_EQ(InteriorKey(2431).Cat(), CatType::Baker);
  EXPECT_EQ(InteriorKey(2431).Index(), 31);
  EXPECT_EQ(InteriorKey(103).ToString(), "Rock:03");
  TreasureKey t{CatType::Shark, TreasureIndex::Third};
  EXPECT_EQ(t.Flat(), 2302);
  EXPECT_EQ(t.ToString(), "Shark:2");
  EXPECT_EQ(TreasureKey::Unflat(2302), t);
  BoxStuffKey stuff{CatType::Snow, 0, 12};
  // Snow is 25 and sits above four decimal digits: 25 * 10000 + 0 + 12 = 250012.
  EXPECT_EQ(stuff.Flat(), 250012);
  EXPECT_EQ(BoxStuffKey::Unflat(250012), stuff);
  EXPECT_EQ(InteriorIndexMask().First(), 255);
  EXPECT_EQ(TreasureIndexUtils::TotalPieceCount(TreasureIndex::Third), 25);
  // The count goes into the high byte (10 is 0x0A) and the kind of condition into the low byte.
  EXPECT_EQ(SkinUnlockCondition::CreateCatCount(10).Packed(), 0x0A01);
  // The mission index is the high byte and the cat the low byte, so this packing does not sort by
  // cat first. The canonical number is the one that runs cat by cat.
  EXPECT_EQ(MissionKey(CatType::Nerd, 1).Packed(), 0x0102);
}

TEST(Keys, CanonicalMissionNumbersRoundTrip) {
  auto all = MissionKeyUtils::TraverseAll();
  ASSERT_EQ(all.size(), 105u);
  // The list position and the canonical number must agree for each mission, and the number must
  // lead back to the same key.
  for (int i = 0; i < 105; ++i) {
    EXPECT_EQ(all[i].ToCanonicalKey(), i);
    EXPECT_EQ(MissionKeyUtils::ToMissionKey(MissionCanonicalKey(i)), all[i]);
  }
  EXPECT_EQ(all.front(), MissionKey(CatType::Normal, 0));
  EXPECT_EQ(all.back(), MissionKey(CatType::Snow, 3));
  // Normal has five missions, numbered 0 to 4, so Rock starts at 5.
  EXPECT_EQ(MissionKey(CatType::Rock, 0).ToCanonicalKey(), 5);
  EXPECT_FALSE(MissionKey(CatType::Picnic, 3).IsMain());
  EXPECT_TRUE(MissionKey::Last(CatType::Picnic).IsLastMissionForRequester());
  // The step depends on the cat as well as the index: index 2 leads to Second for Normal, while
  // index 3 leads to Fourth for Rock.
  EXPECT_EQ(MissionKey(CatType::Normal, 2).GetRelationshipAfterMissionComplete(), Relationship::Second);
  EXPECT_EQ(MissionKey(CatType::Rock, 3).GetRelationshipAfterMissionComplete(), Relationship::Fourth);
  EXPECT_EQ(QuestKey::CreateTotem(CatType::Wizard).ToString(), "Totem:9:0");
  MissionProgressSummary s{3, 5};
  EXPECT_EQ(s.GetDisplayString(), "3 / 5");
  EXPECT_FLOAT_EQ(s.GetProgress(), 0.6f);
}

TEST(GameValues, SkinsRewardsProductsAndCodes) {
  EXPECT_EQ(TowerSkinKeyUtils::ToStringFast(TowerSkinKey::Snowcat), "Snowcat");
  // Skin numbers have gaps: 4 has no skin, although 11 and 12 do.
  EXPECT_THROW(TowerSkinKeyUtils::ToStringFast(TowerSkinKey(4)), ArgumentOutOfRange);
  auto island = RewardData::MakeTowerSkin(TowerSkinKey::Island);
  EXPECT_EQ(island.ToString(), "TowerSkin:11");
  // A reward converts only to the type it holds. The message has to name the type that was asked
  // for, so the test reads the text and not just the exception class.
  try {
    (void)static_cast<Pencil>(island);
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("Pencil"), std::string::npos);
  }
  EXPECT_EQ(PremiumCatTaskStageUtils::GetRewardType(PremiumCatTaskStage::Stage2), RewardType::NonogramSkin);
  EXPECT_EQ(PremiumCatTaskStageUtils::GetRewardType(PremiumCatTaskStage::StageLast), RewardType::TowerSkin);
  EXPECT_EQ(IAPProductUtils::ConvertToProductType("zq_pencil_t3"), IAPProductType::PencilT3);
  // Product ids are matched with case, so the same id in capitals is unknown.
  EXPECT_THROW(IAPProductUtils::ConvertToProductType("ZQ_PENCIL_T3"), ArgumentOutOfRange);
  EXPECT_EQ(IAPProductUtils::GetTotalPencilRewardOfTieredPencilProduct(IAPProductType::PencilT5).GetValue(),
            1400);
  // A code is written as five decimal digits with one symbol per digit. 7 becomes 00007: four
  // times the symbol for 0, then the one for 7. 100000 would need a sixth digit and throws.
  EXPECT_EQ(ReferralCodeUtils::ToEmojiString(7), "\U0001F308\U0001F308\U0001F308\U0001F308\U0001F332");
  EXPECT_THROW(ReferralCodeUtils::ToEmojiString(100000), ArgumentOutOfRange);
  EXPECT_EQ(BgmKeys::CatTheme(CatType::Rock), "Bgm_01_Rock");
  // The whole text must be a number; digits followed by other characters are refused.
  EXPECT_THROW(SaveIdUtils::Parse("12x"), std::invalid_argument);
  for (int i = 0; i < 1000; ++i) EXPECT_NE(SaveIdUtils::Random(), SaveIdUtils::Invalid);
}

}  // namespace zintra
