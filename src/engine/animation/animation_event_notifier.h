// What an animation clip's events call to tell code that a moment came: an event {method: Emit,
// text: Hit} raises OnEvent with "Hit". WaitUntilEvent completes at the next emission of its name.
#pragma once
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace eng {

class AnimationEventNotifier final : public Component {
 public:
  static void Describe(TypeBuilder<AnimationEventNotifier>& t);

  void Emit(const std::string& name);
  // Other names are passed over; ends cancelled when this component is destroyed first.
  Task<> WaitUntilEvent(std::string name);

  Signal<AnimationEventNotifier&, const std::string&> OnEvent;
};

}  // namespace eng
