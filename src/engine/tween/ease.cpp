#include "engine/tween/ease.h"

#include <cmath>

#include "engine/reflect/enum_desc.h"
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

const RegisterEnum<Ease> names({
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
    {"Custom", Ease::Custom},
});
}  // namespace

float EaseShape::Evaluate(float t) const {
  // A custom curve says itself where it ends (a shake curve returns to 0).
  if (ease == Ease::Custom) return curve ? curve->Evaluate(t < 0 ? 0 : (t > 1 ? 1 : t)) : t;
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  using namespace easing;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(0, 1, t);
    case Ease::OutSine:
      return OutSine(0, 1, t);
    case Ease::InOutSine:
      return InOutSine(0, 1, t);
    case Ease::InQuad:
      return InQuad(0, 1, t);
    case Ease::OutQuad:
      return OutQuad(0, 1, t);
    case Ease::InOutQuad:
      return InOutQuad(0, 1, t);
    case Ease::InCubic:
      return InCubic(0, 1, t);
    case Ease::OutCubic:
      return OutCubic(0, 1, t);
    case Ease::InOutCubic:
      return InOutCubic(0, 1, t);
    case Ease::InQuart:
      return InQuart(0, 1, t);
    case Ease::OutQuart:
      return OutQuart(0, 1, t);
    case Ease::InOutQuart:
      return InOutQuart(0, 1, t);
    case Ease::InQuint:
      return InQuint(0, 1, t);
    case Ease::OutQuint:
      return OutQuint(0, 1, t);
    case Ease::InOutQuint:
      return InOutQuint(0, 1, t);
    case Ease::InExpo:
      return InExpo(0, 1, t);
    case Ease::OutExpo:
      return OutExpo(0, 1, t);
    case Ease::InOutExpo:
      return InOutExpo(0, 1, t);
    case Ease::InCirc:
      return InCirc(0, 1, t);
    case Ease::OutCirc:
      return OutCirc(0, 1, t);
    case Ease::InOutCirc:
      return InOutCirc(0, 1, t);
    case Ease::InBounce:
      return InBounce(0, 1, t);
    case Ease::OutBounce:
      return OutBounce(0, 1, t);
    case Ease::InOutBounce:
      return InOutBounce(0, 1, t);
    case Ease::InBack:
      return Back(t, overshoot);
    case Ease::OutBack:
      return 1 - Back(1 - t, overshoot);
    case Ease::InOutBack: {
      float s = overshoot * 1.525f;
      return t < 0.5f ? 0.5f * Back(2 * t, s) : 1 - 0.5f * Back(2 - 2 * t, s);
    }
    case Ease::InElastic:
      return Elastic(t, overshoot, period);
    case Ease::OutElastic:
      return 1 - Elastic(1 - t, overshoot, period);
    case Ease::InOutElastic: {
      float p = period > 0 ? period : 0.45f;
      return t < 0.5f ? 0.5f * Elastic(2 * t, overshoot, p) : 1 - 0.5f * Elastic(2 - 2 * t, overshoot, p);
    }
    case Ease::Custom:
      break;
  }
  return t;
}

}  // namespace eng
