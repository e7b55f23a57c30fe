/*
 * Runs three separate widgets. The quest cell shows one icon per kind of quest and sends its
 * speech bubble through two flags, so a pop asked for now appears in a later Update. The toggle
 * button does not change on a click: it passes the wanted state and itself to a callback, and its
 * look changes when Confirm or SetState is called. The countdown keeps an end time on the
 * scheduler's real-time clock and rewrites its text when the whole second changes, as long as
 * UpdateTimer keeps being called.
 */
#include "modules/game_ui_base/small_widgets.h"

#include "engine/reflect/struct_fields.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"
#include "modules/localization/text_sets.h"

namespace zintra {

void QuestCell::Describe(eng::TypeBuilder<QuestCell>& t) {
  t.Base<eng::Component>()
      .Field<&QuestCell::_iconMissionAccept>("iconMissionAccept")
      .Field<&QuestCell::_iconMission>("iconMission")
      .Field<&QuestCell::_iconNewCat>("iconNewCat")
      .Field<&QuestCell::_iconTotem>("iconTotem")
      .Field<&QuestCell::_iconTreasure>("iconTreasure")
      .Field<&QuestCell::_inner>("inner")
      .Field<&QuestCell::_messageBubble>("messageBubble")
      .Field<&QuestCell::_messageText>("messageText")
      .Field<&QuestCell::_progressContainer>("progressContainer")
      .Field<&QuestCell::_progressText>("progressText")
      .Field<&QuestCell::_newBadge>("newBadge")
      .Field<&QuestCell::_fulfilledBadge>("fulfilledBadge")
      .Field<&QuestCell::_highlightEffect>("highlightEffect")
      .Field<&QuestCell::_clickable>("clickable");
}

// Describes the colour set and the text key as one struct value, which lets each of the button's
// two states be a single reflected field.
const eng::FieldType& ToggleState::AsField() {
  return eng::StructFieldType<ToggleState>(
      "ToggleState", {ENG_STRUCT_MEMBER(ToggleState, ColorSet), ENG_STRUCT_MEMBER(ToggleState, Key)});
}

void ToggleButton::Describe(eng::TypeBuilder<ToggleButton>& t) {
  t.Base<eng::Component>()
      .Field<&ToggleButton::_buttonGraphic>("buttonGraphic", eng::Required)
      .Field<&ToggleButton::_text>("text")
      .Field<&ToggleButton::_clickable>("clickable")
      .Field<&ToggleButton::_onState>("onState")
      .Field<&ToggleButton::_offState>("offState");
}

void TimerWithClock::Describe(eng::TypeBuilder<TimerWithClock>& t) {
  t.Base<eng::Component>()
      .Field<&TimerWithClock::_clockAnimator>("clockAnimator")
      .Field<&TimerWithClock::_timerText>("timerText", eng::Required);
}

namespace {
const eng::RegisterType<QuestCell> questCell;
const eng::RegisterType<ToggleButton> toggleButton;
const eng::RegisterType<TimerWithClock> timerWithClock;
}  // namespace

// --- the quest cell --------------------------------------------------------------------------------

void QuestCell::Awake() {
  SetActive(_messageBubble, false);
  if (_clickable)
    _clicked = _clickable->clicked.Connect([this] {
      // The bubble and any reserved pop go before the listeners run, so a message that a listener
      // reserves is kept.
      HideMessageBubble();
      OnClickActionButton.Emit();
    });
}

// Common start of the Show methods. The loop also hides `icon`, which is one of the five, so it
// has to be switched on afterwards. Progress, badges and highlight are cleared too: set them after
// the Show call, not before it.
void QuestCell::Prepare(eng::Ref<eng::Object>& icon) {
  _hasShown = true;
  for (auto* o : {&_iconMissionAccept, &_iconMission, &_iconNewCat, &_iconTotem, &_iconTreasure,
                  &_progressContainer, &_newBadge, &_fulfilledBadge, &_highlightEffect})
    SetActive(*o, false);
  // ShowMission reserves no message, so without this a pop left from the previous kind would
  // appear beside its icon with the old text.
  _messagePopReserved = false;  // the bubble's own visibility is left as it is
  SetActive(icon, true);
}

// Takes parts from 0 to 255 and scales them to 0 to 1 at full opacity: 255, 206, 78 becomes 1,
// about 0.81 and about 0.31.
void QuestCell::Tint(int r, int g, int b) {
  if (_inner) _inner->SetColor({r / 255.0f, g / 255.0f, b / 255.0f, 1});
}

void QuestCell::ShowMissionAccept() {
  Prepare(_iconMissionAccept);
  Tint(255, 206, 78);
  // Has to follow Prepare, which switches the highlight off.
  SetActive(_highlightEffect, true);
  ReserveMessage(loc::TK(loc::TowerWidget::QuestWidget_MissionAccept));
}

void QuestCell::ShowMission() {
  Prepare(_iconMission);
  Tint(255, 221, 131);
  SetActive(_progressContainer, true);
}

void QuestCell::ShowNewCat() {
  Prepare(_iconNewCat);
  Tint(255, 221, 131);
  ReserveMessage(loc::TK(loc::TowerWidget::QuestWidget_NewCat));
}

void QuestCell::ShowTotem() {
  Prepare(_iconTotem);  // the tint stays as it was
  ReserveMessage(loc::TK(loc::TowerWidget::QuestWidget_Totem));
}

void QuestCell::ShowTreasure() {
  Prepare(_iconTreasure);
  Tint(255, 221, 131);
  ReserveMessage(loc::TK(loc::TowerWidget::QuestWidget_Treasure));
}

void QuestCell::ReserveMessage(const loc::TextForm& text) {
  if (_messageText) _messageText->SetText(text);
  PopMessage();
}

void QuestCell::PopMessage() {
  SetActive(_messageBubble, false);
  _messagePopReserved = true;
}

void QuestCell::HideMessageBubble() {
  SetActive(_messageBubble, false);
  _messagePopReserved = false;
}

// The hold and the reservation are separate flags. A bubble that had already popped when the hold
// began stays hidden after it is lifted, because its reservation was used up.
void QuestCell::SetMessagePopBlock(bool blocked) {
  _messagePopBlocked = blocked;
  if (blocked) SetActive(_messageBubble, false);
}

void QuestCell::SetProgressText(std::string text) {
  if (_progressText) _progressText->SetValue(std::move(text));
}

void QuestCell::SetNewBadgeActive(bool active) {
  SetActive(_newBadge, active);
}

void QuestCell::SetFulfillBadgeActive(bool active) {
  SetActive(_fulfilledBadge, active);
}

void QuestCell::SetHighlightActive(bool active) {
  SetActive(_highlightEffect, active);
}

void QuestCell::Update(const eng::FrameTime&) {
  // Returning before the flag is cleared is what keeps a reserved pop through a hold.
  if (!_messagePopReserved || _messagePopBlocked) return;
  _messagePopReserved = false;
  SetActive(_messageBubble, true);
}

// --- the toggle --------------------------------------------------------------------------------------

void ToggleButton::Awake() {
  if (_clickable) _clicked = _clickable->clicked.Connect([this] { Click(); });
}

void ToggleButton::SetState(const ToggleState& state) {
  if (_buttonGraphic) _buttonGraphic->SetColorSet(state.ColorSet);
  if (_text) _text->SetText(state.Key);
}

// No flag is stored, so the two states need different colour sets to be told apart. Without a
// graphic the answer is false, and a click then asks for on.
bool ToggleButton::IsOn() const {
  return _buttonGraphic && _buttonGraphic->ColorSet() == _onState.ColorSet;
}

void ToggleButton::Click() {
  if (_callback) _callback(!IsOn(), *this);
}

void ToggleButton::Confirm(bool on) {
  // An answer may come after the button is destroyed, or ask for the look it already has; both are
  // dropped.
  if (IsDestroyed() || on == IsOn()) return;
  SetState(on);
}

// --- the countdown -------------------------------------------------------------------------------------

double TimerWithClock::RealNow() {
  auto* scheduler = eng::Scheduler::Current();
  return scheduler ? scheduler->Time().realtime : 0;
}

void TimerWithClock::SetTimer(Second span) {
  if (_clockAnimator) {  // the clock's animation starts again from its first frame
    _clockAnimator->SetActive(false);
    _clockAnimator->SetActive(true);
  }
  // Keeps the end moment and not the time left: 30 s set at 100 ends at 130, so late or skipped
  // frames cannot make the count drift.
  _timer = RealNow() + span.GetValue();
  _shown = span.GetValue();
  _timerText->SetTextWithVar(_shown);
}

bool TimerWithClock::UpdateTimer() {
  // A timer never set is NaN and stays NaN, so it shows 0 but does not count as finished. A set
  // one is held at 0 once its end has passed.
  double left = std::isnan(_timer) ? _timer : std::max(_timer - RealNow(), 0.0);
  // Rounds to the nearest second, halves to even by default: 2.6 shows 3, 2.5 shows 2.
  int seconds = std::isnan(left) ? 0 : static_cast<int>(std::nearbyint(left));
  if (seconds != _shown) {
    _shown = seconds;
    _timerText->SetTextWithVar(seconds);
  }
  // Tests the unrounded time, so the text can read 0 for up to half a second before this turns
  // true.
  return left == 0;
}

}  // namespace zintra
