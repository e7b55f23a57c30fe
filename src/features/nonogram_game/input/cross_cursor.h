// The cross keys' cursor apart from any screen: it starts at the board's centre, wraps at the edges,
// and a held arrow steps once on press, again after 0.4 s and then every 0.1 s, at most once a frame.
#pragma once
#include <optional>

#include "features/nonogram_game/model/cell_types.h"

namespace zintra::nonogram {

class CrossCursor {
 public:
  static constexpr float kFirstRepeat = 0.4f, kRepeat = 0.1f;
  explicit CrossCursor(int size = 0) : _size(size) {}
  void Reset(int size) {
    _size = size;
    _coord = {size / 2, size / 2};
    _held.reset();
  }
  Coord Position() const { return _coord; }
  void Move(Coord delta) {
    _coord = {(_coord.x + delta.x + _size) % _size, (_coord.y + delta.y + _size) % _size};
  }
  void Press(Coord delta) {
    Move(delta);
    _held = delta;
    _timer = kFirstRepeat;
  }
  void Release() { _held.reset(); }
  bool Held() const { return _held.has_value(); }
  // True when the held arrow stepped in this frame; the overshoot carries over.
  bool Tick(float dt) {
    if (!_held) return false;
    _timer -= dt;
    if (_timer > 0) return false;
    _timer += kRepeat;
    Move(*_held);
    return true;
  }

 private:
  int _size;
  Coord _coord;
  std::optional<Coord> _held;
  float _timer = 0;
};

}  // namespace zintra::nonogram
