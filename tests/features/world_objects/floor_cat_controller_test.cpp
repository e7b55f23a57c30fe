/*
 * Checks where a cat may sit and how it moves. The collection maps interiors to runs of anchor
 * numbers and returns choices as bit masks, bit n standing for anchor n; the controller picks an
 * anchor and a pose from them. Fixed seeds make the draws repeatable, and the expectations allow
 * any valid draw.
 */
#include "features/world_objects/floor_cat_controller.h"

#include <gtest/gtest.h>

#include <set>

namespace zintra {
namespace {

InteriorIndexMask Interiors(std::initializer_list<int> list) {
  InteriorIndexMask m;
  for (int i : list) m.Set(InteriorIndex(i));
  return m;
}

// Interior 0 owns anchors 0 and 1, interior 1 none, interior 2 anchors 2 to 4; 5 is the fallback.
FloorCatAnchorCollection Box(CatPoseMask poses = CatPoseMask::All) {
  return FloorCatAnchorCollection::FromCounts({2, 0, 3}, poses);
}

TEST(FloorCatAnchors, ACatKeepsToOneFurnishedInteriorOrElseTheFallback) {
  eng::Random random(3);
  const auto box = Box();
  EXPECT_EQ(box.FallbackIndex(), 5);
  // Interior 2 starts after the two anchors of interior 0, so bits 2, 3 and 4 are set.
  EXPECT_EQ(box.CollectInteriorAnchors(2), 0b11100u);
  EXPECT_EQ(box.CollectInteriorAnchors(1), 0u);
  EXPECT_EQ(box.GetInteriorIndexOfAnchor(1), 0);
  EXPECT_EQ(box.GetInteriorIndexOfAnchor(2), 2) << "the empty range is skipped";
  // The fallback belongs to no interior, so asking for its owner throws.
  EXPECT_THROW(box.GetInteriorIndexOfAnchor(5), std::out_of_range);
  // An interior without anchors counts as no furniture at all: both masks give bit 5 alone.
  for (auto active : {Interiors({}), Interiors({1})})
    EXPECT_EQ(box.CollectAnchorsOfOneInteriorOrFallback(active, random), 1u << 5);
  std::set<std::uint32_t> seen;
  for (int i = 0; i < 50; ++i)
    seen.insert(box.CollectAnchorsOfOneInteriorOrFallback(Interiors({0, 1, 2}), random));
  // A draw returns the whole run of one interior, never a mix such as 0b11111, and interior 1
  // never produces an empty mask.
  EXPECT_EQ(seen, (std::set<std::uint32_t>{0b11u, 0b11100u}));
}

TEST(FloorCatController, ATapMovesTheCatAmongItsSpotsOrChangesItsPose) {
  eng::Random random(5);
  FloorCatController cat(Box(), Interiors({2}), {}, random);
  // The constructor has already placed the cat, with no separate attach call.
  EXPECT_TRUE((cat.PossibleAnchors() >> cat.CurrentAnchor()) & 1u);
  int taps = 0;
  cat.onTapped = [&](eng::Object&) { ++taps; };
  for (int i = 0; i < 30; ++i) {
    const auto before = std::make_pair(cat.CurrentAnchor(), cat.Pose());
    cat.HandleTap();
    EXPECT_GE(cat.CurrentAnchor(), 2);
    EXPECT_LE(cat.CurrentAnchor(), 4);
    // Comparing the pair lets a tap keep the anchor or the pose, but not both.
    EXPECT_NE(std::make_pair(cat.CurrentAnchor(), cat.Pose()), before);
  }
  EXPECT_EQ(taps, 0) << "a cat without a figure has nothing to squash";
  // A delivered interior without spots leaves it be; one with spots pulls it over.
  const int at = cat.CurrentAnchor();
  cat.TryAttachCatToInterior(1);
  EXPECT_EQ(cat.CurrentAnchor(), at);
  cat.TryAttachCatToInterior(0);
  EXPECT_LE(cat.CurrentAnchor(), 1);
}

TEST(FloorCatController, AOnePoseOneSpotCatStaysPutAndACutSceneTakesAScenarioSpot) {
  eng::Random random(9);
  FloorCatController lonely(Box(CatPoseMask::Lie), {}, {}, random);
  // With the fallback as its one anchor and Lie as its one pose, the tap has no other state to
  // move to.
  lonely.HandleTap();
  EXPECT_EQ(lonely.CurrentAnchor(), 5);
  EXPECT_EQ(lonely.Pose(), CatPoseType::Lie);
  // The first anchor of each interior is a scenario anchor here; a furnished interior 2 offers anchor 2.
  FloorCatController actor(Box(CatPoseMask(6)), Interiors({2}), {}, random);
  actor.AttachCatToRandomScenarioAnchor();
  EXPECT_EQ(actor.CurrentAnchor(), 2);
  EXPECT_EQ(actor.Pose(), CatPoseType::Lie) << "Sit is not allowed there; Lie comes next";
  // Interior 0 is not among the active ones, yet naming its anchor moves the cat there and narrows
  // the choices to that interior's anchors, 0 and 1.
  actor.AttachCatToAnchor(0, CatPoseType::Bread);
  EXPECT_EQ(actor.PossibleAnchors(), 0b11u);
  EXPECT_EQ(actor.Pose(), CatPoseType::Bread);
}

}  // namespace
}  // namespace zintra
