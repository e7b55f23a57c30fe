/*
 * Counts the holders of the touch and back-key locks and ties each hold to something that ends it:
 * a returned scope, a delay, or a component being disabled. The touch count is static, so the
 * timed lock, InputLock and both components add to one total. Every Set needs exactly one matching
 * Unset.
 */
#include "modules/framework/input_locks.h"

#include "engine/core/held_locks.h"
#include "engine/input/input.h"
#include "engine/tasks/scheduler.h"

namespace zintra {

namespace {
// Named once for the driver's `stats`.
const eng::Scope touchTracked = eng::HeldLocks::Track("TouchLock", [] { return TouchLock::IsLocked(); });

// A wait cancelled as the program ends releases all the same.
eng::Task<> UnsetLater(float seconds) {
  struct Release {
    ~Release() { TouchLock::Unset(); }
  } release;
  co_await eng::Delay(seconds);
}
}  // namespace

void TouchLock::Set() {
  // Two overlapping holders move the count 0, 1, 2, 1, 0, and the input manager is switched at the
  // first 1 and the final 0. The count moves even when there is no current input manager, so later
  // Unsets still balance.
  if (++_count == 1)
    if (auto* input = eng::Input::Current()) input->SetActive(false);
}

void TouchLock::Unset() {
  if (--_count == 0)
    if (auto* input = eng::Input::Current()) input->SetActive(true);
}

eng::Scope TouchLock::Lock() {
  Set();
  return eng::Scope([] { Unset(); });
}

// Each call adds a hold of its own: calls of 1 s and 3 s made together keep touches off for 3 s.
void TouchLock::TimeLock(float seconds) {
  Set();
  [[maybe_unused]] auto task = UnsetLater(seconds);
}

// BackKey is declared before _tracked, so it is set when the probe takes its raw pointer and is
// destroyed after the probe.
InputLock::InputLock(std::shared_ptr<BackKeyLock> backKeyLock)
    : BackKey(std::move(backKeyLock)),
      _tracked(eng::HeldLocks::Track("BackKeyLock", [lock = BackKey.get()] { return lock->IsLocked(); })) {}

void InputLock::Set() {
  TouchLock::Set();
  BackKey->Set();
}

void InputLock::Unset() {
  TouchLock::Unset();
  BackKey->Unset();
}

eng::Scope InputLock::Lock() {
  Set();
  // The scope refers to this object, which must outlive it.
  return eng::Scope([this] { Unset(); });
}

void InputLockBehaviour::Describe(eng::TypeBuilder<InputLockBehaviour>& t) {
  t.Base<eng::Component>().Inject<&InputLockBehaviour::_inputLock>("inputLock");
}
void TouchLockMomentBehaviour::Describe(eng::TypeBuilder<TouchLockMomentBehaviour>& t) {
  t.Base<eng::Component>();
}

namespace {
const eng::RegisterType<InputLockBehaviour> inputLockBehaviour;
const eng::RegisterType<TouchLockMomentBehaviour> touchLockMoment;
}  // namespace

void InputLockBehaviour::OnEnable() {
  if (_inputLock) _held = _inputLock->Lock();
}

void TouchLockMomentBehaviour::OnEnable() {
  // Marks that this component owes one Unset. Whichever of OnDisable and Release comes first
  // clears the flag and pays it, so the shared count is not lowered twice.
  _locked = true;
  TouchLock::Set();
  Run(Release());
}

void TouchLockMomentBehaviour::OnDisable() {
  if (!_locked) return;
  _locked = false;
  TouchLock::Unset();
}

eng::Routine TouchLockMomentBehaviour::Release() {
  co_await eng::NextFrame();
  co_await eng::NextFrame();
  if (!_locked) co_return;
  _locked = false;
  TouchLock::Unset();
}

CountedLock::CountedLock(const char* name)
    : _tracked(eng::HeldLocks::Track(name, [this] { return IsLocked(); })) {}

eng::Scope CountedLock::Lock() {
  Set();
  return eng::Scope([this] { Unset(); });
}

}  // namespace zintra
