/*
 * Shows the selected difficulty's icon and next level number on the play button, and runs the
 * staged flow on a click. Signals are connected while the component is enabled, and the index last
 * drawn is compared with the stored progress so that the face follows it. A second button, hidden
 * until there is enough progress, opens the difficulty selector and can pulse while Hard is still
 * to be unlocked. A change of difficulty redraws the face and pops a message bubble.
 */
#include "features/nonogram_game/flow/nonogram_play_button.h"

#include "engine/render/sprite_field.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "features/nonogram_game/difficulty/difficulty_selector.h"
#include "modules/framework/popup_opener.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/save_flag.h"
#include "modules/game_services/user_pref.h"
#include "modules/localization/localized_text.h"

namespace zintra::nonogram {

namespace {
// Never read: constructing it is what registers the component type.
const eng::RegisterType<NonogramPlayButton> registered;
}

void NonogramPlayButton::Describe(eng::TypeBuilder<NonogramPlayButton>& t) {
  // Fields not marked Required and optional injections may be empty, so a new use of one needs a
  // test first.
  t.Base<eng::Component>()
      .Field<&NonogramPlayButton::_button>("button", eng::Required)
      .Field<&NonogramPlayButton::_buttonImage>("buttonImage", eng::Required)
      .Field<&NonogramPlayButton::_levelText>("levelText", eng::Required)
      .Field<&NonogramPlayButton::_normalDifficultyIcon>("normalDifficultyIcon", eng::Required)
      .Field<&NonogramPlayButton::_hardDifficultyIcon>("hardDifficultyIcon", eng::Required)
      .Field<&NonogramPlayButton::_messageBubble>("messageBubble")
      .Field<&NonogramPlayButton::_difficultyButton>("difficultyButton")
      .Field<&NonogramPlayButton::_normalDifficultySprite>("normalDifficultySprite")
      .Field<&NonogramPlayButton::_hardDifficultySprite>("hardDifficultySprite")
      .Inject<&NonogramPlayButton::_flow>("flow")
      .Inject<&NonogramPlayButton::_userData>("userData")
      .Inject<&NonogramPlayButton::_userPref>("userPref")
      .InjectOptional<&NonogramPlayButton::_eventBus>("eventBus")
      .InjectOptional<&NonogramPlayButton::_popupOpener>("popupOpener");
}

void NonogramPlayButton::Awake() {
  // Awake comes before the first OnEnable, which may then switch the difficulty button back on.
  if (_messageBubble) _messageBubble->SetActive(false);
  if (_difficultyButton) _difficultyButton->GetObject().SetActive(false);
}

// Shown by itself (nothing injected), the button shows its authored face and does nothing.
NonogramDifficulty NonogramPlayButton::Selected() const {
  return _userPref && _userPref->SelectedNonogramDifficulty.Get() == 1 ? NonogramDifficulty::Hard
                                                                       : NonogramDifficulty::Normal;
}

void NonogramPlayButton::OnEnable() {
  Refresh(Selected());
  _click = _button->clicked.Connect([this] {
    if (_messageBubble) _messageBubble->SetActive(false);
    if (_flow) _flow->Run();
  });
  if (_difficultyButton) {
    auto& data = *_userData;
    // Progress is the zero-based index of the next level, so normal > 6 means the player is past
    // index 6, shown as level 7. The IsCompleted tests below also accept a solved level when the
    // progress value has not moved on.
    const int normal = data.NonogramProgress[NonogramDifficulty::Normal];
    const int hard = data.NonogramProgress[NonogramDifficulty::Hard];
    auto& shown = _difficultyButton->GetObject();
    // The difficulty button comes with the seventh Normal level, or with any Hard progress.
    if (!shown.ActiveSelf() &&
        (normal > 6 || hard != 0 || data.NonogramNormalModeResultRepo.IsCompleted(NonogramLevelIndex(6)) ||
         data.NonogramHardModeResultRepo.IsCompleted(NonogramLevelIndex(0))))
      shown.SetActive(true);
    // OnDisable leaves the pulse running, so a later enable may find it active; this test keeps a
    // second tween off the same scale.
    if (hard == 0 && shown.ActiveSelf() && !_attention.IsActive() &&
        normal > NonogramDifficultyRules::kUnlockNormalIndex &&
        _userPref->NonogramHardModeUnlocked.Get() == 0)
      StartAttention();
    _difficultyClick = _difficultyButton->clicked.Connect([this] { OpenDifficultySelector(); });
  }
  if (_eventBus)
    _difficultyChanged = _eventBus->OnNonogramDifficultyChanged.Connect(
        [this](NonogramDifficulty d) { HandleOnDifficultyChanged(d); });
}

void NonogramPlayButton::OnDisable() {
  _click.Release();
  _difficultyClick.Release();
  if (_messageBubble) _messageBubble->SetActive(false);
  _difficultyChanged.Release();
}

void NonogramPlayButton::OnDestroy() {
  StopAttention();
}

void NonogramPlayButton::StartAttention() {
  auto& t = _difficultyButton->GetTransform();
  // Starting from rest makes the yoyo swing between 1 and 1.12, 0.45 s each way, until
  // StopAttention kills it.
  t.SetLocalScale({1, 1, 1});
  _attention =
      eng::Tweens::Scale(t, 1.12f, 0.45f).SetEase(eng::EaseType::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
}

void NonogramPlayButton::StopAttention() {
  if (!_attention.IsActive()) return;
  // Killing the tween can leave the button at a scale in mid-swing, hence the reset to 1 below.
  _attention.Kill();
  _attention = {};
  if (_difficultyButton) _difficultyButton->GetTransform().SetLocalScale({1, 1, 1});
}

void NonogramPlayButton::OpenDifficultySelector() {
  if (!_popupOpener) return;
  auto opening = _popupOpener->OpenAsync(NonogramDifficultySelector::kAddress);
  // Only a running pulse needs the watcher, which then takes over the opening task.
  if (_attention.IsActive()) eng::Forget(WaitAndStopAttentionAsync(std::move(opening)));
}

// While the selector is open: once Hard is opened there, the button rests again.
eng::Task<> NonogramPlayButton::WaitAndStopAttentionAsync(eng::Task<eng::Ref<eng::Object>> opening) {
  // The button may be destroyed during either wait, so self is tested after each one before a
  // member is touched.
  eng::Ref<NonogramPlayButton> self(*this);
  auto popup = co_await opening;
  // Closing the selector without unlocking Hard ends the loop and leaves the pulse running.
  while (self && popup && popup->ActiveInHierarchy()) {
    if (_userPref->NonogramHardModeUnlocked.Get() != 0) {
      StopAttention();
      co_return;
    }
    co_await eng::NextFrame();
  }
}

void NonogramPlayButton::HandleOnDifficultyChanged(NonogramDifficulty difficulty) {
  // A difficulty change shows this button whatever the progress, unlike the test in OnEnable.
  if (_difficultyButton) _difficultyButton->GetObject().SetActive(true);
  Refresh(difficulty);
  PopMessage(NonogramDifficultyUtils::IsNormal(difficulty)
                 ? loc::TK(loc::TowerWidget::NonogramPlayButton_DifficultyNormal)
                 : loc::TK(loc::TowerWidget::NonogramPlayButton_DifficultyHard));
}

void NonogramPlayButton::PopMessage(loc::TextKey key) {
  if (!_messageBubble) return;
  if (auto* text = _messageBubble->GetInChildren<loc::LocalizedText>(true)) text->SetText(loc::TextForm(key));
  // Off and on again, so that its appearance plays from the start.
  _messageBubble->SetActive(false);
  _messageBubble->SetActive(true);
}

// Runs each frame but redraws only on a mismatch; Refresh stores the new index, which ends it.
void NonogramPlayButton::Update(const eng::FrameTime&) {
  // A level won over the tower moves the next level on while the button stays in place.
  if (_userData && _userData->NonogramProgress[Selected()] != _shownIndex) Refresh(Selected());
}

void NonogramPlayButton::Refresh(NonogramDifficulty difficulty) {
  const bool normal = NonogramDifficultyUtils::IsNormal(difficulty);
  const auto& sprite = normal ? _normalDifficultySprite : _hardDifficultySprite;
  if (sprite) _buttonImage->SetSprite(sprite);
  _normalDifficultyIcon->SetActive(normal);
  _hardDifficultyIcon->SetActive(!normal);
  // Without user data the icons are still set, but the authored level text stays.
  if (!_userData) return;
  _shownIndex = _userData->NonogramProgress[difficulty];
  // Players count from one: index 0 reads as level 1.
  _levelText->SetValue(std::to_string(_shownIndex + 1));
}

}  // namespace zintra::nonogram
