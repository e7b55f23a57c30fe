// A handle for code that tweens one number of one object again and again (a fade in and out, a
// slide): the getter and setter are made once, each To starts a tween tagged with the handle's own
// id, and Kill touches only the handle's own tween. A default handle is invalid.
#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace eng {

class Component;
class RectTransform;

class TweenHandle {
 public:
  TweenHandle() = default;
  static TweenHandle AnchorPosX(RectTransform& rect);
  static TweenHandle AnchorPosY(RectTransform& rect);
  // The component's "alpha" (a canvas group) or its colour's alpha (a graphic).
  static TweenHandle Fade(Component& target);

  bool IsValid() const { return static_cast<bool>(_getter); }
  int Id() const { return _tweenId; }
  // Starts a tween from the current value; a running one is left alone (Kill first for one at a time).
  Tween To(float end, float duration);
  // Whether the handle's tween still runs; forgets it when not.
  bool CheckAliveWithRefresh();
  void Restart();
  void Kill();
  void KillAndSet(float value);

  Ref<Entity> target;

 private:
  TweenHandle(Entity& owner, std::function<float()> getter, std::function<void(float)> setter);
  int _tweenId = 0;
  std::function<float()> _getter;
  std::function<void(float)> _setter;
  Tween _tweener;
};

// Ids for handles, unique for the run, counting from 0.
struct TweenIdIssuer {
  static int Issue();
};

// Completes on the first frame on which the tween no longer plays (at least one frame).
Task<> WaitWhilePlaying(Tween tween);

}  // namespace eng
