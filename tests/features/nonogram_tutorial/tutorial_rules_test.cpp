// Which level gets which lesson, and where the lessons' pointers stand on the board.
#include <gtest/gtest.h>

#include "features/nonogram_tutorial/tutorial_effects.h"
#include "features/nonogram_tutorial/tutorial_rules.h"

namespace zintra::nonogram {
namespace {

TEST(TutorialRules, TheFirstTwoNormalLevelsAreScriptedAndTheThirdExplainsTheButtons) {
  struct Case {
    const char* name;
    NonogramLevelKey key;
    bool replay, buttonsSeen;
    TutorialMode mode;
  } cases[] = {
      {"first level", NonogramLevelKey::Normal(0), false, false, TutorialMode::ScenarioPlay},
      {"second level", NonogramLevelKey::Normal(1), false, false, TutorialMode::ScenarioPlay},
      {"third level", NonogramLevelKey::Normal(2), false, false, TutorialMode::ActionButtonTutorial},
      {"fourth level", NonogramLevelKey::Normal(3), false, false, TutorialMode::None},
      {"a replay of the first", NonogramLevelKey::Normal(0), true, false, TutorialMode::None},
      {"hard first level", NonogramLevelKey::Hard(0), false, false, TutorialMode::None},
      {"hard third level", NonogramLevelKey::Hard(2), false, false, TutorialMode::None},
      // A skip runs the buttons' explanation at once; after it no level has a lesson again.
      {"second level after a skip", NonogramLevelKey::Normal(1), false, true, TutorialMode::None},
      {"third level after a skip", NonogramLevelKey::Normal(2), false, true, TutorialMode::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TutorialRules::SelectMode(c.key, c.replay, c.buttonsSeen), c.mode) << c.name;
  EXPECT_EQ(TutorialRules::OpeningScenario(NonogramLevelKey::Normal(0)), "NONOGRAM_INTRO_1");
  EXPECT_EQ(TutorialRules::ClosingScenario(NonogramLevelKey::Normal(1)), "NONOGRAM_INTRO_2_DONE");
}

using G = TutorialEffectGeometry;
constexpr Lane Row(int i) {
  return {LaneAxis::Horizontal, static_cast<std::uint8_t>(i)};
}
constexpr Lane Column(int i) {
  return {LaneAxis::Vertical, static_cast<std::uint8_t>(i)};
}

TEST(TutorialEffects, ASpotlightDarkensTheCellsOnEitherSideOfItsLane) {
  struct Case {
    const char* name;
    Lane lane;
    int size;
    G::Box before, after;
  } cases[] = {
      {"row 0 of 5", Row(0), 5, {{250, 0}, {500, 0}}, {{250, 300}, {500, 400}}},
      {"column 4 of 5", Column(4), 5, {{200, 250}, {400, 500}}, {{500, 250}, {0, 500}}},
      {"row 2 of 5", Row(2), 5, {{250, 100}, {500, 200}}, {{250, 400}, {500, 200}}},
      // An odd count of cells after the lane: the box still covers exactly those cells.
      {"row 1 of 5", Row(1), 5, {{250, 50}, {500, 100}}, {{250, 350}, {500, 300}}},
      {"column 3 of 10", Column(3), 10, {{150, 500}, {300, 1000}}, {{700, 500}, {600, 1000}}},
  };
  for (const auto& c : cases) {
    auto boxes = G::Spotlight(c.lane, c.size);
    EXPECT_EQ(boxes[0], c.before) << c.name;
    EXPECT_EQ(boxes[1], c.after) << c.name;
    // Together with the lane they cover the whole board.
    const float lane = 100;
    const bool row = c.lane.IsHorizontal();
    const float covered =
        (row ? boxes[0].size.y + boxes[1].size.y : boxes[0].size.x + boxes[1].size.x) + lane;
    EXPECT_EQ(covered, c.size * 100.f) << c.name;
  }
}

TEST(TutorialEffects, ArrowsStandOneCellOutsideTheirLane) {
  auto row = G::LaneArrow(Row(2), 5);
  EXPECT_EQ(row.position, glm::vec2(-50, 250));
  EXPECT_EQ(row.rotation, 0);
  auto column = G::LaneArrow(Column(2), 10);
  EXPECT_EQ(column.position, glm::vec2(250, 1050));
  EXPECT_EQ(column.rotation, -90);
}

TEST(TutorialEffects, ABlockFrameEnclosesItsCellsWithAMarginOfTen) {
  // Cells 2 to 4 of row 1.
  auto row = G::BlockFrame(Row(1), {2, 5}, false);
  EXPECT_EQ(row.position, glm::vec2(190, 90));
  EXPECT_EQ(row.size, glm::vec2(320, 120));
  EXPECT_EQ(row.rotation, 0);
  EXPECT_FALSE(row.fromFarEnd);
  EXPECT_TRUE(G::BlockFrame(Row(1), {2, 5}, true).fromFarEnd);
  // A column's frame is turned up: its corner sits right of the column, and it is drawn from the
  // other end unless reversed.
  auto column = G::BlockFrame(Column(3), {1, 5}, false);
  EXPECT_EQ(column.position, glm::vec2(410, 90));
  EXPECT_EQ(column.size, glm::vec2(420, 120));
  EXPECT_EQ(column.rotation, 90);
  EXPECT_TRUE(column.fromFarEnd);
}

}  // namespace
}  // namespace zintra::nonogram
