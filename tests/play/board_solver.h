// Solves a board as a player who knows only nonograms: from the clues the driver reports, line by
// line, and says where each cell is on screen.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/formats/json.h"

namespace zintra::play {

using Line = std::vector<int>;  // -1 unknown, 0 empty, 1 filled

// Every way the clue fits the line as known; the cells all of them agree on become known.
inline bool SolveLine(const std::vector<int>& clue, Line& line) {
  const int n = static_cast<int>(line.size());
  Line all(n, -2);
  Line cur(n, 0);
  bool any = false;
  auto place = [&](auto& self, std::size_t j, int from) -> void {
    if (j == clue.size()) {
      for (int i = from; i < n; ++i)
        if (line[i] == 1) return;
      for (int i = 0; i < n; ++i) all[i] = all[i] == -2 ? cur[i] : (all[i] == cur[i] ? cur[i] : -1);
      any = true;
      return;
    }
    for (int s = from; s + clue[j] <= n; ++s) {
      bool ok = true;
      for (int i = from; i < s && ok; ++i) ok = line[i] != 1;
      for (int i = s; i < s + clue[j] && ok; ++i) ok = line[i] != 0;
      if (ok && s + clue[j] < n) ok = line[s + clue[j]] != 1;
      if (!ok) continue;
      for (int i = s; i < s + clue[j]; ++i) cur[i] = 1;
      self(self, j + 1, s + clue[j] + 1);
      for (int i = s; i < s + clue[j]; ++i) cur[i] = 0;
      if (line[s] == 1) break;  // a run cannot start past a filled cell
    }
  };
  place(place, 0, 0);
  if (!any) return false;
  for (int i = 0; i < n; ++i)
    if (line[i] == -1 && all[i] != -1) line[i] = all[i];
  return true;
}

inline std::vector<int> Numbers(const eng::Json& list) {
  std::vector<int> out;
  for (std::size_t i = 0; i < list.Size(); ++i) out.push_back(static_cast<int>(list.At(i).AsDouble()));
  return out;
}

// Rows top first, each left to right; columns left first, each top to bottom, as the board reads.
inline std::vector<Line> Solve(const eng::Json& board) {
  const int n = static_cast<int>(board.Get("size").AsDouble());
  std::vector<Line> grid(n, Line(n, -1));
  auto marks = board.Get("marks");
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (marks.At(r).AsString()[c] == 'x') grid[r][c] = 0;
  for (bool changed = true; changed;) {
    changed = false;
    for (int r = 0; r < n; ++r) {
      Line before = grid[r];
      EXPECT_TRUE(SolveLine(Numbers(board.Get("rows").At(r)), grid[r]));
      changed |= before != grid[r];
    }
    for (int c = 0; c < n; ++c) {
      Line col(n);
      for (int r = 0; r < n; ++r) col[r] = grid[r][c];
      Line before = col;
      EXPECT_TRUE(SolveLine(Numbers(board.Get("cols").At(c)), col));
      for (int r = 0; r < n; ++r) grid[r][c] = col[r];
      changed |= before != col;
    }
  }
  return grid;
}

struct Cells {
  double x, y, w;
  int n;
  std::string At(int c, int r) const {
    return std::to_string(static_cast<int>(x + (c + 0.5) * w / n)) + " " +
           std::to_string(static_cast<int>(y + (r + 0.5) * w / n));
  }
};

inline Cells CellsOf(const eng::Json& board) {
  auto rect = board.Get("rect");
  return {rect.At(0).AsDouble(), rect.At(1).AsDouble(), rect.At(2).AsDouble(),
          static_cast<int>(board.Get("size").AsDouble())};
}

}  // namespace zintra::play
