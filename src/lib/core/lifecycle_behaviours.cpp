/*
 * Registers each component type through a static object and implements the hooks that act on the
 * owning object. The two delayed actions wait differently: deactivation runs as the component's
 * own routine, while destruction is a free coroutine that holds only a reference to the object.
 * Components that code can attach have a static helper that adds the component and then fills in
 * its target or callback.
 */
#include "lib/core/lifecycle_behaviours.h"

#include "engine/scene/transform.h"
#include "engine/tasks/scheduler.h"

namespace zintra {

namespace {
const eng::RegisterType<DeactivateSceneObjectAfterOnEnable> deactivateAfter;
// The request stands whatever the object does meanwhile; it lapses if the object goes first.
eng::Task<> DestroyAfter(eng::Ref<eng::Object> object, float seconds) {
  co_await eng::Delay(seconds);
  // The reference is tested after the wait, because the object may have been destroyed in the
  // meantime.
  if (object) object->Destroy();
}
const eng::RegisterType<DeactivateSceneObjectOnDisable> deactivateOnDisable;
const eng::RegisterType<DestroySceneObjectAfterAwake> destroyAfter;
const eng::RegisterType<OnDisableOneshot> onDisable;
const eng::RegisterType<UpdatePositionOnLateUpdate> follow;
}  // namespace

void DeactivateSceneObjectAfterOnEnable::Describe(eng::TypeBuilder<DeactivateSceneObjectAfterOnEnable>& t) {
  t.Base<eng::Component>().Field<&DeactivateSceneObjectAfterOnEnable::delay>("delay");
}

void DeactivateSceneObjectAfterOnEnable::OnEnable() {
  Run(DeactivateLater());
}

eng::Routine DeactivateSceneObjectAfterOnEnable::DeactivateLater() {
  // The delay is read once, as the wait begins; a change made during the wait counts from the next
  // enable.
  co_await eng::Delay(delay);
  GetObject().SetActive(false);
}

void DeactivateSceneObjectOnDisable::Describe(eng::TypeBuilder<DeactivateSceneObjectOnDisable>& t) {
  t.Base<eng::Component>();
}

void DeactivateSceneObjectOnDisable::OnDisable() {
  // The object itself is switched off, so it stays off until something activates it again.
  GetObject().SetActive(false);
}

void DestroySceneObjectAfterAwake::Describe(eng::TypeBuilder<DestroySceneObjectAfterAwake>& t) {
  t.Base<eng::Component>().Field<&DestroySceneObjectAfterAwake::delay>("delay");
}

void DestroySceneObjectAfterAwake::Awake() {
  // With no wait to make, destruction is requested right in Awake; this is also what the default
  // delay of 0 does.
  if (delay <= 0) {
    GetObject().Destroy();
    return;
  }
  // Not started with Run as the deactivation is, since a disable would end that wait. The
  // coroutine takes its reference and delay by value, so it needs nothing from this component
  // later.
  [[maybe_unused]] auto request = DestroyAfter(eng::Ref<eng::Object>(GetObject()), delay);
}

void OnDisableOneshot::Describe(eng::TypeBuilder<OnDisableOneshot>& t) {
  t.Base<eng::Component>();
}

OnDisableOneshot& OnDisableOneshot::Add(eng::Object& target, std::function<void()> callback) {
  auto& added = target.Add<OnDisableOneshot>();
  added._callback = std::move(callback);
  return added;
}

void OnDisableOneshot::OnDisable() {
  // A component that came from a template has no callback, and calling an empty std::function
  // would throw.
  if (_callback) _callback();
}

void UpdatePositionOnLateUpdate::Describe(eng::TypeBuilder<UpdatePositionOnLateUpdate>& t) {
  t.Base<eng::Component>().Field<&UpdatePositionOnLateUpdate::trackedTransform>("trackedTransform");
}

UpdatePositionOnLateUpdate& UpdatePositionOnLateUpdate::Track(eng::Object& object, eng::Object& tracked) {
  auto& added = object.Add<UpdatePositionOnLateUpdate>();
  added.trackedTransform = eng::Ref<eng::Object>(tracked);
  return added;
}

void UpdatePositionOnLateUpdate::LateUpdate(const eng::FrameTime&) {
  if (trackedTransform) GetTransform().SetPosition(trackedTransform->GetTransform().Position());
}

}  // namespace zintra
