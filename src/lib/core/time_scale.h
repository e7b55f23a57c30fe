// The loop's time scale as a base times a multiplier, so that a slow-motion effect and a pause
// screen can each set their own factor.
#pragma once
#include <functional>

namespace zintra {

class TimeScale {
 public:
  using Apply = std::function<void(float)>;  // sets the loop's time scale
  explicit TimeScale(Apply apply) : _apply(std::move(apply)) {}
  float Base() const { return _base; }
  float Multiplier() const { return _multiplier; }
  void SetBase(float v) { _base = v, Update(); }
  void SetMultiplier(float v) { _multiplier = v, Update(); }
  void Update() { _apply(_base * _multiplier); }
  void Reset() { _base = _multiplier = 1, Update(); }

 private:
  Apply _apply;
  float _base = 1, _multiplier = 1;
};

}  // namespace zintra
