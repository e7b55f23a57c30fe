// A tween's ease: one of the program's curves (easing.h), normalised to map 0 to 0 and 1 to 1, with an
// overshoot for the back curves and an amplitude and period for the elastic ones; or a custom curve.
#pragma once
#include <memory>

#include "engine/tween/curve.h"
#include "engine/tween/easing.h"

namespace eng {

inline constexpr float kDefaultOvershoot = 1.70158f;

struct EaseShape {
  EaseType ease = EaseType::OutQuad;
  float overshoot = kDefaultOvershoot;  // back: how far past; elastic: the amplitude
  float period = 0;                     // elastic: 0 means 0.3 of the tween
  std::shared_ptr<const Curve> curve;   // Custom: progress in, progress out

  // Progress t in [0, 1] to eased progress; exactly 0 and 1 at the ends.
  float Evaluate(float t) const;
};

}  // namespace eng
