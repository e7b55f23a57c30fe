// Tweens as authored data: a profile says what one tween does (a move, scale, turn, fade or punch of
// its target, with its ease and loops), a sequence places profiles in time. In a template a profile is
// a map: {animType: Fade, duration: 0.3, ease: OutQuad, float0: 1}; its fields are named as below.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/reflect/field_traits.h"
#include "engine/tween/tween.h"

namespace eng {

class Component;

enum class TweenAnimType : std::uint8_t {
  LocalRotateZ,
  LocalScale,
  Fade,
  LocalMoveX,
  LocalMoveY,
  LocalMoveXY,
  LocalScaleXY,
  LocalScaleX,
  LocalScaleY,
  AnchorX,
  AnchorY,
  PunchRotationZ,
};

struct TweenProfile {
  TweenAnimType animType = TweenAnimType::LocalRotateZ;
  float duration = 0;
  EaseType ease = EaseType::OutQuad;
  float easeFactor = kDefaultOvershoot;  // the back overshoot or the elastic amplitude
  std::int8_t loops = 1;
  LoopType loopType = LoopType::Yoyo;
  bool relative = false;
  bool from = false;
  float float0 = 0, float1 = 0, float2 = 0;  // meaning by animType

  // A new playing tween on the target (std::out_of_range for an animType outside the list;
  // std::invalid_argument when the target cannot take it, such as an anchor move off a rectangle).
  Tween CreateTween(Component& target) const;
  static const FieldType& AsField();
};

struct TweenSequenceEntry {
  TweenProfile profile;
  float start = 0;  // seconds after the sequence starts; entries ascend
  static const FieldType& AsField();
};

}  // namespace eng
