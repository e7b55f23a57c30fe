// The tweens' ease selector: the standard curves, normalised to map 0 to 0 and 1 to 1, with an
// overshoot for the back curves and an amplitude and period for the elastic ones; or a custom curve.
#pragma once
#include <memory>

#include "engine/tween/curve.h"

namespace eng {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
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
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Custom,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

struct EaseShape {
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;  // back: how far past; elastic: the amplitude
  float period = 0;                     // elastic: 0 means 0.3 of the tween
  std::shared_ptr<const Curve> curve;   // Custom: progress in, progress out

  // Progress t in [0, 1] to eased progress; exactly 0 and 1 at the ends.
  float Evaluate(float t) const;
};

}  // namespace eng
