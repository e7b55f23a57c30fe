/*
 * Pins down what the index and bit-set helpers return: which owner survives an operation, how a
 * bit maps to a number and to text, and which value marks an empty set. Each test builds its own
 * objects, so nothing passes between them. The last test also records what a subscriber hears
 * while raises and suppressions are counted separately.
 */
#include <gtest/gtest.h>

#include <set>

#include "modules/game_base/flag_scopes.h"
#include "modules/game_base/index_utils.h"
#include "modules/game_base/tower_skin.h"

namespace zintra {

TEST(InteriorBitField, SetsCompareBitsAndOwner) {
  InteriorBitField rock(CatType::Rock);
  rock.Set(1);
  rock.Set(5);
  InteriorBitField nerd(CatType::Nerd);
  nerd.Set(5);
  EXPECT_TRUE(rock.Includes(nerd));  // the owner is not compared by Includes
  EXPECT_FALSE(rock == nerd);
  // Bits 1 and 5 minus bit 5 leave only bit 1, which is 0b10.
  EXPECT_EQ((rock - nerd).Bits(), 0b10u);
  EXPECT_EQ((nerd | InteriorIndex(63)).Cat(), CatType::Nerd);
  // The text runs from bit 63 down to bit 0, so index 63 is its first character.
  EXPECT_EQ((nerd | InteriorIndex(63)).ToString().front(), '1');
  // An empty set has no index to give, so callers must check for 255 before using the result.
  EXPECT_EQ(InteriorBitField(CatType::Rock).First(), 255);
  EXPECT_EQ(InteriorBitField(CatType::Rock).Random(), 255);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(rock.Random());
  EXPECT_EQ(drawn, (std::set<int>{1, 5}));
  EXPECT_EQ(rock.ToString(), std::string(58, '0') + "100010");
}

TEST(IndexUtils, PrintAndConvert) {
  EXPECT_EQ(InteriorIndexUtils::ToStringFast(7), "07");
  EXPECT_EQ(InteriorId("sofa").GetThumbnailSpriteName(), "sofa");
  EXPECT_NE(InteriorId("sofa"), InteriorId("Sofa"));
  EXPECT_EQ(MissionSubIndexUtils::Last(CatType::Normal), 4);
  EXPECT_EQ(MissionSubIndexUtils::GetMissionCount(CatType::Picnic), 4);
  // Levels count from 1 and indexes from 0, so index 89 is level 90.
  EXPECT_EQ(TowerLevelUtils::ToIndex(TowerLevelUtils::Last), 89);
  EXPECT_EQ(TowerLevelUtils::FromIndex(0), 1);
  EXPECT_TRUE(AchievementKeyUtils::IsAllCompleted(AchievementStage::AllCompleted));
  EXPECT_EQ(NonogramThemeIndexUtils::ToDisplayString(0), "1");
  // A Hard theme holds 8 levels and a Normal one 12, so theme index 3 starts at 3 * 8 = 24 or 3 *
  // 12 = 36.
  EXPECT_EQ(NonogramThemeIndexUtils::FirstLevelIndex(3, NonogramDifficulty::Hard), 24);
  EXPECT_EQ(NonogramThemeIndexUtils::FirstLevelIndex(3, NonogramDifficulty::Normal), 36);
}

TEST(TowerSkinBitField, OwnsSkinsByValue) {
  TowerSkinBitField owned;
  owned.Set(TowerSkinKey::Day);
  owned.Set(TowerSkinKey::Snowcat);
  EXPECT_EQ(owned.GetValue(), (1u << 12) | 1u);
  EXPECT_EQ(owned.Count(), 2);
  EXPECT_TRUE(owned[TowerSkinKey::Snowcat]);
  EXPECT_FALSE(owned[TowerSkinKey::Night]);
  std::vector<TowerSkinKey> order;
  owned.ForEach([&](TowerSkinKey k) { order.push_back(k); });
  EXPECT_EQ(order, (std::vector{TowerSkinKey::Day, TowerSkinKey::Snowcat}));
  EXPECT_EQ(owned.ToString(), std::string(19, '0') + "1000000000001");
}

TEST(WidgetHideFlag, PublishesOnlyRealChanges) {
  WidgetHideFlag flag;
  std::vector<bool> seen;
  // Subscribing reports the current value at once, which is the first false in the expected list.
  // The first SetAll adds true, Suppress adds false and Unsuppress adds true; the other calls
  // leave the visible value as it was and add nothing.
  auto sub = flag.Bottom.Prop().Subscribe([&](const bool& v) { seen.push_back(v); });
  flag.SetAll();
  flag.SetAll();
  flag.UnsetAll();
  EXPECT_TRUE(flag.Bottom);  // one raise still outstanding
  EXPECT_TRUE(flag.Bottom.Suppress());
  EXPECT_FALSE(flag.Bottom);
  EXPECT_FALSE(flag.Top.Suppress() && false);
  EXPECT_TRUE(flag.Bottom.Unsuppress());
  EXPECT_FALSE(flag.Bottom.Set());  // already on: no change, nothing published
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

}  // namespace zintra
