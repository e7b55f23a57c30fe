// The puzzle's smallest values: a cell's answer, a lane (one row or column) and one clue block.
#pragma once
#include <cstdint>

namespace zintra::nonogram {

enum class CellType : std::uint8_t { Empty = 0, Fill = 1 };

enum class LaneAxis : std::uint8_t { Horizontal = 0, Vertical = 1 };

struct Lane {
  LaneAxis axis = LaneAxis::Horizontal;
  std::uint8_t index = 0;
  bool IsHorizontal() const { return axis == LaneAxis::Horizontal; }
  // The flat cell index of a position along the lane: rows run left to right, columns bottom to top.
  int GetIndex(int position, int size) const {
    return IsHorizontal() ? index * size + position : position * size + index;
  }
  friend bool operator==(Lane, Lane) = default;
};

// One run of filled cells at positions begin .. end-1 of its lane.
struct LaneSpan {
  std::uint8_t begin = 0;
  std::uint8_t end = 0;
  int Length() const { return end - begin; }
  bool Contains(int position) const { return begin <= position && position < end; }
  friend bool operator==(LaneSpan, LaneSpan) = default;
};

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba, Rgba) = default;
};

}  // namespace zintra::nonogram
