/*
 * Plays the guided explanation of the action buttons as one long coroutine over a popup. Open
 * places the popup and ties it to its level, but the sequence starts only when RunAsync is called.
 * The sequence alternates between typing a text and waiting for a button; a click reaches Submit,
 * which either completes the pending wait in _buttonWait or moves the typewriter on. Since the
 * level or the popup can go away during any pause, the sequence checks itself after each one and
 * ends by cancellation, which RunAsync absorbs.
 */
#include "features/nonogram_tutorial/action_button_tutorial.h"

#include "engine/audio/sound.h"
#include "engine/core/errors.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "features/nonogram_game/level/nonogram_game.h"
#include "features/nonogram_game/level/nonogram_game_context.h"
#include "lib/container/container.h"
#include "modules/localization/text_form.h"
#include "modules/localization/text_sets.h"

namespace zintra::nonogram {

namespace {

const eng::RegisterType<ActionButtonTutorial> registered;
constexpr const char* kApplause = "Sfx_Nonogram_Applause";
using Guide = loc::NonogramTutorial_ActionButtonGuide;

}  // namespace

void ActionButtonTutorial::Describe(eng::TypeBuilder<ActionButtonTutorial>& t) {
  t.Base<eng::Component>()
      .Field<&ActionButtonTutorial::_canvasGroup>("canvasGroup", eng::Required)
      .Field<&ActionButtonTutorial::_fullscreenButton>("fullscreenButton", eng::Required)
      .Field<&ActionButtonTutorial::_bg>("bg", eng::Required)
      .Field<&ActionButtonTutorial::_typeWriter>("typeWriter", eng::Required)
      .Field<&ActionButtonTutorial::_messageBox>("messageBox", eng::Required)
      .Field<&ActionButtonTutorial::_guides>("guides")
      .Field<&ActionButtonTutorial::_nextButton>("nextButton", eng::Required)
      .Field<&ActionButtonTutorial::_doneButton>("doneButton", eng::Required);
}

ActionButtonTutorial& ActionButtonTutorial::Open(wirra::Container& container, eng::Templates& templates,
                                                 NonogramGameContext& level) {
  // Placed inactive so that the level, the game and the zero alpha are set before the popup
  // becomes active.
  auto& placed = container.InstantiateTemplateDeactivated(templates, kAddress, level.GetObject());
  auto& popup = placed.GetRequired<ActionButtonTutorial>();
  popup._level = eng::Ref<NonogramGameContext>(level);
  popup._game = level.GetObject().Get<NonogramGame>();
  popup._canvasGroup->alpha = 0;
  placed.SetActive(true);
  return popup;
}

void ActionButtonTutorial::Awake() {
  _canvasGroup->alpha = 0;
  _typeWriter->Cleanup();
  for (auto* button : {_fullscreenButton.Get(), _nextButton.Get(), _doneButton.Get()}) {
    // The handler holds a checked reference to its button, so a click that arrives after the
    // button is gone does nothing.
    eng::Ref<Clickable> sender(*button);
    _subscriptions.push_back(button->clicked.Connect([this, sender] {
      if (sender) Submit(*sender.Get());
    }));
  }
}

void ActionButtonTutorial::Submit(Clickable& sender) {
  // Only the next and done buttons can end a wait. A tap elsewhere on the screen goes to the
  // typewriter even while a wait is pending, and so does a button click when nothing waits.
  if (&sender != _fullscreenButton.Get() && _buttonWait) {
    _buttonWait->TrySetResult();
    return;
  }
  _typeWriter->Proceed();
}

eng::Task<> ActionButtonTutorial::TypeTextAsync(loc::TextKey key) {
  co_await _typeWriter->TypeTextAsync(loc::TextForm(key), /*autoFinish=*/true);
}

// Shows the button, suspends until Submit completes the source, then hides the button again. There
// is one source for the whole popup, so waits must follow one another and never overlap.
eng::Task<> ActionButtonTutorial::WaitForButtonAsync(Clickable& button) {
  eng::Ref<Clickable> shown(button);
  button.GetObject().SetActive(true);
  _buttonWait = std::make_unique<eng::TaskSource<>>();
  auto wait = _buttonWait->GetTask();
  co_await wait;
  _buttonWait.reset();
  if (shown) shown->GetObject().SetActive(false);
}

// Shows the guide at this index and turns the others off, along with the plain background. An
// index outside the list leaves every guide off.
void ActionButtonTutorial::ShowGuide(int index) {
  _bg->SetActive(false);
  for (std::size_t i = 0; i < _guides.size(); ++i)
    if (auto* guide = _guides[i].Get()) guide->SetActive(static_cast<int>(i) == index);
  auto* guide = index >= 0 && index < static_cast<int>(_guides.size()) ? _guides[index].Get() : nullptr;
  if (!guide) return;
  if (auto* highlight = guide->Find("Highlight"))
    if (auto* group = highlight->Get<eng::CanvasGroup>()) {
      // An earlier fade is stopped before the alpha is reset, or it would go on writing to it. The
      // highlight stays invisible for 0.5 s and is full after 0.8 s.
      eng::Tweens::Kill(*group);
      group->alpha = 0;
      eng::Tweens::Fade(*group, 1, 0.3f).SetDelay(0.5f);
    }
}

void ActionButtonTutorial::HideGuide() {
  _bg->SetActive(true);
  for (auto& guide : _guides)
    if (guide) guide->SetActive(false);
}

// Only cancellation ends quietly here; other errors, such as the missing game reported below,
// still reach whoever awaits the task.
eng::Task<> ActionButtonTutorial::RunAsync(float delay) {
  try {
    co_await RunSequenceAsync(delay);
  } catch (const eng::CancelledError&) {
    // the level went, or the popup with it
  }
}

eng::Task<> ActionButtonTutorial::RunSequenceAsync(float delay) {
  // Tested after every await in this method before a member is touched again, because the popup
  // may have been destroyed in the meantime.
  eng::Ref<ActionButtonTutorial> self(*this);
  if (!_game) throw std::logic_error("the action buttons' explanation needs a level");
  // The fill toggle is the touch scheme's, whichever scheme the player has chosen.
  eng::Ref<TouchControl> touch(_game->Touch());
  eng::Ref<HintButtonControl> hint(_game->HintButton());
  _canvasGroup->alpha = 0;
  _messageBox->alpha = 0;
  _bg->SetActive(true);
  HideGuide();
  _nextButton->GetObject().SetActive(false);
  _doneButton->GetObject().SetActive(false);
  co_await eng::Delay(delay);
  if (!self) throw eng::CancelledError();

  // Held off while the explanation runs; the focus timer is renewed once the done button is
  // pressed.
  if (hint) hint->ForceDisableFocus();
  eng::Tweens::Fade(*_canvasGroup, 1, 0.2f);
  eng::Tweens::Fade(*_messageBox, 1, 0.2f);
  auto& box = _messageBox->GetObject().GetTransform();
  box.SetLocalScale({0.7f, 0.7f, 1});
  eng::Tweens::Scale(box, 1, 0.3f).SetEase(eng::EaseType::OutBack);
  // Waits for the longer of the opening tweens, the 0.3 s scale, so that typing starts on a
  // settled box.
  co_await eng::Delay(0.3);
  if (!self) throw eng::CancelledError();

  co_await TypeTextAsync(loc::TK(Guide::ButtonGuide_Start));
  if (!self) throw eng::CancelledError();
  co_await WaitForButtonAsync(*_nextButton);
  if (!self) throw eng::CancelledError();

  ShowGuide(0);
  co_await eng::Delay(0.2);
  if (!self) throw eng::CancelledError();
  co_await TypeTextAsync(loc::TK(Guide::ButtonGuide_1_1));
  if (!self) throw eng::CancelledError();
  // One click fewer than kToggleClicks, since the last follows after the next two button waits.
  // With four in all, three here leave the toggle switched over while the second text explains it.
  // The pause comes before each click, so the player sees every change separately.
  for (int i = 0; i < kToggleClicks - 1; ++i) {
    co_await eng::Delay(0.4);
    if (!self) throw eng::CancelledError();
    if (touch) touch->ForceClickToggleButton();
  }
  co_await WaitForButtonAsync(*_nextButton);
  if (!self) throw eng::CancelledError();
  co_await TypeTextAsync(loc::TK(Guide::ButtonGuide_1_2));
  if (!self) throw eng::CancelledError();
  co_await WaitForButtonAsync(*_nextButton);
  if (!self) throw eng::CancelledError();

  if (touch) touch->ForceClickToggleButton();  // the fourth: the toggle is back where it began
  ShowGuide(1);
  co_await eng::Delay(0.2);
  if (!self) throw eng::CancelledError();
  co_await TypeTextAsync(loc::TK(Guide::ButtonGuide_2));
  if (!self) throw eng::CancelledError();
  co_await WaitForButtonAsync(*_nextButton);
  if (!self) throw eng::CancelledError();

  ShowGuide(2);
  co_await eng::Delay(0.2);
  if (!self) throw eng::CancelledError();
  co_await TypeTextAsync(loc::TK(Guide::ButtonGuide_3));
  if (!self) throw eng::CancelledError();
  co_await WaitForButtonAsync(*_nextButton);
  if (!self) throw eng::CancelledError();

  // Brings the plain background back for the closing text, which points at no button.
  HideGuide();
  co_await TypeTextAsync(loc::TK(Guide::ButtonGuide_End));
  if (!self) throw eng::CancelledError();
  _nextButton->GetObject().SetActive(false);
  co_await WaitForButtonAsync(*_doneButton);
  if (!self) throw eng::CancelledError();

  if (hint) hint->RenewFocusTimer();
  if (auto* sound = eng::SharedSound()) sound->PlayEffect(kApplause);
  eng::Tweens::Fade(*_canvasGroup, 0, 0.3f);
  eng::Tweens::Scale(box, 0.5f, 0.3f).SetEase(eng::EaseType::InBack);
  // As long as both closing tweens, so the popup is destroyed only after it has faded out.
  co_await eng::Delay(0.3);
  if (self) GetObject().Destroy();
}

}  // namespace zintra::nonogram
