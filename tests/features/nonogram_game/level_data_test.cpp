/*
 * Checks how a flat array of colours becomes a puzzle: its size, its filled cells, the runs in
 * each lane and the clues they give. Make builds levels from rows as drawn, and Lengths reduces
 * spans to clue numbers for comparing. Blocks lie in one table, rows from the bottom up and then
 * columns from the left, so a lane's first block depends on the counts of all lanes before it.
 */
#include "features/nonogram_game/model/level_data.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace zintra::nonogram {
namespace {

constexpr Rgba F{200, 100, 50, 255}, E{0, 0, 0, 0};

// Rows are given top first, as they are drawn; the level stores the bottom row first.
LevelData Make(std::initializer_list<const char*> rowsTopFirst) {
  std::vector<const char*> rows(rowsTopFirst);
  std::vector<Rgba> pixels;
  // Walking the rows backwards puts the bottom row at index 0, so y grows upwards in the
  // expectations below.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    for (const char* c = *it; *c; ++c) pixels.push_back(*c == '#' ? F : E);
  return LevelData(std::move(pixels));
}

std::vector<int> Lengths(std::span<const LaneSpan> spans) {
  std::vector<int> out;
  // A span's end is exclusive: {3, 5} covers cells 3 and 4 and has length 2.
  for (auto s : spans) out.push_back(s.Length());
  return out;
}

TEST(LevelData, SizeMustBeASquareUpTo15) {
  EXPECT_EQ(LevelData(std::vector<Rgba>(25)).Size(), 5);
  EXPECT_EQ(LevelData(std::vector<Rgba>(225)).Size(), 15);
  EXPECT_THROW(LevelData(std::vector<Rgba>(24)), std::out_of_range);
  // 256 is a square, 16 by 16, but over the largest size; 24 above is no square at all.
  EXPECT_THROW(LevelData(std::vector<Rgba>(256)), std::out_of_range);
}

TEST(LevelData, AlphaAboveTenFills) {
  std::vector<Rgba> px(4);
  px[0].a = 10, px[1].a = 11, px[2].a = 200, px[3].a = 0;
  LevelData level(px);
  EXPECT_EQ(level[0], CellType::Empty);
  EXPECT_EQ(level[1], CellType::Fill);
  EXPECT_EQ(level[2], CellType::Fill);
  EXPECT_EQ(level[3], CellType::Empty);
}

TEST(LevelData, RunsOfARow) {
  std::vector<CellType> cells;
  for (char c : std::string("##.##.#")) cells.push_back(c == '#' ? CellType::Fill : CellType::Empty);
  std::vector<LaneSpan> out;
  LevelBlocks::AnalyzeBlocksOfLane(cells, out);
  // The last run touches the end of the lane, so it must be closed there without an empty cell
  // after it.
  EXPECT_EQ(out, (std::vector<LaneSpan>{{0, 2}, {3, 5}, {6, 7}}));
}

TEST(LevelData, CluesInReadingOrderBottomRowAndLeftColumnFirst) {
  auto level = Make({".....",                               // y = 4, empty
                     "#####", "#.#.#", "##...", "#...#"});  // y = 0
  Lane row0{LaneAxis::Horizontal, 0}, row4{LaneAxis::Horizontal, 4}, col0{LaneAxis::Vertical, 0};
  EXPECT_EQ(Lengths(level.Blocks()[row0]), (std::vector<int>{1, 1}));
  EXPECT_TRUE(level.Blocks()[row4].empty());
  EXPECT_TRUE(level.IsEmptyLane(row4));
  // An empty last row's range ends where column 0's blocks begin.
  EXPECT_EQ(level.Blocks().GetStartingBlock(col0), 7);
  EXPECT_EQ(Lengths(level.Blocks()[col0]), (std::vector<int>{4}));
  // Column 4 reads bottom to top: y 0, then y 2 and 3.
  EXPECT_EQ(Lengths(level.Blocks()[Lane{LaneAxis::Vertical, 4}]), (std::vector<int>{1, 2}));
  auto clues = level.Clues();
  ASSERT_EQ(clues.size(), 10u);
  // Clues list the five rows first: index 3 is row 3, and index 7 is column 7 - 5 = 2.
  EXPECT_EQ(clues[3], (std::vector<int>{5}));
  EXPECT_EQ(clues[7], (std::vector<int>{2}));  // column 2: y 2 and 3
  // The last column's blocks end the table.
  EXPECT_EQ(level.Blocks().GetStartingBlock(Lane{LaneAxis::Vertical, 4}) + 2, level.Blocks().Count());
}

TEST(LevelData, ColumnViewsAgreeWithRows) {
  auto level = Make({"#..", ".#.", "..#"});
  auto col = level[Lane{LaneAxis::Vertical, 2}];
  // The diagonal changes when turned upside down, so rows stored in the wrong order would swap the
  // filled and the empty end of this column.
  EXPECT_EQ(col[0], CellType::Fill);  // (2, 0)
  EXPECT_EQ(col[2], CellType::Empty);
  auto top = level[Lane{LaneAxis::Horizontal, 2}];
  EXPECT_EQ(top[0], CellType::Fill);
}

}  // namespace
}  // namespace zintra::nonogram
