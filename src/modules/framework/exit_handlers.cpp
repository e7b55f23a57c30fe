/*
 * Supplies the concrete closing steps, the observers that follow a closing, and the buttons and
 * back-key delegates that start one. A click or back press goes through the nearest-handler search
 * to a handler's Exit, which calls DoExit or DoExitAsync here between the observers' Before and
 * After. Pooled screens depend on that order: the pop-out step restores the look first, then
 * ExitObserverReturnToPool deactivates the object and hands it back.
 */
#include "modules/framework/exit_handlers.h"

#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "modules/framework/object_pool.h"

namespace zintra {

void ExitHandlerImmediate::Describe(eng::TypeBuilder<ExitHandlerImmediate>& t) {
  t.Base<eng::Component>();
}
void ExitHandlerDoNothing::Describe(eng::TypeBuilder<ExitHandlerDoNothing>& t) {
  t.Base<eng::Component>();
}
void ExitHandlerDelayed::Describe(eng::TypeBuilder<ExitHandlerDelayed>& t) {
  t.Base<eng::Component>().Field<&ExitHandlerDelayed::_delay>("delay");
}
void ExitHandlerFade::Describe(eng::TypeBuilder<ExitHandlerFade>& t) {
  t.Base<eng::Component>()
      .Field<&ExitHandlerFade::_uiGroup>("uiGroup", eng::Required)
      .Field<&ExitHandlerFade::_duration>("duration");
}
void ExitHandlerPopOut::Describe(eng::TypeBuilder<ExitHandlerPopOut>& t) {
  t.Base<eng::Component>()
      .Field<&ExitHandlerPopOut::_uiGroup>("uiGroup", eng::Required)
      .Field<&ExitHandlerPopOut::_duration>("duration");
}
void ExitObserverPromise::Describe(eng::TypeBuilder<ExitObserverPromise>& t) {
  t.Base<eng::Component>();
}
void ExitObserverReturnToPool::Describe(eng::TypeBuilder<ExitObserverReturnToPool>& t) {
  t.Base<eng::Component>();
}
void ExitButton::Describe(eng::TypeBuilder<ExitButton>& t) {
  t.Base<eng::Component>();
}
void SubmitButton::Describe(eng::TypeBuilder<SubmitButton>& t) {
  t.Base<eng::Component>();
}
void ExitOnBackKey::Describe(eng::TypeBuilder<ExitOnBackKey>& t) {
  t.Base<eng::Component>();
}
void SubmitOnBackKey::Describe(eng::TypeBuilder<SubmitOnBackKey>& t) {
  t.Base<eng::Component>().Field<&SubmitOnBackKey::_interactableProvider>("interactableProvider");
}

namespace {
const eng::RegisterType<ExitHandlerImmediate> immediate;
const eng::RegisterType<ExitHandlerDoNothing> doNothing;
const eng::RegisterType<ExitHandlerDelayed> delayed;
const eng::RegisterType<ExitHandlerFade> fade;
const eng::RegisterType<ExitHandlerPopOut> popOut;
const eng::RegisterType<ExitObserverPromise> promise;
const eng::RegisterType<ExitObserverReturnToPool> returnToPool;
const eng::RegisterType<ExitButton> exitButton;
const eng::RegisterType<SubmitButton> submitButton;
const eng::RegisterType<ExitOnBackKey> exitOnBackKey;
const eng::RegisterType<SubmitOnBackKey> submitOnBackKey;
}  // namespace

void ExitHandlerImmediate::DoExit(eng::Object& target) {
  target.SetActive(false);
  target.Destroy();
}

eng::Task<> ExitHandlerDelayed::DoExitAsync(eng::Ref<eng::Object> target) {
  co_await eng::Delay(_delay);
  // The target may have been destroyed by something else during the wait, so it is tested again.
  if (target) target->Destroy();
}

eng::Task<> ExitHandlerFade::DoExitAsync(eng::Ref<eng::Object> target) {
  if (_uiGroup) eng::Tweens::Fade(*_uiGroup, 0, _duration);
  // The fade itself is not awaited; a delay of the same length stands in for its end.
  co_await eng::Delay(_duration);
  if (target) target->Destroy();
}

eng::Task<> ExitHandlerPopOut::DoExitAsync(eng::Ref<eng::Object> target) {
  if (!target) co_return;
  auto& t = target->GetTransform();
  // Read before the running tweens are killed, so the shrink starts from the size on screen:
  // caught at 0.8 while still growing, it goes to 0.72.
  const glm::vec3 scale = t.LocalScale();
  eng::Tweens::Kill(t);
  eng::Tweens::Scale(t, scale * 0.9f, _duration).SetEase(eng::EaseType::InQuad);
  if (_uiGroup) {
    eng::Tweens::Kill(*_uiGroup);
    eng::Tweens::Fade(*_uiGroup, 0, _duration);
  }
  co_await eng::Delay(_duration);
  if (!target) co_return;
  // A pooled target must survive this step, since its observer returns it to the pool right
  // afterwards.
  if (!target->Get<ExitObserverReturnToPool>()) {
    target->Destroy();
    co_return;
  }
  // Kill what is left of the tweens before writing the resting values, or a late tween step could
  // overwrite them. The scale goes to 1, not to the value saved above.
  eng::Tweens::Kill(target->GetTransform());
  target->GetTransform().SetLocalScale(glm::vec3(1));
  if (_uiGroup) {
    eng::Tweens::Kill(*_uiGroup);
    _uiGroup->alpha = 1;
  }
}

void ExitObserverPromise::Before(eng::Object&) {
  // An observer made by AfterExit has no before-promise, and the reverse, so each side tests its
  // own.
  if (beforePromise) beforePromise->TrySetResult();
}

void ExitObserverPromise::After(eng::Object&) {
  if (afterPromise) afterPromise->TrySetResult();
}

eng::Task<> ExitObserverPromise::BeforeExit(eng::Object& object) {
  // Each call adds its own observer, so several flows can wait on one object. Call it before the
  // exit starts, because observers are collected only then.
  auto& observer = object.Add<ExitObserverPromise>();
  observer.beforePromise = std::make_unique<eng::TaskSource<>>();
  return observer.beforePromise->GetTask();
}

eng::Task<> ExitObserverPromise::AfterExit(eng::Object& object) {
  auto& observer = object.Add<ExitObserverPromise>();
  observer.afterPromise = std::make_unique<eng::TaskSource<>>();
  return observer.afterPromise->GetTask();
}

void ExitObserverReturnToPool::After(eng::Object& target) {
  target.SetActive(false);
  // The weak pointer keeps no pool alive; if the pool is gone, the object just stays inactive.
  if (auto p = pool.lock()) p->Return(target);
}

void ExitButton::Awake() {
  if (auto* clickable = GetObject().Get<Clickable>())
    _clicked = clickable->clicked.Connect([this] { ExitHandlerUtils::ExitNearest(GetObject()); });
}

void SubmitButton::Awake() {
  if (auto* clickable = GetObject().Get<Clickable>())
    _clicked = clickable->clicked.Connect([this] { SubmitHandlerUtils::SubmitNearest(GetObject()); });
}

bool ExitOnBackKey::Invoke() {
  ExitHandlerUtils::ExitNearest(GetObject());
  return true;
}

bool SubmitOnBackKey::IsInteractable() const {
  if (!IsActiveAndEnabled()) return false;
  // A missing or inactive button sets no condition; only an active one decides by its own state.
  if (!_interactableProvider || !_interactableProvider->IsActiveAndEnabled()) return true;
  return _interactableProvider->IsInteractable();
}

bool SubmitOnBackKey::Invoke() {
  // Asked once, before submitting, because the submit may close the screen and change the answer.
  const bool can = IsInteractable();
  if (can) SubmitHandlerUtils::SubmitNearest(GetObject());
  return can;
}

}  // namespace zintra
