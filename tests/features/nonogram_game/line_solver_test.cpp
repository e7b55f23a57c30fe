#include "features/nonogram_game/model/line_solver.h"

#include <string>

#include <gtest/gtest.h>

namespace zintra::nonogram {
namespace {

std::string SolveOne(std::vector<int> clue, std::string marks) {
  std::vector<Mark> line;
  for (char c : marks) line.push_back(c == '#' ? Mark::Filled : c == 'x' ? Mark::Crossed : Mark::Unknown);
  if (!LineSolver::SolveLine(clue, line)) return "contradiction";
  std::string out;
  for (Mark m : line) out += m == Mark::Filled ? '#' : m == Mark::Crossed ? 'x' : '.';
  return out;
}

TEST(LineSolver, OneLaneDeductions) {
  struct Case {
    std::vector<int> clue;
    const char* given;
    const char* expected;
  } cases[] = {
      {{5}, ".....", "#####"},                                  // a full lane
      {{4}, ".....", ".###."},                                  // overlap
      {{3}, ".....", "..#.."},         {{}, ".....", "xxxxx"},  // an empty clue crosses everything
      {{2, 2}, ".....", "##x##"},                               // exact fit with a gap
      {{1}, "..#..", "xx#xx"},                                  // the run is found, the rest crossed
      {{3}, "x....", "x.##."},                                  // a cross pushes the run
      {{2}, ".x..x", "xx##x"},                                  // a gap too short for the run
      {{1, 1}, "#....", "#x..."},       // the first run is placed, its neighbour crossed
      {{2}, "#.#..", "contradiction"},  // two fills too far apart for one run of 2
      {{3}, ".x.x.", "contradiction"},
  };
  for (const auto& c : cases) EXPECT_EQ(SolveOne(c.clue, c.given), c.expected) << c.given;
}

// Clues of a board given top row first; rows in the solver are bottom first.
std::vector<std::vector<int>> CluesOf(std::vector<std::string> top) {
  int n = static_cast<int>(top.size());
  auto at = [&](int x, int y) { return top[n - 1 - y][x] == '#'; };
  std::vector<std::vector<int>> clues;
  for (int axis = 0; axis < 2; ++axis)
    for (int i = 0; i < n; ++i) {
      auto& c = clues.emplace_back();
      int run = 0;
      for (int p = 0; p <= n; ++p) {
        bool f = p < n && (axis == 0 ? at(p, i) : at(i, p));
        if (f)
          ++run;
        else if (run)
          c.push_back(run), run = 0;
      }
    }
  return clues;
}

TEST(LineSolver, FinishesABoardThatNeedsNoGuess) {
  std::vector<std::string> board = {"..#..", ".###.", "#####", "..#..", ".###."};
  std::vector<Mark> marks(25, Mark::Unknown);
  auto r = LineSolver::Solve(5, CluesOf(board), marks);
  EXPECT_TRUE(r.solved);
  EXPECT_FALSE(r.contradiction);
  EXPECT_EQ(marks[2 * 5 + 0], Mark::Filled);   // (0, 2)
  EXPECT_EQ(marks[0 * 5 + 0], Mark::Crossed);  // (0, 0)
}

TEST(LineSolver, StopsWhereOnlyAGuessWouldGoOn) {
  // Two diagonals share their clues: no line deduction starts.
  std::vector<std::string> board = {"#.", ".#"};
  std::vector<Mark> marks(4, Mark::Unknown);
  auto r = LineSolver::Solve(2, CluesOf(board), marks);
  EXPECT_FALSE(r.solved);
  EXPECT_EQ(r.unknown, 4);
  // A board that is unique but needs search (a cycle of two-way choices) also stays unsolved.
  std::vector<std::string> hard = {"#..#", "..#.", "#.#.", ".#.#"};
  std::vector<Mark> m2(16, Mark::Unknown);
  auto r2 = LineSolver::Solve(4, CluesOf(hard), m2);
  EXPECT_FALSE(r2.solved);
  EXPECT_GT(r2.unknown, 0);
}

TEST(LineSolver, ACrossGivenAtTheStartFinishesTheDiagonal) {
  std::vector<Mark> marks(4, Mark::Unknown);
  marks[0] = Mark::Crossed;  // (0, 0), empty in the picture: row 0 must then fill (1, 0)
  auto r = LineSolver::Solve(2, CluesOf({"#.", ".#"}), marks);
  EXPECT_TRUE(r.solved);
  EXPECT_EQ(marks[1], Mark::Filled);
  EXPECT_EQ(marks[2], Mark::Filled);
}

TEST(LineSolver, ReportsCluesThatCannotHold) {
  std::vector<Mark> marks(4, Mark::Unknown);
  std::vector<std::vector<int>> clues = {{2}, {2}, {1}, {1}};  // 4 filled by rows, 2 by columns
  EXPECT_TRUE(LineSolver::Solve(2, clues, marks).contradiction);
}

}  // namespace
}  // namespace zintra::nonogram
