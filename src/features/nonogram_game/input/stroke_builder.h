// One finger on the board made into strokes, apart from any screen: a press gives the pressed cell,
// and each drag step that reaches a new cell a stroke from the last cell reached, along the row or
// column the first step chose. The axis stays until the finger lifts; only its direction may turn.
#pragma once
#include <optional>

#include "features/nonogram_game/model/cell_types.h"

namespace zintra::nonogram {

class StrokeBuilder {
 public:
  explicit StrokeBuilder(int levelSize = 0) : _size(levelSize) {}
  void SetLevelSize(int size) { _size = size; }
  // A press off the board, or a second finger, starts nothing.
  std::optional<Stroke> Down(int pointer, Coord cell);
  std::optional<Stroke> Drag(int pointer, Coord cell);
  void Up(int pointer);
  void Clear();
  bool Tracking() const { return _pointer.has_value(); }

 private:
  int _size;
  std::optional<int> _pointer;
  std::optional<Coord> _first, _last;
  std::optional<LaneDirection> _direction;
};

}  // namespace zintra::nonogram
