/*
 * Tracks one finger from Down to Up and returns a stroke only when it reaches another cell on the
 * board.
 */
#include "features/nonogram_game/input/stroke_builder.h"

#include <cstdlib>

namespace zintra::nonogram {

std::optional<Stroke> StrokeBuilder::Down(int pointer, Coord cell) {
  if (_pointer || !cell.IsInSize(_size)) return std::nullopt;
  _pointer = pointer;
  _first = _last = cell;
  return Stroke::Single(cell);
}

std::optional<Stroke> StrokeBuilder::Drag(int pointer, Coord n) {
  if (!_pointer || *_pointer != pointer) return std::nullopt;
  const Coord last = *_last;
  if (n == last) return std::nullopt;
  const Coord d = n - last;
  // Lengths count both ends: from x = 2 to x = 5 is 4 cells, the first already covered by the last
  // stroke.
  const int ax = std::abs(d.x) + 1, ay = std::abs(d.y) + 1;
  // The first step fixes the axis (a diagonal tie goes vertical); the sign is taken anew each step.
  const bool horizontal = _direction ? IsHorizontal(*_direction) : ax > ay;
  const LaneDirection direction = horizontal ? (d.x > 0 ? LaneDirection::Right : LaneDirection::Left)
                                             : (d.y > 0 ? LaneDirection::Up : LaneDirection::Down);
  _direction = direction;
  // Movement across the axis is dropped: from (2, 3) to (5, 4) on a row gives (5, 3).
  const Coord target = horizontal ? Coord{n.x, last.y} : Coord{last.x, n.y};
  // A target off the board isn't clamped; _last stays, so the next stroke starts from there.
  if (target == last || !target.IsInSize(_size)) return std::nullopt;
  _last = target;
  return Stroke{last, direction, static_cast<std::uint8_t>(horizontal ? ax : ay)};
}

void StrokeBuilder::Up(int pointer) {
  if (_pointer && *_pointer == pointer) Clear();
}

void StrokeBuilder::Clear() {
  _pointer.reset();
  _first.reset();
  _last.reset();
  _direction.reset();
}

}  // namespace zintra::nonogram
