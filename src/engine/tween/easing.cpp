/*
 * Computes each easing curve and its slope as plain functions of start, end and progress, and
 * looks them up by EaseType through two parallel tables. The out curves are the in curves turned
 * around, 1 - f(1 - t), and the in-out curves join a half-size copy of each at t = 0.5, working in
 * u = 2t. Nothing here keeps state between calls. The enumeration, the name list and both tables
 * have to be changed together.
 */
#include "engine/tween/easing.h"

#include <cmath>

#include "engine/reflect/enum_desc.h"

namespace eng {
namespace {
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
// kBack1 is kBack + 1, which makes the back polynomial kBack1 * t - kBack come to exactly one at t
// = 1, up to rounding.
constexpr float kBack = 1.70158f, kBack1 = 2.70158f;
// The overshoot of the in-out form is kBack times 1.525, the same factor EaseShape applies to its
// own overshoot.
constexpr float kBackInOut = 2.5949094f, kBackInOut1 = 3.5949094f;
// The shift is a quarter of the period, so the elastic sine stands at an extreme where the wave is
// at full strength.
constexpr float kPeriod = 0.3f, kShift = 0.075f;

float Clamp01(float t) {
  return t < 0 ? 0 : (t > 1 ? 1 : t);
}

// The bounce steps: f of t, and the constant each step subtracts (for the derivative).
float BounceF(float t, float& c) {
  // Four parabolas, each touching 1 where it meets the next. c is the middle of the step, where
  // the curve is lowest. At t = 0.5 the second step applies: 7.5625 * 0.04545 * 0.04545 + 0.75 =
  // 0.765625.
  if (t < 1 / 2.75f) {
    c = 0;
    return 7.5625f * t * t;
  }
  if (t < 2 / 2.75f) {
    c = 0.54545456f;
    return 7.5625f * (t - c) * (t - c) + 0.75f;
  }
  // Compared in double, so this limit is not rounded to float like the two before it. Beside the
  // limit the value is about 1 on either side, but c differs, and with it the sign of the
  // derivative.
  if (static_cast<double>(t) < 2.5 / 2.75) {
    c = 0.8181818f;
    return 7.5625f * (t - c) * (t - c) + 0.9375f;
  }
  c = 0.95454544f;
  return 7.5625f * (t - c) * (t - c) + 0.984375f;
}

// Progress measured from the nearer end: 0 to 1 in the first half, -1 to 0 in the second. An even
// power of it gives both halves one formula; an odd power needs its sign turned in the second.
float InOutW(float u) {
  return u < 1 ? u : u - 2;
}

// Ties each enumerator to the text it is known by. Custom has a name too, although the tables
// below hold no function for it.
const RegisterEnum<EaseType> names({
    {"InQuad", EaseType::InQuad},         {"OutQuad", EaseType::OutQuad},
    {"InOutQuad", EaseType::InOutQuad},   {"InCubic", EaseType::InCubic},
    {"OutCubic", EaseType::OutCubic},     {"InOutCubic", EaseType::InOutCubic},
    {"InQuart", EaseType::InQuart},       {"OutQuart", EaseType::OutQuart},
    {"InOutQuart", EaseType::InOutQuart}, {"InQuint", EaseType::InQuint},
    {"OutQuint", EaseType::OutQuint},     {"InOutQuint", EaseType::InOutQuint},
    {"InSine", EaseType::InSine},         {"OutSine", EaseType::OutSine},
    {"InOutSine", EaseType::InOutSine},   {"InExpo", EaseType::InExpo},
    {"OutExpo", EaseType::OutExpo},       {"InOutExpo", EaseType::InOutExpo},
    {"InCirc", EaseType::InCirc},         {"OutCirc", EaseType::OutCirc},
    {"InOutCirc", EaseType::InOutCirc},   {"Linear", EaseType::Linear},
    {"Spring", EaseType::Spring},         {"InBounce", EaseType::InBounce},
    {"OutBounce", EaseType::OutBounce},   {"InOutBounce", EaseType::InOutBounce},
    {"InBack", EaseType::InBack},         {"OutBack", EaseType::OutBack},
    {"InOutBack", EaseType::InOutBack},   {"InElastic", EaseType::InElastic},
    {"OutElastic", EaseType::OutElastic}, {"InOutElastic", EaseType::InOutElastic},
    {"Custom", EaseType::Custom},
});
}  // namespace

namespace easing {

float Linear(float s, float e, float t) {
  return s + (e - s) * Clamp01(t);
}
float LinearD(float s, float e, float) {
  return e - s;
}

float Spring(float s, float e, float t) {
  t = Clamp01(t);
  // A sine that quickens while its strength fades, laid over plain progress and stretched by up to
  // 2.2 early on. It passes the end on the way: t = 0.5 gives about (0.157 + 0.5) * 1.6 = 1.05. At
  // t = 1 the sine's factor is 0, so the result is the end value.
  float f =
      (std::sin(kPi * t * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
  return s + (e - s) * f;
}
// d/dt of the curve above, with t clamped.
float SpringD(float s, float e, float t) {
  t = Clamp01(t);
  // Product rule over the factors g and h; a is the sine's argument, p its fading strength, and da
  // and dp are their slopes. The slope of h is the constant -1.2.
  float a = kPi * t * (0.2f + 2.5f * t * t * t);
  float da = kPi * (0.2f + 10 * t * t * t);
  float w = 1 - t;
  float p = w > 0 ? std::pow(w, 2.2f) : 0;
  float dp = w > 0 ? -2.2f * std::pow(w, 1.2f) : 0;
  float g = std::sin(a) * p + t;
  float dg = std::cos(a) * da * p + std::sin(a) * dp + 1;
  float h = 1 + 1.2f * w;
  // At t = 1 this is 1 - 1.2 = -0.2 of the range, as the curve settles onto the end from above.
  return (e - s) * (dg * h - 1.2f * g);
}

float InQuad(float s, float e, float t) {
  return s + (e - s) * t * t;
}
float InQuadD(float s, float e, float t) {
  return (e - s) * 2 * t;
}
float OutQuad(float s, float e, float t) {
  return s + (e - s) * (-t * (t - 2));
}
float OutQuadD(float s, float e, float t) {
  return (e - s) * (-t - (t - 2));
}
float InOutQuad(float s, float e, float t) {
  float u = 2 * t;
  // The second half is the first turned around the middle: t = 0.75 gives u = 1.5 and -0.5 * (0.5
  // * -1.5 - 1) = 0.875.
  return s + (e - s) * (u < 1 ? 0.5f * u * u : -0.5f * ((u - 1) * (u - 3) - 1));
}
float InOutQuadD(float s, float e, float t) {
  float u = 2 * t;
  // Slope per unit of u, not of t: a caller who wants it per unit of t must double it.
  return (e - s) * (u < 1 ? u : 1 - (u - 1));
}

float InCubic(float s, float e, float t) {
  return s + (e - s) * t * t * t;
}
float InCubicD(float s, float e, float t) {
  return (e - s) * 3 * t * t;
}
float OutCubic(float s, float e, float t) {
  float w = t - 1;
  // w runs from -1 to 0, so the cube climbs from -1 to 0 and adding 1 lands on the end.
  return s + (e - s) * (w * w * w + 1);
}
float OutCubicD(float s, float e, float t) {
  return (e - s) * 3 * (t - 1) * (t - 1);
}
float InOutCubic(float s, float e, float t) {
  float u = 2 * t;
  float w = u - 2;
  // With t = 0.75, u is 1.5 and w is -0.5, giving 0.5 * (-0.125 + 2) = 0.9375.
  return s + (e - s) * (u < 1 ? 0.5f * u * u * u : 0.5f * (w * w * w + 2));
}
float InOutCubicD(float s, float e, float t) {
  float w = InOutW(2 * t);
  return (e - s) * 1.5f * w * w;
}

float InQuart(float s, float e, float t) {
  return s + (e - s) * t * t * t * t;
}
float InQuartD(float s, float e, float t) {
  return (e - s) * 4 * t * t * t;
}
float OutQuart(float s, float e, float t) {
  float w = t - 1;
  return s + (e - s) * -(w * w * w * w - 1);
}
float OutQuartD(float s, float e, float t) {
  float w = t - 1;
  // w is negative or 0 up to the end, so the minus sign makes the slope of a rising curve
  // positive.
  return (e - s) * -4 * w * w * w;
}
float InOutQuart(float s, float e, float t) {
  float u = 2 * t;
  float w = u - 2;
  return s + (e - s) * (u < 1 ? 0.5f * u * u * u * u : -0.5f * (w * w * w * w - 2));
}
float InOutQuartD(float s, float e, float t) {
  float u = 2 * t;
  float w = InOutW(u);
  // The cube keeps the sign of w, which is negative in the second half, hence the two signs.
  return (e - s) * (u < 1 ? 2 * w * w * w : -2 * w * w * w);
}

float InQuint(float s, float e, float t) {
  return s + (e - s) * t * t * t * t * t;
}
float InQuintD(float s, float e, float t) {
  return (e - s) * 5 * t * t * t * t;
}
float OutQuint(float s, float e, float t) {
  float w = t - 1;
  return s + (e - s) * (w * w * w * w * w + 1);
}
float OutQuintD(float s, float e, float t) {
  float w = t - 1;
  return (e - s) * 5 * w * w * w * w;
}
float InOutQuint(float s, float e, float t) {
  float u = 2 * t;
  float w = u - 2;
  return s + (e - s) * (u < 1 ? 0.5f * u * u * u * u * u : 0.5f * (w * w * w * w * w + 2));
}
float InOutQuintD(float s, float e, float t) {
  float w = InOutW(2 * t);
  return (e - s) * 2.5f * w * w * w * w;
}

float InSine(float s, float e, float t) {
  return s + (e - s) * (1 - std::cos(t * kHalfPi));
}
float InSineD(float s, float e, float t) {
  return (e - s) * 0.5f * kPi * std::sin(t * kHalfPi);
}
float OutSine(float s, float e, float t) {
  return s + (e - s) * std::sin(t * kHalfPi);
}
float OutSineD(float s, float e, float t) {
  return (e - s) * kHalfPi * std::cos(t * kHalfPi);
}
float InOutSine(float s, float e, float t) {
  return s + (e - s) * (-0.5f * (std::cos(kPi * t) - 1));
}
float InOutSineD(float s, float e, float t) {
  return (e - s) * 0.5f * kPi * std::sin(kPi * t);
}

float InExpo(float s, float e, float t) {
  // Does not reach the start exactly: at t = 0 it is still 2^-10, about 0.001 of the range, above
  // it. EaseShape::Evaluate returns 0 and 1 itself at the ends, so tweens going through it do not
  // see this.
  return s + (e - s) * std::exp2(10 * (t - 1));
}
float InExpoD(float s, float e, float t) {
  // The factor is 10 times the natural logarithm of 2, from differentiating exp2.
  return (e - s) * 6.931472f * std::exp2(10 * (t - 1));
}
float OutExpo(float s, float e, float t) {
  return s + (e - s) * (1 - std::exp2(-10 * t));
}
float OutExpoD(float s, float e, float t) {
  // Half that factor, with the other 2 moved into the exponent as the 1.
  return (e - s) * 3.465736f * std::exp2(1 - 10 * t);
}
float InOutExpo(float s, float e, float t) {
  float u = 2 * t;
  return s + (e - s) * (u < 1 ? 0.5f * std::exp2(10 * (u - 1)) : 0.5f * (2 - std::exp2(-10 * (u - 1))));
}
float InOutExpoD(float s, float e, float t) {
  float u = 2 * t;
  float x = std::exp2(10 * (u - 1));
  // One power serves both halves, since dividing by x turns the exponent's sign.
  return (e - s) * (u < 1 ? 3.465736f * x : 3.465736f / x);
}

float InCirc(float s, float e, float t) {
  // A quarter circle, defined for t from -1 to 1; past that the root is of a negative number and
  // gives NaN.
  return s + (e - s) * -(std::sqrt(1 - t * t) - 1);
}
float InCircD(float s, float e, float t) {
  // The slope grows without bound towards t = 1, where the divisor is 0. OutCircD does the same at
  // t = 0.
  return (e - s) * (t / std::sqrt(1 - t * t));
}
float OutCirc(float s, float e, float t) {
  float w = t - 1;
  return s + (e - s) * std::sqrt(1 - w * w);
}
float OutCircD(float s, float e, float t) {
  float w = t - 1;
  return (e - s) * (-w / std::sqrt(1 - w * w));
}
float InOutCirc(float s, float e, float t) {
  float u = 2 * t;
  float w = u - 2;
  return s + (e - s) * (u < 1 ? -0.5f * (std::sqrt(1 - u * u) - 1) : 0.5f * (std::sqrt(1 - w * w) + 1));
}
float InOutCircD(float s, float e, float t) {
  float u = 2 * t;
  float w = u - 2;
  return (e - s) * (u < 1 ? u / (2 * std::sqrt(1 - u * u)) : -w / (2 * std::sqrt(1 - w * w)));
}

float OutBounce(float s, float e, float t) {
  float c;
  return s + (e - s) * BounceF(t, c);
}
float OutBounceD(float s, float e, float t) {
  float c;
  // Called only for c, the middle of the step t falls in. The slope is negative before c and
  // positive after it.
  BounceF(t, c);
  return (e - s) * 2 * 7.5625f * (t - c);
}
float InBounce(float s, float e, float t) {
  float d = e - s;
  // OutBounce run backwards and upside down: t = 0.5 leaves 1 - 0.765625 = 0.234375 of the range.
  return s + (d - OutBounce(0, d, 1 - t));
}
float InBounceD(float s, float e, float t) {
  // Turning both time and value around cancels the two minus signs, so the slope is just
  // OutBounce's at the mirrored time.
  return OutBounceD(0, e - s, 1 - t);
}
float InOutBounce(float s, float e, float t) {
  float d = e - s;
  float u = 2 * t;
  // The first half is InBounce at half height: t = 0.25 gives u = 0.5 and 0.5 * 0.234375, about
  // 0.117 of the range.
  if (t < 0.5f) return s + 0.5f * (d - OutBounce(0, d, 1 - u));
  return s + 0.5f * OutBounce(0, d, u - 1) + 0.5f * d;
}
float InOutBounceD(float s, float e, float t) {
  float u = 2 * t;
  return 0.5f * OutBounceD(0, e - s, t < 0.5f ? 1 - u : u - 1);
}

float InBack(float s, float e, float t) {
  // Falls below the start first, by about a tenth of the range near t = 0.42, before rising to the
  // end. OutBack passes the end by as much near t = 0.58.
  return s + (e - s) * t * t * (kBack1 * t - kBack);
}
float InBackD(float s, float e, float t) {
  // The factors are 3 * kBack1 and 2 * kBack, from the cubic multiplied out; they must change with
  // those constants.
  return (e - s) * (8.10474f * t * t - 3.40316f * t);
}
float OutBack(float s, float e, float t) {
  float w = t - 1;
  return s + (e - s) * (w * w * (kBack1 * w + kBack) + 1);
}
float OutBackD(float s, float e, float t) {
  float w = t - 1;
  return (e - s) * (kBack1 * w * w + 2 * w * (kBack1 * w + kBack));
}
float InOutBack(float s, float e, float t) {
  float u = 2 * t;
  float w = u - 2;
  return s + (e - s) * (u < 1 ? 0.5f * u * u * (kBackInOut1 * u - kBackInOut)
                              : 0.5f * (w * w * (kBackInOut1 * w + kBackInOut) + 2));
}
float InOutBackD(float s, float e, float t) {
  float u = 2 * t;
  if (u < 1) return (e - s) * (0.5f * kBackInOut1 * u * u + u * (kBackInOut1 * u - kBackInOut));
  float w = u - 2;
  return (e - s) * 0.5f * (kBackInOut1 * w * w + 2 * w * (kBackInOut1 * w + kBackInOut));
}

float InElastic(float s, float e, float t) {
  float d = e - s;
  // The formula alone would miss the start by 1/2048 of the range at t = 0, so both ends are
  // returned directly. OutElastic has the same gap at t = 1.
  if (t == 0) return s;
  if (t == 1) return s + d;
  return s + d * (-std::exp2(10 * (t - 1)) * std::sin((t - 1 - kShift) * kTwoPi / kPeriod));
}
float OutElastic(float s, float e, float t) {
  float d = e - s;
  if (t == 0) return s;
  if (t == 1) return s + d;
  return s + d * (std::exp2(-10 * t) * std::sin((t - kShift) * kTwoPi / kPeriod) + 1);
}
float OutElasticD(float s, float e, float t) {
  float x = (t - kShift) * kTwoPi / kPeriod;
  // The 1 in the exponent doubles p, so the factors beside it are halved: kPi instead of kTwoPi,
  // and 5 instead of 10 times the logarithm of 2.
  float p = std::exp2(1 - 10 * t);
  return (e - s) * (kPi * p * std::cos(x) / kPeriod - 3.465736f * p * std::sin(x));
}
float InElasticD(float s, float e, float t) {
  return OutElasticD(s, e, 1 - t);
}
float InOutElastic(float s, float e, float t) {
  float d = e - s;
  float u = 2 * t;
  if (t == 0) return s;
  if (u == 2) return s + d;
  float a = u - 1;
  float x = std::sin((a - kShift) * kTwoPi / kPeriod);
  // Both halves meet at a = 0, where the sine is -1: 0.5 from the left, and -0.5 + 1 from the
  // right.
  return s + d * (u < 1 ? -0.5f * std::exp2(10 * a) * x : 0.5f * std::exp2(-10 * a) * x + 1);
}
// With respect to u, branching at u < 1, like the other in-out derivatives.
float InOutElasticD(float s, float e, float t) {
  float a = 2 * t - 1;
  float x = (a - kShift) * kTwoPi / kPeriod;
  float k = kTwoPi / kPeriod;
  if (a < 0) {
    float p = std::exp2(10 * a);
    return (e - s) * -0.5f * p * (10 * kNaturalLogOf2 * std::sin(x) + k * std::cos(x));
  }
  float p = std::exp2(-10 * a);
  return (e - s) * 0.5f * p * (-10 * kNaturalLogOf2 * std::sin(x) + k * std::cos(x));
}

}  // namespace easing

namespace {
using namespace easing;
// Indexed by the number of the EaseType, so the order must be that of the enumeration: OutQuad is
// 1, Linear 21, InOutElastic 31.
constexpr EaseFunc kCurves[] = {
    InQuad,     OutQuad,     InOutQuad, InCubic,    OutCubic,  InOutCubic, InQuart,    OutQuart,
    InOutQuart, InQuint,     OutQuint,  InOutQuint, InSine,    OutSine,    InOutSine,  InExpo,
    OutExpo,    InOutExpo,   InCirc,    OutCirc,    InOutCirc, Linear,     Spring,     InBounce,
    OutBounce,  InOutBounce, InBack,    OutBack,    InOutBack, InElastic,  OutElastic, InOutElastic,
};
constexpr EaseFunc kDerivatives[] = {
    InQuadD,     OutQuadD,     InOutQuadD, InCubicD,    OutCubicD,  InOutCubicD, InQuartD,    OutQuartD,
    InOutQuartD, InQuintD,     OutQuintD,  InOutQuintD, InSineD,    OutSineD,    InOutSineD,  InExpoD,
    OutExpoD,    InOutExpoD,   InCircD,    OutCircD,    InOutCircD, LinearD,     SpringD,     InBounceD,
    OutBounceD,  InOutBounceD, InBackD,    OutBackD,    InOutBackD, InElasticD,  OutElasticD, InOutElasticD,
};
// Checks the lengths only; two entries in the wrong order would still compile.
static_assert(std::size(kCurves) == 32 && std::size(kDerivatives) == 32);
}  // namespace

EaseFunc ToFunc(EaseType type) {
  auto i = static_cast<std::int32_t>(type);
  // Custom is number 32 and so gives null, which is why EaseShape::Evaluate handles it before
  // asking here. The type is signed, so negative values need their own test.
  return i >= 0 && i < 32 ? kCurves[i] : nullptr;
}
EaseFunc ToDerivative(EaseType type) {
  auto i = static_cast<std::int32_t>(type);
  return i >= 0 && i < 32 ? kDerivatives[i] : nullptr;
}

}  // namespace eng
