/*
 * Decides a lane by dynamic programming from both ends: one table tells which leading blocks fit a
 * prefix, the other which trailing blocks fit a suffix, and joining them shows what each cell can
 * be. Solve runs this on a copy of each dirty lane, writes the differences back and marks the
 * crossing lanes until a sweep changes nothing. Known marks are never altered, so every change
 * uses up an unknown cell and the loop must end.
 */
#include "features/nonogram_game/model/reference_line_solver.h"

#include <array>

namespace zintra::nonogram {

namespace {

constexpr int kMax = 32;  // longest lane we solve; boards are at most 15 cells a side

using Table = std::array<std::array<bool, kMax + 2>, kMax + 2>;

}  // namespace

bool ReferenceLineSolver::SolveLine(std::span<const int> clue, std::span<Mark> line) {
  const int n = static_cast<int>(line.size());
  const int k = static_cast<int>(clue.size());
  if (n > kMax || k > kMax) return false;
  // crossed[i]: crossed cells in [0, i); filled likewise, for range checks in constant time.
  std::array<int, kMax + 1> crossed{}, filled{};
  for (int i = 0; i < n; ++i) {
    crossed[i + 1] = crossed[i] + (line[i] == Mark::Crossed);
    filled[i + 1] = filled[i] + (line[i] == Mark::Filled);
  }
  auto noCross = [&](int a, int b) { return crossed[b] - crossed[a] == 0; };
  auto noFill = [&](int a, int b) { return filled[b] - filled[a] == 0; };

  // pre[j][i]: blocks 0..j-1 fit in cells [0, i); suf[j][i]: blocks j..k-1 fit in cells [i, n).
  Table pre{}, suf{};
  for (int i = 0; i <= n; ++i) pre[0][i] = noFill(0, i);
  for (int j = 1; j <= k; ++j) {
    const int len = clue[j - 1];
    for (int i = 1; i <= n; ++i) {
      // Either cell i-1 stays empty, or block j-1 ends at i with an unfilled gap before it. For
      // clue 2 1 on five unknown cells, pre[2][4] is the first true entry of its row: s = 3, the
      // gap is cell 2, and pre[1][2] holds.
      bool v = pre[j][i - 1] && line[i - 1] != Mark::Filled;
      int s = i - len;
      if (!v && s >= 0 && noCross(s, i)) {
        if (s == 0)
          v = j == 1;
        else
          v = line[s - 1] != Mark::Filled && pre[j - 1][s - 1];
      }
      pre[j][i] = v;
    }
  }
  for (int i = 0; i <= n; ++i) suf[k][i] = noFill(i, n);
  for (int j = k - 1; j >= 0; --j) {
    const int len = clue[j];
    for (int i = n - 1; i >= 0; --i) {
      bool v = suf[j][i + 1] && line[i] != Mark::Filled;
      int e = i + len;
      if (!v && e <= n && noCross(i, e)) {
        if (e == n)
          v = j == k - 1;
        else
          v = line[e] != Mark::Filled && suf[j + 1][e + 1];
      }
      suf[j][i] = v;
    }
  }
  // No placement at all: the line is returned untouched.
  if (!pre[k][n]) return false;

  std::array<int, kMax + 1> canFill{};  // difference array of cells some placement fills
  std::array<bool, kMax> canEmpty{};
  for (int c = 0; c < n; ++c) {
    if (line[c] == Mark::Filled) continue;
    // A cell can be empty when, for some j, the first j blocks fit before it and the rest after
    // it.
    for (int j = 0; j <= k && !canEmpty[c]; ++j) canEmpty[c] = pre[j][c] && suf[j][c + 1];
  }
  for (int j = 0; j < k; ++j) {
    const int len = clue[j];
    for (int s = 0; s + len <= n; ++s) {
      int e = s + len;
      if (!noCross(s, e)) continue;
      bool before = s == 0 ? j == 0 : line[s - 1] != Mark::Filled && pre[j][s - 1];
      bool after = e == n ? j == k - 1 : line[e] != Mark::Filled && suf[j + 1][e + 1];
      if (before && after) {
        // Clue 3 on five unknown cells can start at 0, 1 or 2, so the running sums are 1, 2, 3, 2,
        // 1. Only cell 2 cannot also be empty, so only it becomes Filled.
        ++canFill[s];
        --canFill[e];
      }
    }
  }
  int running = 0;
  for (int c = 0; c < n; ++c) {
    running += canFill[c];
    bool f = running > 0, e = canEmpty[c];
    if (!f && !e) return false;
    if (line[c] == Mark::Unknown)
      line[c] = f && !e ? Mark::Filled : (!f && e ? Mark::Crossed : Mark::Unknown);
  }
  return true;
}

LineSolveResult ReferenceLineSolver::Solve(int size, const std::vector<std::vector<int>>& clues,
                                           std::vector<Mark>& board) {
  LineSolveResult result;
  std::vector<bool> dirty(static_cast<std::size_t>(2 * size), true);
  std::array<Mark, kMax> line{};
  for (bool changed = true; changed;) {
    changed = false;
    for (int lane = 0; lane < 2 * size; ++lane) {
      if (!dirty[lane]) continue;
      dirty[lane] = false;
      const bool row = lane < size;
      const int index = row ? lane : lane - size;
      auto cell = [&](int p) { return row ? index * size + p : p * size + index; };
      for (int p = 0; p < size; ++p) line[p] = board[cell(p)];
      if (!SolveLine(clues[lane], std::span<Mark>(line.data(), size))) {
        result.contradiction = true;
        return result;
      }
      ++result.passes;
      for (int p = 0; p < size; ++p) {
        if (line[p] == board[cell(p)]) continue;
        board[cell(p)] = line[p];
        // Columns follow the rows in lane order, so a row's news is used in the same sweep, while
        // a column's news waits for the next one.
        dirty[row ? size + p : p] = true;  // the crossing lane learned something
        changed = true;
      }
    }
  }
  for (Mark m : board) result.unknown += m == Mark::Unknown;
  result.solved = result.unknown == 0;
  return result;
}

}  // namespace zintra::nonogram
