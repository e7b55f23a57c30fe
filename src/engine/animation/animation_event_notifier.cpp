#include "engine/animation/animation_event_notifier.h"

#include <memory>

#include "engine/tasks/task_source.h"

namespace eng {
namespace {
const RegisterType<AnimationEventNotifier> registered;
}

void AnimationEventNotifier::Describe(TypeBuilder<AnimationEventNotifier>& t) {
  t.Base<Component>().Method<&AnimationEventNotifier::Emit>("Emit");
}

void AnimationEventNotifier::Emit(const std::string& name) {
  OnEvent.Emit(*this, name);
}

Task<> AnimationEventNotifier::WaitUntilEvent(std::string name) {
  struct Wait {
    TaskSource<> source;
    Scope subscription;
  };
  auto wait = std::make_shared<Wait>();
  Task<> task = wait->source.GetTask();
  // The listener holds the wait: when this component and its signal go, the source is dropped
  // and the task ends cancelled.
  wait->subscription = OnEvent.Connect([wait, name](AnimationEventNotifier&, const std::string& heard) {
    if (heard != name || wait->source.Done()) return;
    auto keep = wait;  // ending the subscription drops this listener, and the wait with it
    keep->source.TrySetResult();
    keep->subscription.Release();
  });
  return task;
}

}  // namespace eng
