#include "engine/tween/ease.h"

#include <cmath>

#include "engine/tween/easing.h"

namespace eng {
namespace {
constexpr float kTwoPi = 6.2831855f;

float Back(float t, float s) {
  return t * t * ((s + 1) * t - s);
}
float Elastic(float t, float amplitude, float period) {
  // In-elastic: the wave grows towards the end; amplitude below 1 is raised to 1.
  float p = period > 0 ? period : 0.3f;
  float a = amplitude;
  float shift;
  if (a < 1) {
    a = 1;
    shift = p / 4;
  } else {
    shift = p / kTwoPi * std::asin(1 / a);
  }
  float w = t - 1;
  return -(a * std::exp2(10 * w) * std::sin((w - shift) * kTwoPi / p));
}

}  // namespace

float EaseShape::Evaluate(float t) const {
  // A custom curve says itself where it ends (a shake curve returns to 0).
  if (ease == EaseType::Custom) return curve ? curve->Evaluate(t < 0 ? 0 : (t > 1 ? 1 : t)) : t;
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The back and elastic curves take the shape's own overshoot and period; the rest are the plain curves.
  switch (ease) {
    case EaseType::InBack:
      return Back(t, overshoot);
    case EaseType::OutBack:
      return 1 - Back(1 - t, overshoot);
    case EaseType::InOutBack: {
      float s = overshoot * 1.525f;
      return t < 0.5f ? 0.5f * Back(2 * t, s) : 1 - 0.5f * Back(2 - 2 * t, s);
    }
    case EaseType::InElastic:
      return Elastic(t, overshoot, period);
    case EaseType::OutElastic:
      return 1 - Elastic(1 - t, overshoot, period);
    case EaseType::InOutElastic: {
      float p = period > 0 ? period : 0.45f;
      return t < 0.5f ? 0.5f * Elastic(2 * t, overshoot, p) : 1 - 0.5f * Elastic(2 - 2 * t, overshoot, p);
    }
    default:
      break;
  }
  if (EaseFunc curve = ToFunc(ease)) return curve(0, 1, t);
  return t;
}

}  // namespace eng
