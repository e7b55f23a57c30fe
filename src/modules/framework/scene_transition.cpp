/*
 * Runs the cover between scenes as a two-state machine: EnterAsync locks input, fades in and
 * waits, and Exit fades out and hands over to Hidden, which releases the locks. _stateEnter tells
 * which way the cover is going, while _locked tells whether the locks are held, and the two differ
 * during a fade-out. Callers must await EnterAsync before changing the scene and call Exit
 * afterwards.
 */
#include "modules/framework/scene_transition.h"

#include "engine/core/address_uses.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/popup_sfx.h"

namespace zintra {

namespace {
const eng::UsesAddresses veil("the scene veil",
                              [] { return std::vector<std::string>{SceneTransition::kAddress}; });

void SetAlpha(eng::Graphic* g, float alpha) {
  if (!g) return;
  auto color = g->GetColor();
  color.a = alpha;
  g->SetColor(color);
}
void SetAlpha(eng::CanvasGroup* g, float alpha) {
  if (g) g->alpha = alpha;
}
}  // namespace

// Destroying the transition while covered, or halfway through a fade-out, must still give touches
// and the back key back.
SceneTransition::~SceneTransition() {
  if (_locked) {
    TouchLock::Unset();
    GlobalBackKeyBlock::Blocked = false;
  }
}

void SceneTransition::Init() {
  // Nothing is remembered on failure, so each EnterAsync tries again until the loop and the
  // template exist.
  if (_view || !eng::Loop::Exists() || !_templates || !_templates->Has(kAddress)) return;
  auto& view =
      _templates->Instantiate(kAddress, eng::Loop::Current().Persistent(), {}, eng::Activation::Inactive);
  _view = eng::Ref<eng::Object>(view);
  if (auto* bg = view.Find("Bg")) _bg = eng::Ref<eng::Graphic>(bg->Get<eng::Graphic>());
  if (auto* title = view.Find("Title")) _title = eng::Ref<eng::CanvasGroup>(title->Get<eng::CanvasGroup>());
}

eng::Task<> SceneTransition::EnterAsync() {
  Init();
  if (_stateEnter) {
    eng::LogError("[SceneTransition] Already in enter state.");
    co_await eng::Delay(kCovered);
    co_return;
  }
  _stateEnter = true;
  if (_view) _view->SetActive(true);
  // Entering during a fade-out finds the locks still held. Taking them again would leave one
  // TouchLock too many, since Hidden releases it once.
  if (!_locked) {
    _locked = true;
    TouchLock::Set();
    GlobalBackKeyBlock::Blocked = true;
  }
  // A fade-out still running would pull against the new fade, and its completion belongs to the
  // exit being cancelled.
  _fadeBg.Kill();
  _fadeTitle.Kill();
  if (_bg) {
    SetAlpha(_bg.Get(), 0);
    _fadeBg = eng::Tweens::Fade(*_bg, 1, kFadeIn).SetEase(eng::EaseType::OutQuad);
  }
  if (_title) {
    SetAlpha(_title.Get(), 0);
    _fadeTitle = eng::Tweens::Fade(*_title, 1, kFadeIn).SetEase(eng::EaseType::InOutSine);
  }
  // The wait outlasts the fade: 0.6 s against 0.417 s leaves about 0.18 s fully covered.
  co_await eng::Delay(kCovered);
  PopupSfxPlayBehaviour::SuppressPlayCloseForTime(0.5f);
}

void SceneTransition::Exit() {
  if (!_stateEnter) {
    eng::LogError("[SceneTransition] Already in exit state.");
    return;
  }
  _stateEnter = false;
  _fadeBg.Kill();
  _fadeTitle.Kill();
  if (_bg) _fadeBg = eng::Tweens::Fade(*_bg, 0, kFadeOut).SetEase(eng::EaseType::InOutSine);
  if (_title) {
    _fadeTitle = eng::Tweens::Fade(*_title, 0, kFadeOut).SetEase(eng::EaseType::InOutSine);
    // The title's fade carries the completion because both fades last 0.2 s. Without a title,
    // Hidden runs at once and cuts the background's fade short.
    _fadeTitle.OnComplete([this] { Hidden(); });
  } else {
    Hidden();
  }
}

void SceneTransition::Hidden() {
  if (_stateEnter) return;  // entered again while fading out
  if (_view) _view->SetActive(false);
  if (_locked) {
    _locked = false;
    TouchLock::Unset();
    GlobalBackKeyBlock::Blocked = false;
  }
}

}  // namespace zintra
