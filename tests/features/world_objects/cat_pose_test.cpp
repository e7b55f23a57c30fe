/*
 * Checks how anchor names turn into pose masks, how a pose is drawn from a mask, and what data
 * each pose carries. The masks written as numbers combine pose bits: 6 is Lie with Bread, 9 is Sit
 * with Bindoong.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/device/random.h"
#include "features/world_objects/cat_pose.h"

namespace zintra {
namespace {

TEST(CatPoseConfig, ReadsAnAnchorsPosesFromItsName) {
  struct Case {
    const char* name;
    CatPoseMask poses;
    bool scenario;
  };
  const Case cases[] = {
      {"*Sit+Lie+Bread+Bindoong", CatPoseMask::All, true},
      {"Lie+Bread", CatPoseMask(6), false},
      {"Sit", CatPoseMask::Sit, false},
      {"*Sit+Dance", CatPoseMask::Sit, true},  // an unknown pose is no pose
      {"@Fallback", CatPoseMask::None, false},
      {"", CatPoseMask::None, false},
  };
  for (const auto& c : cases) {
    // A leading star sets the scenario mark and is no part of the pose name, so "*Sit+Dance" still
    // yields Sit.
    const auto spec = CatPoseConfig::ParseAnchorName(c.name);
    EXPECT_EQ(unsigned(spec.poses), unsigned(c.poses)) << c.name;
    EXPECT_EQ(spec.scenario, c.scenario) << c.name;
  }
}

TEST(CatPoseConfig, PicksOnlyAllowedPosesByTheirWeights) {
  eng::Random random(7);
  std::map<CatPoseType, int> seen;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) ++seen[CatPoseConfig::PickRandom(random, CatPoseMask(9)).type];
  EXPECT_EQ(seen.size(), 2u);
  // Sit 40 against Bindoong 15.
  EXPECT_NEAR(seen[CatPoseType::Sit] / double(kDraws), 40.0 / 55.0, 0.02);
  EXPECT_EQ(CatPoseConfig::PickRandom(random, CatPoseMask::Lie).type, CatPoseType::Lie);
  EXPECT_EQ(CatPoseConfig::PickRandomUniform(random, CatPoseMask::Lie).type, CatPoseType::Lie);
  // An empty mask has nothing to draw and throws, so callers must pass at least one pose.
  EXPECT_THROW(CatPoseConfig::PickRandom(random, CatPoseMask::None), std::logic_error);
}

TEST(CatPoseConfig, EachPoseChainsItsOwnSequencesAndALoafSitsHigher) {
  for (auto type : {CatPoseType::Sit, CatPoseType::Lie, CatPoseType::Bread, CatPoseType::Bindoong}) {
    const auto& def = CatPoseConfig::Item(type);
    EXPECT_EQ(def.type, type);
    // Names and weights are parallel lists, so a sequence added to one needs its weight in the
    // other.
    ASSERT_EQ(def.sequenceNames.size(), def.weights.size());
  }
  EXPECT_EQ(CatPoseConfig::Item(CatPoseType::Lie).sequenceNames.front(), "Lie_Idle");
  EXPECT_FLOAT_EQ(CatPoseConfig::ClipOffsetY(CatPoseType::Bread), 0.2f);
  EXPECT_FLOAT_EQ(CatPoseConfig::ClipOffsetY(CatPoseType::Sit), 0.f);
}

}  // namespace
}  // namespace zintra
