// The first line solver: a table over every (block, cell) pair for each lane, revisited whenever a
// crossing lane learns something. Kept as the measure the fast solver is compared with, in the
// benchmark and in the test that re-proves every packaged level with both.
#pragma once
#include "features/nonogram_game/model/line_solver.h"

namespace zintra::nonogram {

class ReferenceLineSolver {
 public:
  static LineSolveResult Solve(int size, const std::vector<std::vector<int>>& clues,
                               std::vector<Mark>& board);
  static bool SolveLine(std::span<const int> clue, std::span<Mark> line);
};

}  // namespace zintra::nonogram
