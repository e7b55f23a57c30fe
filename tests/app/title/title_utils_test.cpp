/*
 * Checks the title screen's roof cats and camera. The random draws are tested by sampling many
 * times from a fixed seed and comparing either frequencies or the set of results seen. Plans are
 * checked for cat order, distinct anchors and delay range, and the camera for exact numbers.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/title/title_utils.h"
#include "engine/device/random.h"

namespace zintra {
namespace {

// Takes the first n regular cats in unlock order; n must not exceed the length of that array.
CatMask FirstCats(int n) {
  CatMask mask;
  for (int i = 0; i < n; ++i) mask.Set(CatTypeUtils::RegularsInUnlockOrder[i]);
  return mask;
}

TEST(TitleUtils, RoofCatCountsFollowTheDraw) {
  eng::GlobalRandom().Seed(20261228);
  // owned cats -> how often each count of roof cats comes up in 3000 samples, in thousandths
  struct Case {
    int owned;
    std::map<int, int> expected;
  };
  // The expected shares of each row add up to 1000, and a count without an entry fails the test.
  const Case cases[] = {
      {1, {{1, 1000}}},
      {2, {{1, 1000}}},
      {3, {{1, 667}, {2, 333}}},
      {10, {{1, 200}, {2, 100}, {3, 700}}},
  };
  for (const auto& c : cases) {
    const CatMask owned = FirstCats(c.owned);
    std::map<int, int> seen;
    std::set<std::uint32_t> distinctPicks;
    for (int i = 0; i < 3000; ++i) {
      CatMask picked = TitleUtils::SampleCatsOnRoof(owned, eng::GlobalRandom());
      ASSERT_TRUE(owned.Contains(picked)) << c.owned << " owned: only owned cats sit on the roof";
      ++seen[picked.Count()];
      distinctPicks.insert(picked.Flat());
    }
    for (const auto& [count, n] : seen) {
      ASSERT_TRUE(c.expected.count(count)) << c.owned << " owned gave " << count << " cats";
      // Dividing by 3 turns hits out of 3000 into thousandths: 2000 hits give about 667. The
      // tolerance of 35 allows about 105 samples either way.
      EXPECT_NEAR(n / 3.0, c.expected.at(count), 35) << c.owned << " owned, " << count << " cats";
    }
    if (c.owned == 2) EXPECT_EQ(distinctPicks.size(), 2u) << "either of two cats can be the one";
  }
}

TEST(TitleUtils, ASingleCatSitsOnTheFirstAnchorAfterAFifthOfASecond) {
  eng::GlobalRandom().Seed(7);
  auto plan = TitleUtils::PlanCatsOnRoof(CatMask(CatType::Normal), eng::GlobalRandom());
  // An assertion that stops the test, since the lines below index the plan.
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_EQ(plan[0].cat, CatType::Normal);
  EXPECT_EQ(plan[0].anchor, 0);
  EXPECT_FLOAT_EQ(plan[0].delay, 0.2f);
}

TEST(TitleUtils, SeveralCatsTakeDistinctShuffledAnchorsInCatOrder) {
  eng::GlobalRandom().Seed(11);
  // Space is named first here but comes last in the plan, so the order comes from the cat types
  // and not from how the mask was built.
  const CatMask cats = CatMask(CatType::Space) | CatType::Rock | CatType::Nerd;
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 200; ++i) {
    auto plan = TitleUtils::PlanCatsOnRoof(cats, eng::GlobalRandom());
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].cat, CatType::Rock);
    EXPECT_EQ(plan[1].cat, CatType::Nerd);
    EXPECT_EQ(plan[2].cat, CatType::Space);
    std::vector<int> anchors;
    for (const auto& p : plan) {
      anchors.push_back(p.anchor);
      EXPECT_GE(p.delay, 0.2f);
      EXPECT_LE(p.delay, 1.0f);
    }
    EXPECT_EQ(std::set<int>(anchors.begin(), anchors.end()).size(), 3u);
    orders.insert(anchors);
  }
  // Three anchors have 3 * 2 * 1 = 6 orders, and 200 plans are enough for each to turn up.
  EXPECT_EQ(orders.size(), 6u) << "every order of the three anchors comes up";

  auto two = TitleUtils::PlanCatsOnRoof(CatMask(CatType::Rock) | CatType::Nerd, eng::GlobalRandom());
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0].anchor, two[1].anchor);
}

TEST(TitleUtils, TheCameraStandsOverTheRoof) {
  eng::Camera camera;
  // Both starting values differ from the expected ones, so a reset that left either alone would
  // fail.
  camera.position = {0, -40};
  camera.halfHeight = 3;
  TitleUtils::ResetCameraProperties(camera, 12.5f);
  EXPECT_FLOAT_EQ(camera.halfHeight, 16);
  // This gives 28.8; taking off the half height of 16 leaves the bottom edge at 12.8, which is 0.3
  // above the roof height passed in.
  EXPECT_FLOAT_EQ(camera.position.y, 16 + 12.5f + 0.3f);
  EXPECT_FLOAT_EQ(camera.position.y - camera.halfHeight, 12.8f) << "the view's bottom edge";
}

}  // namespace
}  // namespace zintra
