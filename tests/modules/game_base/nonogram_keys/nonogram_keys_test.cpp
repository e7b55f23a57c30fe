/*
 * Checks the conversions between a level's running number within its difficulty and its place
 * inside a theme. Both directions go through the theme catalogue, which lists Normal and Hard
 * themes separately and not in plain key order. A few hand-picked levels fix the exact results,
 * then a sweep over all levels shows that the two forms match one to one. The remaining tests
 * cover packed integers, tutorial limits, catalogue lookups and skins.
 */
#include "modules/game_base/nonogram_keys.h"

#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

namespace zintra {
namespace {

TEST(NonogramKeys, LevelKeysAndThemeLevelKeysConvertBothWays) {
  // Normal themes have 12 levels and Hard ones 8. Normal 12 therefore opens the second Normal
  // theme, whose key is 4. Normal 1715 is 142 * 12 + 11, level 12 of the last Normal theme, and
  // Hard 1991 is 248 * 8 + 7, level 8 of the last Hard theme.
  struct Case {
    NonogramLevelKey level;
    NonogramThemeLevelKey themeLevel;
  } cases[] = {
      {NonogramLevelKey::Normal(0), {1, 1}},    {NonogramLevelKey::Normal(12), {4, 1}},
      {NonogramLevelKey::Hard(0), {55, 1}},     {NonogramLevelKey::Normal(1715), {382, 12}},
      {NonogramLevelKey::Hard(1991), {393, 8}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NonogramLevelConverter::ToThemeLevelKey(c.level), c.themeLevel) << c.level.ToString();
    EXPECT_EQ(NonogramLevelConverter::ToLevelKey(c.themeLevel), c.level) << c.themeLevel.ToString();
  }
  // Every level of both difficulties round-trips, and the theme level keys are all distinct.
  std::set<int> flats;
  for (auto d : {NonogramDifficulty::Normal, NonogramDifficulty::Hard})
    for (int i = 0; i < NonogramThemeCollection::LevelCount(d); ++i) {
      NonogramLevelKey k{d, static_cast<NonogramLevelIndex>(i)};
      auto t = NonogramLevelConverter::ToThemeLevelKey(k);
      ASSERT_EQ(NonogramLevelConverter::ToLevelKey(t), k);
      flats.insert(t.Flat());
    }
  // 143 Normal themes of 12 levels and 249 Hard themes of 8 give 1716 + 1992 = 3708. A smaller set
  // would mean that two levels share a theme level key.
  EXPECT_EQ(flats.size(), 3708u);
}

TEST(NonogramKeys, FlatForms) {
  // Bit 15 marks Hard: 32768 + 17 = 32785. A Normal level is its bare index.
  EXPECT_EQ(NonogramLevelKey::Hard(17).Flat(), 32785);
  EXPECT_EQ(NonogramLevelKey::Normal(17).Flat(), 17);
  EXPECT_EQ(NonogramLevelKey::Unflat(32785), NonogramLevelKey::Hard(17));
  EXPECT_EQ(NonogramLevelKey::Hard(17).ToString(), "Hard:17");
  NonogramThemeLevelKey last{393, 8};
  // The theme key stands above two decimal digits for the level: 393 * 100 + 8 = 39308.
  EXPECT_EQ(last.Flat(), 39308);
  EXPECT_EQ(last.ToString(), "393:08");
  EXPECT_EQ(NonogramThemeLevelKey::Unflat(39308), last);
  // Theme 55 is Hard, so the level is 13 % 8 + 1 = 6.
  EXPECT_EQ(NonogramThemeLevelKey::FromLevelIndex(13, 55), (NonogramThemeLevelKey{55, 6}));
}

TEST(NonogramKeys, TutorialLevels) {
  EXPECT_TRUE(NonogramLevelKey::Normal(0).IsTutorial());
  EXPECT_TRUE(NonogramLevelKey::Normal(1).IsLastTutorial());
  // The index alone does not decide this; difficulty counts too.
  EXPECT_FALSE(NonogramLevelKey::Hard(0).IsTutorial());
  EXPECT_TRUE((NonogramThemeLevelKey{1, 3}).IsTutorial());
  EXPECT_FALSE((NonogramThemeLevelKey{1, 4}).IsTutorial());
}

TEST(NonogramKeys, ThemeCatalogue) {
  EXPECT_TRUE(NonogramThemeCollection::IsHard(52));
  EXPECT_FALSE(NonogramThemeCollection::IsHard(60));
  EXPECT_FALSE(NonogramThemeCollection::IsHard(20));
  EXPECT_FALSE(NonogramThemeCollection::IsHard(400));
  // Keys 0 and 20 have no theme and give 255, whereas a key beyond 393 throws. IsHard answers
  // false for both kinds.
  EXPECT_EQ(NonogramThemeCollection::ToIndex(20), 255);
  EXPECT_EQ(NonogramThemeCollection::ToIndex(0), 255);
  EXPECT_THROW(NonogramThemeCollection::ToIndex(394), std::out_of_range);
  // Index 142 is the last Normal theme and 248 the last Hard one.
  EXPECT_THROW(NonogramThemeCollection::ToKey(143, NonogramDifficulty::Normal), std::out_of_range);
  EXPECT_EQ(NonogramThemeCollection::ToKey(248, NonogramDifficulty::Hard), 393);
  EXPECT_EQ(NonogramThemeCollection::MemberName(55), "Furniture_Hard");
  EXPECT_EQ(NonogramThemeKeyUtils::ToThreeDigits(1), "001");
  EXPECT_EQ(NonogramThemeLevelUtils::ToTwoDigits(12), "12");
  EXPECT_EQ(NonogramDifficultyUtils::UnlockCostPencils(NonogramDifficulty::Hard), 2);
  // Hardness by name and by list agree for every key.
  int hard = 0, normal = 0;
  for (int k = 1; k <= 393; ++k) {
    // Key 20 has to be skipped: its index 255 lies past the end of the Hard list, so ToKey would
    // throw.
    if (k == 20) continue;
    auto key = static_cast<NonogramThemeKey>(k);
    // ToIndex counts within the key's own difficulty. Looking that index up in the Hard list
    // returns the same key only if the key came from that list.
    bool inHard = NonogramThemeCollection::ToKey(NonogramThemeCollection::ToIndex(key),
                                                 NonogramDifficulty::Hard) == key;
    EXPECT_EQ(NonogramThemeCollection::IsHard(key), inHard) << k;
    (NonogramThemeCollection::IsHard(key) ? hard : normal)++;
  }
  EXPECT_EQ(hard, 249);
  EXPECT_EQ(normal, 143);
}

TEST(NonogramKeys, Skins) {
  EXPECT_EQ(NonogramSkinKeyUtils::GetAddress(NonogramSkinKey::CherryBlossom), "CherryBlossom - NonogramSkin");
  EXPECT_THROW(NonogramSkinKeyUtils::ToStringFast(NonogramSkinKey::Invalid), std::out_of_range);
  // The order of this list is separate from the enum numbers: FlowerParty is third here but owns
  // bit 22 in the set below.
  EXPECT_EQ(NonogramSkinKeyUtils::Ordered()[2], NonogramSkinKey::FlowerParty);
  NonogramSkinBitField owned;
  owned.Set(NonogramSkinKey::SkyNight);
  owned.Set(NonogramSkinKey::FlowerParty);
  EXPECT_EQ(owned.Count(), 2);
  EXPECT_TRUE(owned[NonogramSkinKey::SkyNight]);
  owned.Unset(NonogramSkinKey::SkyNight);
  EXPECT_EQ(owned.ToString(), "00000000010000000000000000000000");
}

}  // namespace
}  // namespace zintra
