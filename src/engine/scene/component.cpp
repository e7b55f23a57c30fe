/*
 * Forwards enabling, routines and destruction to the object, the routine set and the loop, which
 * carry out the actual lifecycle work.
 */
#include "engine/scene/component.h"

#include "engine/scene/loop.h"
#include "engine/scene/object.h"

namespace eng {

void Component::Describe(TypeBuilder<Component>& t) {
  t.Field<&Component::_enabled>("enabled");
}

Transform& Component::GetTransform() const {
  return _object->GetTransform();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Before the component is attached, only the flag is stored.
  if (_object) _object->RefreshActive();
}

void Component::Run(Routine routine) {
  if (!_live) {
    LogError("{} on {}: a routine was run while the component is inactive; it does not start", Type().Name(),
             _object ? _object->Path() : "?");
    return;
  }
  _routines.Start(std::move(routine));
}

void Component::Destroy() {
  // The queue holds a shared pointer, so the component survives until the destruction step.
  if (!IsDestroyed()) Loop::Current().QueueDestroy(std::static_pointer_cast<Component>(shared_from_this()));
}

}  // namespace eng
