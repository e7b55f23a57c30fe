// The board, its analysis under both clue rules, the controller's stroke rules and hints.
#include <gtest/gtest.h>

#include "features/nonogram_game/model/level_play.h"

namespace zintra::nonogram {
namespace {

constexpr Rgba F{200, 100, 50, 255}, E{0, 0, 0, 0};

// Rows top first, as drawn; '#' filled. Square only.
std::shared_ptr<LevelData> Make(std::initializer_list<const char*> rowsTopFirst) {
  std::vector<const char*> rows(rowsTopFirst);
  std::vector<Rgba> pixels;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    for (const char* c = *it; *c; ++c) pixels.push_back(*c == '#' ? F : E);
  return std::make_shared<LevelData>(std::move(pixels));
}

// A one-row problem on a square board: row 0 holds `row`, all other rows are full so that the
// columns never interfere with what the test looks at.
std::shared_ptr<LevelData> RowLevel(const std::string& row) {
  std::vector<Rgba> pixels;
  int n = static_cast<int>(row.size());
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) pixels.push_back(y == 0 ? (row[x] == '#' ? F : E) : F);
  return std::make_shared<LevelData>(std::move(pixels));
}

struct Recorder : ILevelPlayView {
  std::vector<LaneBlock> clues;
  std::vector<Lane> lanes;
  std::vector<Coord> wrong;
  void ShowClueCompleted(LaneBlock b) override { clues.push_back(b); }
  void ShowLaneCompleted(Lane l, Coord) override { lanes.push_back(l); }
  void ShowWrongGuess(Coord c, FillState) override { wrong.push_back(c); }
};

struct Play {
  explicit Play(std::shared_ptr<LevelData> level, bool smart = false, bool autoX = false)
      : model(NonogramLevelKey::Normal(0), level, GameSnapshot(*level), autoX, smart),
        play(model, bus, view) {}
  void Mark(int x, FillState s) { play.HandleStroke(s, Stroke::Single({x, 0})); }
  bool Done(int block) const { return model.Blocks()[block]; }
  GameModel model;
  NonogramEventBus bus;
  Recorder view;
  LevelPlay play;
};

constexpr auto P = FillState::Positive, X = FillState::Negative;
const Lane kRow0{LaneAxis::Horizontal, 0};

TEST(BoardModel, FreshBoardCrossesEmptyLanesAndListedCells) {
  auto level = Make({"#....", ".....", "#.#..", "#....", "....."});
  level->Hints().push_back(9);  // (4,1)
  BoardModel board(*level);
  for (int x = 0; x < 5; ++x) EXPECT_EQ(board[(Coord{x, 3})], X) << "row 3 is empty";
  EXPECT_EQ(board[9], X);
  EXPECT_EQ(board[(Coord{0, 1})], FillState::Blank);
  Play all(Make({".....", ".....", ".....", ".....", "....."}));
  EXPECT_TRUE(all.model.CheckLevelCompleted()) << "a board with nothing to fill is complete";
}

TEST(BoardAnalyzer, LogicalRuleNeedsTheBlockPinnedFromAnEdge) {
  // Row of 10, clue 2 2 (blocks 2:4 and 6:8).
  const std::string row = "..##..##..";
  Play logical(RowLevel(row));
  Play smart(RowLevel(row), /*smart=*/true);
  int first = logical.model.Level().Blocks().GetStartingBlock(kRow0);
  for (auto* p : {&logical, &smart}) p->Mark(2, P), p->Mark(3, P);
  EXPECT_TRUE(smart.Done(first));
  EXPECT_FALSE(logical.Done(first));
  logical.Mark(0, X);
  logical.Mark(1, X);
  EXPECT_TRUE(logical.Done(first)) << "cells 0 to 3 decided from the left edge";
  EXPECT_FALSE(logical.Done(first + 1));
  EXPECT_EQ(logical.view.clues, (std::vector<LaneBlock>{{kRow0, 0}}));

  // The backward scan: 8 and 9 crossed, 6 and 7 filled pins the second block from the right.
  Play back(RowLevel(row));
  for (int x : {8, 9}) back.Mark(x, X);
  for (int x : {6, 7}) back.Mark(x, P);
  EXPECT_TRUE(back.Done(first + 1));
  EXPECT_FALSE(back.Done(first));
}

TEST(BoardAnalyzer, LogicalRuleCases) {
  // Row of 5, clue 1 1: filling cell 0 pins the first block at once; crossing 4 while 3 is blank
  // pins nothing; filling 3 completes the lane.
  Play a(RowLevel("#..#."));
  int first = a.model.Level().Blocks().GetStartingBlock(kRow0);
  a.Mark(0, P);
  EXPECT_TRUE(a.Done(first));
  a.Mark(4, X);
  EXPECT_FALSE(a.Done(first + 1));
  a.Mark(3, P);
  EXPECT_TRUE(a.model.Lanes().IsCompleted(kRow0));
  EXPECT_TRUE(a.Done(first + 1));
  // Row of 5, clue 2 at 3:5: crossing 0..2 and filling 3 does not pin it; 4 completes the lane.
  Play b(RowLevel("...##"));
  first = b.model.Level().Blocks().GetStartingBlock(kRow0);
  for (int x : {0, 1, 2}) b.Mark(x, X);
  b.Mark(3, P);
  EXPECT_FALSE(b.Done(first));
  b.Mark(4, P);
  EXPECT_TRUE(b.Done(first));
}

TEST(BoardAnalyzer, WholeBoardPassAgreesWithIncrementalPlay) {
  // Switching the rule recomputes the flags; turning smart completion off can remove some.
  const std::string row = "..##..##..";
  Play p(RowLevel(row), /*smart=*/true);
  int first = p.model.Level().Blocks().GetStartingBlock(kRow0);
  p.Mark(2, P), p.Mark(3, P);
  ASSERT_TRUE(p.Done(first));
  p.play.ChangeSmartClueCompletion(false);
  EXPECT_FALSE(p.Done(first));
  p.play.ChangeSmartClueCompletion(true);
  EXPECT_TRUE(p.Done(first));
}

TEST(LevelPlay, StrokeStopsAtTheFirstWrongCellAndSkipsMarkedOnes) {
  Play p(RowLevel("##.#....."));
  int fills = 0, strokes = 0;
  auto a = p.bus.AfterFillCell.Connect([&](Coord) { ++fills; });
  auto b = p.bus.AfterFillCellWithStroke.Connect([&](Stroke, bool) { ++strokes; });
  p.play.HandleStroke(P, {{0, 0}, LaneDirection::Right, 4});
  EXPECT_EQ(p.model.Board()[0], P);
  EXPECT_EQ(p.model.Board()[1], P);
  EXPECT_EQ(p.model.Board()[3], FillState::Blank) << "nothing after the wrong cell";
  EXPECT_EQ(p.model.WrongGuesses(), 1);
  EXPECT_EQ(fills, 2);
  EXPECT_EQ(strokes, 1);
  // A stroke whose first cell is wrong marks nothing and raises nothing.
  p.play.HandleStroke(P, Stroke::Single({2, 0}));
  EXPECT_EQ(strokes, 1);
  EXPECT_EQ(p.model.WrongGuesses(), 2);
  // Marked cells are skipped, even with the other mode, without a wrong guess.
  p.play.HandleStroke(X, {{0, 0}, LaneDirection::Right, 3});
  EXPECT_EQ(p.model.WrongGuesses(), 2);
  EXPECT_EQ(p.model.Board()[2], X);
}

TEST(LevelPlay, AutoCrossFillsTheRestOfACompletedLaneOnly) {
  Play p(RowLevel("##......."), false, /*autoX=*/true);
  p.play.HandleStroke(P, {{0, 0}, LaneDirection::Right, 2});
  ASSERT_TRUE(p.model.Lanes().IsCompleted(kRow0));
  for (int x = 2; x < 9; ++x) EXPECT_EQ(p.model.Board()[x], X);
  EXPECT_EQ(p.view.lanes.front(), kRow0);
}

TEST(Hints, SampleTakesDistinctBlankEmptyCells) {
  auto level = Make({"#....", "#....", "#....", "#....", "#...."});
  BoardModel board(*level);
  int blankEmpty = 0;
  for (int i = 0; i < 25; ++i) blankEmpty += board.IsBlank(i) && (*level)[i] == CellType::Empty;
  ASSERT_EQ(blankEmpty, 0) << "the empty columns start crossed";
  auto open = Make({"#.#.#", "#####", "#.#.#", "#####", "#.#.#"});
  BoardModel b(*open);
  std::vector<int> picked;
  EXPECT_TRUE(Hints::IsHintLeft(*open, b));
  bool more = Hints::SampleHints(*open, b, picked, 3);
  std::sort(picked.begin(), picked.end());
  EXPECT_EQ(std::unique(picked.begin(), picked.end()), picked.end());
  EXPECT_EQ(picked.size(), 3u);
  EXPECT_TRUE(more) << "6 candidates, 3 taken";
  for (int c : picked) EXPECT_EQ((*open)[c], CellType::Empty);
}

}  // namespace
}  // namespace zintra::nonogram
