// Proves a level fair: only forced one-line deductions, repeated until nothing changes. No search and
// no guess, so a board it finishes has exactly one solution that a player can reach by reasoning.
//
// A lane is two bit sets (filled, crossed) and the list of every way its clue can be laid out, each
// a bit set too. A visit drops the layouts that disagree with what is known; the cells all survivors
// fill are filled, those none fills are crossed. Layouts only ever drop out, so a lane's list shrinks
// as the board fills, and the full lists are made once per clue and kept for the next level.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace zintra::nonogram {

enum class Mark : std::uint8_t { Unknown = 0, Filled = 1, Crossed = 2 };

struct LineSolveResult {
  bool solved = false;         // every cell is known
  bool contradiction = false;  // the clues cannot hold with the given marks
  int unknown = 0;             // cells left unknown
  int passes = 0;              // lane deductions made
};

class LineSolver {
 public:
  // clues: size rows (bottom first), then size columns (left first). board: y * size + x, may
  // hold pre-crossed or known cells; it is completed in place as far as line logic reaches.
  static LineSolveResult Solve(int size, const std::vector<std::vector<int>>& clues,
                               std::vector<Mark>& board);
  // One lane: every cell that all placements of the clue agree on. False when no placement fits.
  static bool SolveLine(std::span<const int> clue, std::span<Mark> line);
};

}  // namespace zintra::nonogram
