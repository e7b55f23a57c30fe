/*
 * Counts the holders of the busy state and drives a single static view from it. The first Set
 * takes both locks and shows the view, and the last Unset reverses that. Each Spinner gets a token
 * when constructed, and the view obeys only the latest one, while an older Spinner still works its
 * own locks.
 */
#include "modules/framework/spinner.h"

#include "engine/core/held_locks.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace zintra {

void SpinnerProvider::Prewarm(std::shared_ptr<eng::Templates> templates) {
  _templates = std::move(templates);
  // A live view is kept and only the templates are replaced. Otherwise references to a destroyed
  // view are cleared and readiness is worked out anew.
  if (_inst) return;
  _inst = nullptr;
  _uiGroup = nullptr;
  // Templates are read from the packaged data at once; ready means the view can be made.
  _ready = _templates && _templates->Has(kAddress);
}

// _token starts at 1, so the first spinner gets 2 and the next gets 3; from then on Show(2) and
// Hide(2) do nothing.
int SpinnerProvider::InvalidateHandle() {
  Hide(_token);
  return ++_token;
}

void SpinnerProvider::Show(int token) {
  if (token != _token) return;
  if (!_inst) {
    if (!_ready || !_templates || !eng::Loop::Exists()) return;
    auto& view =
        _templates->Instantiate(kAddress, eng::Loop::Current().Persistent(), {}, eng::Activation::Inactive);
    _inst = eng::Ref<eng::Object>(view);
    _uiGroup = eng::Ref<eng::CanvasGroup>(view.Get<eng::CanvasGroup>());
    // From now on IsReady rests on the view itself. If that is destroyed, Show does nothing until
    // Prewarm runs again.
    _ready = false;
  }
  _inst->SetActive(true);
  if (!_uiGroup) return;
  eng::Tweens::Kill(*_uiGroup);
  _uiGroup->alpha = 0;
  // The view is active but transparent for 0.3 s and fully visible after 0.6 s, even when game
  // time is stopped.
  eng::Tweens::Fade(*_uiGroup, 1, kFade).SetDelay(kDelay).SetUpdate(eng::TimeBase::Unscaled);
}

void SpinnerProvider::Hide(int token) {
  if (token != _token || !_inst) return;
  _inst->SetActive(false);
  if (_uiGroup) {
    eng::Tweens::Kill(*_uiGroup);
    _uiGroup->alpha = 0;
  }
}

bool SpinnerProvider::IsReady() {
  return static_cast<bool>(_inst) || _ready;
}

eng::Object* SpinnerProvider::GetInstance() {
  return _inst.Get();
}

Spinner::Spinner(std::shared_ptr<InputLock> inputLock, std::shared_ptr<InterruptionLock> interruptionLock,
                 std::shared_ptr<eng::Templates> templates)
    : _inputLock(std::move(inputLock)),
      _interruptionLock(std::move(interruptionLock)),
      _tracked(eng::HeldLocks::Track("Spinner", [this] { return IsHeld(); })) {
  SpinnerProvider::Prewarm(std::move(templates));
  _token = SpinnerProvider::InvalidateHandle();
}

bool Spinner::Set() {
  if (++_count != 1) return false;
  _inputLock->Set();
  _interruptionLock->Set();
  SpinnerProvider::Show(_token);
  return true;
}

bool Spinner::Unset() {
  // The count is not clamped at zero, so each call must match an earlier Set.
  if (--_count != 0) return false;
  SpinnerProvider::Hide(_token);
  _inputLock->Unset();
  _interruptionLock->Unset();
  return true;
}

eng::Scope Spinner::Scope() {
  Set();
  // The scope captures this, so the spinner must outlive it.
  return eng::Scope([this] { Unset(); });
}

void SpinnerWheel::Describe(eng::TypeBuilder<SpinnerWheel>& t) {
  t.Base<eng::Component>().Field<&SpinnerWheel::_degreesPerSecond>("degreesPerSecond");
}

namespace {
const eng::RegisterType<SpinnerWheel> wheel;
}

void SpinnerWheel::Update(const eng::FrameTime& time) {
  auto& t = GetTransform();
  // At -300 degrees per second, a frame of 0.02 s turns the dial by -6 degrees.
  t.SetLocalEulerZ(t.LocalEulerZ() + _degreesPerSecond * time.unscaledDeltaTime);
}

}  // namespace zintra
