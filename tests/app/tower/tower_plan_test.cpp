/*
 * Checks which floors a set of owned cats gives, and how the move-in box shifts the roof.
 */
#include <gtest/gtest.h>

#include "app/tower/tower_screen.h"

namespace zintra {
namespace {

TEST(TowerPlan, StacksOwnedCatsInDisplayOrderUnderTheMoveInBoxUntilEveryRegularHasCome) {
  CatMask owned;
  owned.Set(CatType::Rock);
  owned.Set(CatType::Normal);
  owned.Set(CatType::Holiday);  // a premium cat stands among the regulars
  const auto plan = TowerPlan::For(owned);
  std::vector<CatType> expected;
  for (CatType cat : CatTypeUtils::Ordered)
    if (owned[cat]) expected.push_back(cat);
  EXPECT_EQ(plan.floors, expected);
  EXPECT_TRUE(plan.moveInBox);
  // Three cats and the box put the roof on floor 4; with every regular owned the box is gone and
  // the roof floor equals the number of cats.
  EXPECT_EQ(plan.RoofFloor(), 4);

  const auto regulars = TowerPlan::For(CatMask(CatTypeUtils::RegularMask));
  EXPECT_FALSE(regulars.moveInBox);
  EXPECT_EQ(regulars.RoofFloor(), CatTypeUtils::RegularCount);
  EXPECT_EQ(TowerPlan::For(CatMask(CatTypeUtils::AllMask)).floors.size(), 26u);
}

}  // namespace
}  // namespace zintra
