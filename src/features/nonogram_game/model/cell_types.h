// What the player puts on a cell, where a cell is, and a stroke: a straight run of cells written in
// one gesture or key press. Rows run left to right, columns bottom to top; (0, 0) is bottom left.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "features/nonogram_game/model/level_types.h"

namespace zintra::nonogram {

enum class FillState : std::uint8_t { Blank = 0, Positive = 1, Negative = 2 };

enum class LaneDirection : std::uint8_t { Left = 0, Down = 1, Right = 2, Up = 3 };

enum class NonogramControlType : std::uint8_t { Touch = 0, Cross = 1 };

inline bool IsHorizontal(LaneDirection d) {
  return d == LaneDirection::Left || d == LaneDirection::Right;
}

struct Coord {
  int x = 0, y = 0;
  Coord operator+(Coord o) const { return {x + o.x, y + o.y}; }
  Coord operator-(Coord o) const { return {x - o.x, y - o.y}; }
  Coord Abs() const { return {std::abs(x), std::abs(y)}; }
  bool IsInSize(int size) const { return x >= 0 && x < size && y >= 0 && y < size; }
  int ToIndex(int size) const { return y * size + x; }
  static Coord FromIndex(int index, int size) { return {index % size, index / size}; }
  Lane Row() const { return {LaneAxis::Horizontal, static_cast<std::uint8_t>(y)}; }
  Lane Column() const { return {LaneAxis::Vertical, static_cast<std::uint8_t>(x)}; }
  std::string ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
  friend bool operator==(Coord, Coord) = default;
};

struct Stroke {
  Coord from;
  LaneDirection direction = LaneDirection::Left;
  std::uint8_t length = 1;

  static Stroke Single(Coord c) { return {c, LaneDirection::Left, 1}; }
  Coord operator[](int i) const {
    switch (direction) {
      case LaneDirection::Left:
        return {from.x - i, from.y};
      case LaneDirection::Down:
        return {from.x, from.y - i};
      case LaneDirection::Right:
        return {from.x + i, from.y};
      case LaneDirection::Up:
        return {from.x, from.y + i};
    }
    throw std::out_of_range("direction");
  }
  friend bool operator==(Stroke, Stroke) = default;
};

// A lane's blocks inside a level's flat block list.
struct LevelBlockRange {
  int start = 0, end = 0;  // end exclusive
  int Count() const { return end - start; }
  int IndexOf(int blockIndex) const { return blockIndex - start; }
};

// A clue block named the way the clue view plays it: its lane and its place in that lane.
struct LaneBlock {
  Lane lane;
  int index = 0;
  friend bool operator==(LaneBlock, LaneBlock) = default;
};

}  // namespace zintra::nonogram
