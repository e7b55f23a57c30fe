// The program's own easing equations: each maps a progress value (normally 0 to 1) onto a value
// between start and end, with a companion derivative (trailing D). Only Linear and Spring clamp the
// progress; the others extrapolate outside [0, 1]. All arithmetic is single precision.
#pragma once
#include <cstdint>

namespace eng {

using EaseFunc = float (*)(float start, float end, float value);

enum class EaseType : std::int32_t {
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  Linear,
  Spring,
  InBounce,
  OutBounce,
  InOutBounce,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  // Not a stored curve: a tween's own, given as a curve (see EaseShape).
  Custom,
};

namespace easing {
#define ENG_EASE(name)                         \
  float name(float start, float end, float t); \
  float name##D(float start, float end, float t);
// clang-format off
ENG_EASE(Linear)
ENG_EASE(Spring)
ENG_EASE(InQuad)
ENG_EASE(OutQuad)
ENG_EASE(InOutQuad)
ENG_EASE(InCubic)
ENG_EASE(OutCubic)
ENG_EASE(InOutCubic)
ENG_EASE(InQuart)
ENG_EASE(OutQuart)
ENG_EASE(InOutQuart)
ENG_EASE(InQuint)
ENG_EASE(OutQuint)
ENG_EASE(InOutQuint)
ENG_EASE(InSine)
ENG_EASE(OutSine)
ENG_EASE(InOutSine)
ENG_EASE(InExpo)
ENG_EASE(OutExpo)
ENG_EASE(InOutExpo)
ENG_EASE(InCirc)
ENG_EASE(OutCirc)
ENG_EASE(InOutCirc)
ENG_EASE(InBounce)
ENG_EASE(OutBounce)
ENG_EASE(InOutBounce)
ENG_EASE(InBack)
ENG_EASE(OutBack)
ENG_EASE(InOutBack)
ENG_EASE(InElastic)
ENG_EASE(OutElastic)
ENG_EASE(InOutElastic)
// clang-format on
#undef ENG_EASE
inline constexpr float kNaturalLogOf2 = 0.6931472f;
}  // namespace easing

// The curve (or derivative) of that name; null for a value outside the enumeration. Plain function
// pointers: nothing is allocated, and two lookups of one curve give the same pointer.
EaseFunc ToFunc(EaseType type);
EaseFunc ToDerivative(EaseType type);

// The three curves hot paths ask for by name.
struct EaseCache {
  static EaseFunc OutQuad() { return &easing::OutQuad; }
  static EaseFunc InOutQuad() { return &easing::InOutQuad; }
  static EaseFunc OutSine() { return &easing::OutSine; }
};

}  // namespace eng
