/*
 * Runs the popup that picks a difficulty and opens the lock on Hard. On Awake the selector gathers
 * facts from user data, preferences and any saved board, lets the rules turn them into a lock
 * state, and fills its cells accordingly. Taps travel back up: a difficulty cell calls its
 * delegate, while the locked cell plays its own animation and emits a signal that makes the
 * selector store the unlock. A changed choice is written to the preferences and announced on the
 * event bus before the popup closes.
 */
#include "features/nonogram_game/difficulty/difficulty_selector.h"

#include <string>

#include "engine/audio/sound.h"
#include "engine/device/device.h"
#include "engine/reflect/enum_desc.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "features/nonogram_game/flow/level_seams.h"
#include "modules/framework/exit_handlers.h"
#include "modules/framework/global_popup_opener.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/save_flag.h"
#include "modules/game_services/user_pref.h"
#include "modules/localization/text_form.h"

namespace zintra::nonogram {

namespace {

const eng::RegisterEnum<NonogramDifficulty> difficulties({{"Normal", NonogramDifficulty::Normal},
                                                          {"Hard", NonogramDifficulty::Hard}});
const eng::RegisterType<NonogramDifficultyCell> cell;
const eng::RegisterType<NonogramDifficultyLockedCell> lockedCell;
const eng::RegisterType<NonogramDifficultySelector> selector;

void PlayEffect(const char* address) {
  if (auto* sound = eng::SharedSound()) sound->PlayEffect(address);
}

// Does not wait for the popup: the task is let go and the caller carries on at once.
void Alert(GlobalPopupOpener& opener, loc::TextForm text) {
  eng::Forget(opener.OpenAsync(OkForm::Content(std::move(text)).TitleAlert()));
}

}  // namespace

// Any sign that Hard has been played counts as unlocked, even without the stored flag, and is
// tested first so that Normal progress cannot lock it again. Otherwise a normalLevel of 12 gives
// Unlockable, while 11 does so only if that level is recorded as completed.
HardModeUnlockState NonogramDifficultyRules::Compute(const HardModeFacts& f) {
  if (f.hardLevel != 0 || f.hardFirstCompleted || f.hardFirstSnapshot || f.unlockedPref)
    return HardModeUnlockState::Unlocked;
  if (f.normalLevel > kUnlockNormalIndex || f.normalTwelfthCompleted) return HardModeUnlockState::Unlockable;
  return HardModeUnlockState::Locked;
}

// Level indices start at zero, so index 0 is the first Hard level. Without a level builder the
// snapshot fact is simply false and the other facts decide.
HardModeFacts NonogramDifficultyRules::Read(UserData& data, const UserPref& pref,
                                            const INonogramLevelBuilder* levels) {
  HardModeFacts f;
  f.hardLevel = data.NonogramProgress[NonogramDifficulty::Hard];
  f.hardFirstCompleted = data.NonogramHardModeResultRepo.IsCompleted(NonogramLevelIndex(0));
  f.hardFirstSnapshot = levels && levels->SnapshotExists({NonogramDifficulty::Hard, NonogramLevelIndex(0)});
  f.unlockedPref = pref.NonogramHardModeUnlocked.Get() != 0;
  f.normalLevel = data.NonogramProgress[NonogramDifficulty::Normal];
  f.normalTwelfthCompleted =
      data.NonogramNormalModeResultRepo.IsCompleted(NonogramLevelIndex(kUnlockNormalIndex));
  return f;
}

// Only a stored 1 means Hard; any other value falls back to Normal. HandleClick writes the same 0
// and 1, so the two must change together.
NonogramDifficulty NonogramDifficultyRules::Selected(const UserPref& pref) {
  return pref.SelectedNonogramDifficulty.Get() == 1 ? NonogramDifficulty::Hard : NonogramDifficulty::Normal;
}

// The cell of one difficulty.

void NonogramDifficultyCell::Describe(eng::TypeBuilder<NonogramDifficultyCell>& t) {
  // The names tie template entries to the fields, so renaming one here means renaming it in the
  // template too. The shine is the one entry not marked required, which is why FillContent tests
  // it before use.
  t.Base<eng::Component>()
      .Field<&NonogramDifficultyCell::_iconContainer>("iconContainer", eng::Required)
      .Field<&NonogramDifficultyCell::_difficultyText>("difficultyText", eng::Required)
      .Field<&NonogramDifficultyCell::_progressBar>("progressBar", eng::Required)
      .Field<&NonogramDifficultyCell::_progressFill>("progressFill", eng::Required)
      .Field<&NonogramDifficultyCell::_progressShine>("progressShine")
      .Field<&NonogramDifficultyCell::_progressText>("progressText", eng::Required)
      .Field<&NonogramDifficultyCell::_completedText>("completedText", eng::Required)
      .Field<&NonogramDifficultyCell::_selectedGroup>("selectedGroup", eng::Required)
      .Field<&NonogramDifficultyCell::_button>("button", eng::Required)
      .Field<&NonogramDifficultyCell::_difficulty>("difficulty");
}

void NonogramDifficultyCell::Awake() {
  // The handler reads the difficulty and completion at the moment of the tap, so a later
  // FillContent needs no new connection. A tap with no delegate set does nothing.
  _click = _button->clicked.Connect([this] {
    if (delegate) delegate->HandleClick(_difficulty, _isCompleted);
  });
}

void NonogramDifficultyCell::FillContent(NonogramDifficulty difficulty, int completed, bool selected) {
  const int count = NonogramThemeCollection::LevelCount(difficulty);
  _difficulty = difficulty;
  _isCompleted = completed == count;
  _difficultyText->GetObject().SetActive(true);
  _progressBar->SetActive(true);
  _progressFill->fillAmount = count > 0 ? static_cast<float>(completed) / static_cast<float>(count) : 0;
  // fillAmount is assigned as a plain field, so the image has to be told to rebuild its shape.
  _progressFill->SetVerticesDirty();
  if (_progressShine) _progressShine->SetActive(_isCompleted);
  _progressText->SetValue(std::to_string(completed) + "/" + std::to_string(count));
  _completedText->SetActive(_isCompleted);
  _iconContainer->SetActive(true);
  _selectedGroup->SetActive(selected);
}

// The lock over the Hard cell.

void NonogramDifficultyLockedCell::Describe(eng::TypeBuilder<NonogramDifficultyLockedCell>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramDifficultyLockedCell::_lockedGroup>("lockedGroup", eng::Required)
      .Field<&NonogramDifficultyLockedCell::_lockDescText>("lockDescText", eng::Required)
      .Field<&NonogramDifficultyLockedCell::_unlockableGroup>("unlockableGroup", eng::Required)
      .Field<&NonogramDifficultyLockedCell::_lockIcon>("lockIcon", eng::Required)
      .Field<&NonogramDifficultyLockedCell::_fade>("fade", eng::Required)
      .Field<&NonogramDifficultyLockedCell::_button>("button", eng::Required);
}

void NonogramDifficultyLockedCell::Awake() {
  _click = _button->clicked.Connect([this] { Click(); });
}

// The number in the description is the one players see, 12, not the index 11. The text is set only
// when locked, because its group is hidden otherwise.
void NonogramDifficultyLockedCell::FillContent(bool unlockable) {
  _lockedGroup->SetActive(!unlockable);
  _unlockableGroup->SetActive(unlockable);
  if (!unlockable)
    _lockDescText->SetText(loc::TextFormBuilder(loc::TK(loc::NonogramDifficultySelector::LockedDesc))
                               .Var(std::int32_t{NonogramDifficultyRules::kUnlockDisplayNumber}));
  _canPlayUnlock = unlockable;
}

void NonogramDifficultyLockedCell::Click() {
  // Copied before the flag is cleared, so listeners still hear true for the tap that opens the
  // lock. Clearing the flag lets the unlock play once per fill.
  const bool willUnlock = _canPlayUnlock;
  if (willUnlock) {
    PlayEffect("Sfx_Unlock");
    eng::TheDevice().haptics.Impact(eng::HapticImpact::Medium);
    _canPlayUnlock = false;
    PlayUnlock();
  } else {
    PlayEffect("Sfx_ButtonClick");
    eng::TheDevice().haptics.Notification(eng::HapticNotification::Warning);
  }
  onClick.Emit(willUnlock);
}

// The lock jumps, swells and is gone; the cover fades to show the Hard cell beneath.
void NonogramDifficultyLockedCell::PlayUnlock() {
  // Nothing in this class turns the button back on, so the opened lock takes no more taps while it
  // animates away.
  _button->SetInteractable(false);
  auto& lock = _lockIcon->GetTransform();
  eng::Tweens::PunchRotationZ(lock, 18, 0.35f);
  // Swells for 0.25 s, then shrinks to nothing in another 0.25 s. The second tween starts from a
  // callback, by which time the icon may be gone, hence the checked reference.
  eng::Tweens::Scale(lock, 1.35f, 0.25f)
      .SetEase(eng::EaseType::OutQuad)
      .OnComplete([ref = eng::Ref<eng::Object>(*_lockIcon)] {
        if (ref) eng::Tweens::Scale(ref->GetTransform(), 0.0f, 0.25f).SetEase(eng::EaseType::InBack);
      });
  eng::Ref<eng::CanvasGroup> fade(*_fade);
  // The cover waits 0.35 s and fades for 0.35 s. It goes on catching touches until about 0.7 s, so
  // the Hard cell cannot be tapped through a half-faded lock.
  eng::Tweens::Fade(*_fade, 0, 0.35f).SetDelay(0.35f).OnComplete([fade] {
    if (fade) fade->blocksRaycasts = false;
  });
  eng::Ref<NonogramDifficultyLockedCell> self(*this);
  // The reference is passed as a parameter, not captured: parameters are copied into the coroutine
  // frame, whereas captures would die with this temporary lambda before the delay ends.
  eng::Forget([](eng::Ref<NonogramDifficultyLockedCell> self) -> eng::Task<> {
    co_await eng::Delay(0.2);
    if (self) PlayEffect("Sfx_Reveal_Short");
  }(self));
}

// The popup.

void NonogramDifficultySelector::Describe(eng::TypeBuilder<NonogramDifficultySelector>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramDifficultySelector::_normalDifficultyCell>("normalDifficultyCell", eng::Required)
      .Field<&NonogramDifficultySelector::_hardDifficultyCell>("hardDifficultyCell", eng::Required)
      .Field<&NonogramDifficultySelector::_lockedCell>("lockedCell", eng::Required)
      .Field<&NonogramDifficultySelector::_closeButton>("closeButton")
      .Inject<&NonogramDifficultySelector::_globalPopupOpener>("globalPopupOpener")
      .Inject<&NonogramDifficultySelector::_userData>("userData")
      .Inject<&NonogramDifficultySelector::_userPref>("userPref")
      .Inject<&NonogramDifficultySelector::_gameEventBus>("gameEventBus")
      .InjectOptional<&NonogramDifficultySelector::_levels>("levels");
}

void NonogramDifficultySelector::Awake() {
  _normalDifficultyCell->delegate = this;
  _hardDifficultyCell->delegate = this;
  // Read before the cells are filled, since it decides which one is marked, and kept so that
  // HandleClick can tell a real change from a tap on the current choice.
  _originalDifficulty = NonogramDifficultyRules::Selected(*_userPref);
  _normalDifficultyCell->FillContent(NonogramDifficulty::Normal,
                                     _userData->NonogramNormalModeResultRepo.CountCompletedLevel(),
                                     _originalDifficulty == NonogramDifficulty::Normal);
  _hardDifficultyCell->FillContent(NonogramDifficulty::Hard,
                                   _userData->NonogramHardModeResultRepo.CountCompletedLevel(),
                                   _originalDifficulty == NonogramDifficulty::Hard);
  _unlockState =
      NonogramDifficultyRules::Compute(NonogramDifficultyRules::Read(*_userData, *_userPref, _levels.get()));
  const bool unlocked = _unlockState == HardModeUnlockState::Unlocked;
  // Exactly one of the Hard cell and its lock is active at first. The Hard cell is filled in
  // either case, so unlocking only has to activate it.
  _hardDifficultyCell->GetObject().SetActive(unlocked);
  _lockedCell->GetObject().SetActive(!unlocked);
  if (!unlocked) {
    _lockedCell->FillContent(_unlockState == HardModeUnlockState::Unlockable);
    _subscriptions.push_back(
        _lockedCell->onClick.Connect([this](bool willUnlock) { HandleOnClickLockedCell(willUnlock); }));
  }
  if (_closeButton) _subscriptions.push_back(_closeButton->clicked.Connect([this] { Close(); }));
}

void NonogramDifficultySelector::HandleClick(NonogramDifficulty difficulty, bool completed) {
  if (_closing) return;
  // A finished difficulty cannot be chosen: the player gets an alert, the preference stays as it
  // was and the popup remains open.
  if (completed) {
    eng::TheDevice().haptics.Notification(eng::HapticNotification::Warning);
    Alert(*_globalPopupOpener, loc::TK(NonogramDifficultyUtils::IsNormal(difficulty)
                                           ? loc::NonogramDifficultySelector::Popup_Normal_Completed
                                           : loc::NonogramDifficultySelector::Popup_Hard_Completed));
    return;
  }
  eng::TheDevice().haptics.Impact(eng::HapticImpact::Light);
  if (difficulty != _originalDifficulty) {
    // Stored before the event goes out, so a listener that reads the preference already finds the
    // new choice.
    _userPref->SelectedNonogramDifficulty.Set(NonogramDifficultyUtils::IsNormal(difficulty) ? 0 : 1);
    _gameEventBus->OnNonogramDifficultyChanged.Emit(difficulty);
  }
  Close();
}

void NonogramDifficultySelector::HandleOnClickLockedCell(bool willUnlock) {
  if (willUnlock) {
    // Storing the flag makes Compute answer Unlocked the next time the popup opens; _unlockState
    // itself keeps the value found in Awake. The Hard cell appears beneath the lock while that is
    // still fading.
    _userPref->NonogramHardModeUnlocked.Set(1);
    _hardDifficultyCell->GetObject().SetActive(true);
    return;
  }
  Alert(*_globalPopupOpener, loc::TextFormBuilder(loc::TK(loc::NonogramDifficultySelector::Popup_Hard_Locked))
                                 .Var(std::int32_t{NonogramDifficultyRules::kUnlockDisplayNumber}));
}

void NonogramDifficultySelector::Close() {
  if (_closing) return;
  // Set before leaving, so further taps on a cell or the close button do nothing while the popup
  // goes away.
  _closing = true;
  ExitHandlerUtils::ExitNearest(GetObject());
}

}  // namespace zintra::nonogram
