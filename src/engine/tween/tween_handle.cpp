/*
 * Keeps a getter and a setter for one number and starts tweens on it. The closures hold a Ref and
 * test it on each call, so they may outlive the object: a read then gives 0 and a write does
 * nothing. The handle follows only the tween it started last, and recognises it by the id it
 * stamped on it.
 */
#include "engine/tween/tween_handle.h"

#include "engine/scene/rect_transform.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/field_binding.h"
#include "engine/tween/tweens.h"

namespace eng {
namespace {
int nextTweenId = 0;
}  // namespace

int TweenIdIssuer::Issue() {
  return nextTweenId++;
}

TweenHandle::TweenHandle(Entity& owner, std::function<float()> getter, std::function<void(float)> setter)
    : target(owner),
      _tweenId(TweenIdIssuer::Issue()),
      _getter(std::move(getter)),
      _setter(std::move(setter)) {}

TweenHandle TweenHandle::AnchorPosX(RectTransform& rect) {
  Ref<RectTransform> r(rect);
  return TweenHandle(
      rect, [r] { return r ? r->anchoredPosition.x : 0.0f; },
      [r](float x) {
        if (!r) return;
        r->anchoredPosition.x = x;
        r->SetDirty();
      });
}

TweenHandle TweenHandle::AnchorPosY(RectTransform& rect) {
  Ref<RectTransform> r(rect);
  return TweenHandle(
      rect, [r] { return r ? r->anchoredPosition.y : 0.0f; },
      [r](float y) {
        if (!r) return;
        r->anchoredPosition.y = y;
        r->SetDirty();
      });
}

TweenHandle TweenHandle::Fade(Component& c) {
  auto binding = FieldBinding::Find(c.Type(), "alpha");
  // An alpha of more than one channel does not count; color.a is then tried in its place.
  if (!binding || binding.count != 1) binding = FieldBinding::Find(c.Type(), "color.a");
  if (!binding)
    throw std::invalid_argument(std::string(c.Type().Name()) + " has neither alpha nor color to fade");
  Ref<Component> ref(c);
  return TweenHandle(
      c, [ref, binding] { return ref ? binding.Get(*ref, 0) : 0.0f; },
      [ref, binding](float a) {
        if (!ref) return;
        binding.Set(*ref, 0, a);
        binding.Changed(*ref);
      });
}

Tween TweenHandle::To(float end, float duration) {
  _tweener = Tweens::To(_getter, _setter, end, duration).SetId(_tweenId);
  if (auto* owner = target.Get()) _tweener.SetTarget(*owner);
  return _tweener;
}

bool TweenHandle::CheckAliveWithRefresh() {
  // The id is compared as well, so a tween given another id through SetId no longer belongs to the
  // handle.
  if (_tweener.IsActive() && _tweener.Id() == _tweenId) return true;
  _tweener = {};
  return false;
}

void TweenHandle::Restart() {
  _tweener.Restart(true);
}

void TweenHandle::Kill() {
  if (_tweener.IsActive() && _tweener.Id() == _tweenId) _tweener.Kill();
  _tweener = {};
}

void TweenHandle::KillAndSet(float value) {
  // Killed first, or the running tween would overwrite the value on its next step.
  Kill();
  if (_setter) _setter(value);
}

// The tween is taken by value, so the coroutine keeps its own handle across the waits.
Task<> WaitWhilePlaying(Tween tween) {
  co_await NextFrame();
  while (tween.IsActive() && tween.IsPlaying()) co_await NextFrame();
}

}  // namespace eng
