// A curve of keys over time, each with an in and an out slope, evaluated as cubic Hermite pieces.
// It is a custom ease for tweens and the value track of an animation clip. Before the first key and
// after the last the curve holds that key's value.
#pragma once
#include <vector>

namespace eng {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inSlope = 0;
  float outSlope = 0;
  bool step = false;  // hold this key's value until the next key
};

class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<CurveKey> keys);
  // Keys given as (time, value) pairs with slopes that make the curve smooth through them (flat at
  // the ends); `linear` makes straight pieces instead.
  static Curve Through(const std::vector<std::pair<float, float>>& points, bool linear = false);

  float Evaluate(float time) const;
  const std::vector<CurveKey>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }
  float StartTime() const { return _keys.empty() ? 0 : _keys.front().time; }
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

 private:
  std::vector<CurveKey> _keys;  // by time
};

}  // namespace eng
