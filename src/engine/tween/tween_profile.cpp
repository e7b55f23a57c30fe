/*
 * Turns authored profiles into playing tweens and tells the reflection layer how to read them.
 * CreateTween picks a factory by animType, then applies ease, loops and direction to the resulting
 * handle, while the enum tables and AsField list the names that data may use. A new kind therefore
 * needs an entry in the table as well as a case in the switch.
 */
#include "engine/tween/tween_profile.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/reflect/struct_fields.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"

namespace eng {
namespace {

const RegisterEnum<TweenAnimType> animTypes({
    {"LocalRotateZ", TweenAnimType::LocalRotateZ},
    {"LocalScale", TweenAnimType::LocalScale},
    {"Fade", TweenAnimType::Fade},
    {"LocalMoveX", TweenAnimType::LocalMoveX},
    {"LocalMoveY", TweenAnimType::LocalMoveY},
    {"LocalMoveXY", TweenAnimType::LocalMoveXY},
    {"LocalScaleXY", TweenAnimType::LocalScaleXY},
    {"LocalScaleX", TweenAnimType::LocalScaleX},
    {"LocalScaleY", TweenAnimType::LocalScaleY},
    {"AnchorX", TweenAnimType::AnchorX},
    {"AnchorY", TweenAnimType::AnchorY},
    {"PunchRotationZ", TweenAnimType::PunchRotationZ},
});
const RegisterEnum<LoopType> loopTypes({{"Restart", LoopType::Restart},
                                        {"Yoyo", LoopType::Yoyo},
                                        {"Incremental", LoopType::Incremental}});

// Throws while the factory's arguments are still being evaluated, so a failure leaves no tween
// behind.
RectTransform& RectOf(Component& target) {
  auto* rect = dynamic_cast<RectTransform*>(&target.GetTransform());
  if (!rect)
    throw std::invalid_argument("an anchor tween needs a UI rectangle: " + target.GetObject().Path());
  return *rect;
}

}  // namespace

Tween TweenProfile::CreateTween(Component& target) const {
  Transform& t = target.GetTransform();
  Tween tween;
  switch (animType) {
    case TweenAnimType::LocalRotateZ:
      tween = Tweens::RotateZ(t, float0, duration);
      break;
    case TweenAnimType::LocalScale:
      tween = Tweens::Scale(t, float0, duration);
      break;
    case TweenAnimType::Fade:
      tween = Tweens::Fade(target, float0, duration);
      break;
    case TweenAnimType::LocalMoveX:
      tween = Tweens::MoveLocalX(t, float0, duration);
      break;
    case TweenAnimType::LocalMoveY:
      tween = Tweens::MoveLocalY(t, float0, duration);
      break;
    case TweenAnimType::LocalMoveXY:
      tween = Tweens::MoveLocalXY(t, {float0, float1}, duration);
      break;
    // Only x and y are authored; z goes to 1.
    case TweenAnimType::LocalScaleXY:
      tween = Tweens::Scale(t, {float0, float1, 1}, duration);
      break;
    case TweenAnimType::LocalScaleX:
      tween = Tweens::ScaleX(t, float0, duration);
      break;
    case TweenAnimType::LocalScaleY:
      tween = Tweens::ScaleY(t, float0, duration);
      break;
    case TweenAnimType::AnchorX:
      tween = Tweens::AnchorPosX(RectOf(target), float0, duration);
      break;
    case TweenAnimType::AnchorY:
      tween = Tweens::AnchorPosY(RectOf(target), float0, duration);
      break;
    // float1 becomes a whole number here: 2.5 gives 2 and 3.5 gives 4.
    case TweenAnimType::PunchRotationZ:
      // The vibrato rounds half to even, as the profile's float is authored.
      tween = Tweens::PunchRotationZ(t, float0, duration, static_cast<int>(std::nearbyint(float1)), float2);
      break;
    default:
      throw std::out_of_range("tween profile animType " + std::to_string(static_cast<int>(animType)));
  }
  tween.SetEase(ease, easeFactor);
  // Counts of 1 or less, -1 included, are not passed on, so a profile does not ask for endless
  // loops.
  if (loops > 1) tween.SetLoops(loops, loopType);
  // From takes the relative flag itself, so SetRelative is not called as well. With a current
  // value of 100 and a float0 of 20, no flag runs 100 to 20, relative 100 to 120, from 20 to 100,
  // and both together 120 to 100.
  if (from)
    tween.From(relative);
  else if (relative)
    tween.SetRelative();
  return tween;
}

// The keys in data follow the member names, so renaming a member breaks profiles already written.
const FieldType& TweenProfile::AsField() {
  return StructFieldType<TweenProfile>(
      "TweenProfile", {ENG_STRUCT_MEMBER(TweenProfile, animType), ENG_STRUCT_MEMBER(TweenProfile, duration),
                       ENG_STRUCT_MEMBER(TweenProfile, ease), ENG_STRUCT_MEMBER(TweenProfile, easeFactor),
                       ENG_STRUCT_MEMBER(TweenProfile, loops), ENG_STRUCT_MEMBER(TweenProfile, loopType),
                       ENG_STRUCT_MEMBER(TweenProfile, relative), ENG_STRUCT_MEMBER(TweenProfile, from),
                       ENG_STRUCT_MEMBER(TweenProfile, float0), ENG_STRUCT_MEMBER(TweenProfile, float1),
                       ENG_STRUCT_MEMBER(TweenProfile, float2)});
}

// The order of entries is not checked here. The player waits only for starts still ahead, so a
// start of 1 followed by one of 0.5 plays both at 1.
const FieldType& TweenSequenceEntry::AsField() {
  return StructFieldType<TweenSequenceEntry>(
      "TweenSequenceEntry",
      {ENG_STRUCT_MEMBER(TweenSequenceEntry, profile), ENG_STRUCT_MEMBER(TweenSequenceEntry, start)});
}

}  // namespace eng
