/*
 * Ties holds on the interruption count to scopes and to the time a component is enabled, and lets
 * a flow wait for zero.
 */
#include "modules/framework/interruption_lock.h"

#include "engine/core/held_locks.h"
#include "engine/tasks/scheduler.h"

namespace zintra {

InterruptionLock::InterruptionLock()
    : _tracked(eng::HeldLocks::Track("InterruptionLock", [this] { return IsLocked(); })) {}

eng::Scope InterruptionLock::Lock() {
  Set();
  return eng::Scope([this] { Unset(); });
}

// Nothing is reserved for the waiter: it must take its own hold before it next suspends.
eng::Task<> InterruptionLock::WaitAsync() {
  while (_count != 0) co_await eng::NextFrame();
}

void InterruptionLockBehaviour::Describe(eng::TypeBuilder<InterruptionLockBehaviour>& t) {
  t.Base<eng::Component>().Inject<&InterruptionLockBehaviour::_interruptionLock>("interruptionLock");
}

namespace {
const eng::RegisterType<InterruptionLockBehaviour> registered;
}

void InterruptionLockBehaviour::OnEnable() {
  if (_interruptionLock) _held = _interruptionLock->Lock();
}

}  // namespace zintra
