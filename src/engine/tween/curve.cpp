/*
 * Builds a time-sorted key list and samples it by finding the two keys around a time and blending
 * their values and slopes. Both ways of making a curve from keys sort first, because Evaluate's
 * binary search relies on that order.
 */
#include "engine/tween/curve.h"

#include <algorithm>

namespace eng {
namespace {
// By time, keeping the authored order of keys at the same time (a jump is two keys at one time).
void SortByTime(std::vector<CurveKey>& keys) {
  // An insertion sort that swaps only on a strictly earlier time, which is what keeps equal keys
  // in order; std::sort would not promise that.
  for (std::size_t i = 1; i < keys.size(); ++i)
    for (std::size_t j = i; j > 0 && keys[j].time < keys[j - 1].time; --j) std::swap(keys[j], keys[j - 1]);
}
}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
  SortByTime(_keys);
}

Curve Curve::Through(const std::vector<std::pair<float, float>>& points, bool linear) {
  std::vector<CurveKey> keys;
  keys.reserve(points.size());
  for (auto& [t, v] : points) keys.push_back({t, v, 0, 0, false});
  SortByTime(keys);
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    float dt = keys[i + 1].time - keys[i].time;
    // Two keys at one time would divide by zero, so a jump gets slope 0.
    float slope = dt > 0 ? (keys[i + 1].value - keys[i].value) / dt : 0;
    if (linear) {
      keys[i].outSlope = slope;
      keys[i + 1].inSlope = slope;
    }
  }
  if (!linear) {
    // Inner keys take the slope between their neighbours; the ends stay flat.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
      float dt = keys[i + 1].time - keys[i - 1].time;
      // For (0,0), (1,3), (2,4) the middle key gets (4 - 0) / 2 = 2.
      float slope = dt > 0 ? (keys[i + 1].value - keys[i - 1].value) / dt : 0;
      keys[i].inSlope = keys[i].outSlope = slope;
    }
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // Finds the first key later than `time`; the returns above ensure that it exists and has a key
  // before it. At a jump between inner keys, the exact time already takes the later key.
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, auto& k) { return t < k.time; });
  const CurveKey& b = *next;
  const CurveKey& a = *(next - 1);
  if (a.step) return a.value;
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Slopes are per unit of time, so dt scales them to the piece. Keys (0,0) and (2,4) with slope 2
  // give at time 1: 0 + 0.5 + 2 - 0.5 = 2.
  return h00 * a.value + h10 * dt * a.outSlope + h01 * b.value + h11 * dt * b.inSlope;
}

}  // namespace eng
