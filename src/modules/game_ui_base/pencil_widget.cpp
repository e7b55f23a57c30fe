/*
 * Routes pencil amounts and clock ticks to whichever of two faces is current, held in
 * _modeControl. Enabling the widget picks the face, fills it and subscribes to mode and amount
 * changes, and a routine then ticks the current face about once a second. The faces remember the
 * last amount they were given and skip repeats. A face that is not current receives nothing, so
 * each switch hands the new one the present amount and time straight away.
 */
#include "modules/game_ui_base/pencil_widget.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "lib/core/second.h"

namespace zintra {

void PencilWidgetNormal::Describe(eng::TypeBuilder<PencilWidgetNormal>& t) {
  t.Base<eng::Component>()
      .Field<&PencilWidgetNormal::_count>("count", eng::Required)
      .Field<&PencilWidgetNormal::_timer>("timer", eng::Required);
}

void PencilWidgetInfinite::Describe(eng::TypeBuilder<PencilWidgetInfinite>& t) {
  t.Base<eng::Component>()
      .Field<&PencilWidgetInfinite::_count>("count", eng::Required)
      .Field<&PencilWidgetInfinite::_countCont>("countCont", eng::Required)
      .Field<&PencilWidgetInfinite::_timer>("timer", eng::Required);
}

void PencilWidget::Describe(eng::TypeBuilder<PencilWidget>& t) {
  t.Base<eng::Component>()
      .Field<&PencilWidget::_normal>("normal", eng::Required)
      .Field<&PencilWidget::_infinite>("infinite", eng::Required)
      .Field<&PencilWidget::_attractor>("attractor")
      .InjectOptional<&PencilWidget::_displayMode>("displayMode")
      .InjectOptional<&PencilWidget::_displayValues>("displayValues")
      .InjectOptional<&PencilWidget::_pencilState>("pencilState");
}

namespace {
const eng::RegisterType<PencilWidgetNormal> normalFace;
const eng::RegisterType<PencilWidgetInfinite> infiniteFace;
const eng::RegisterType<PencilWidget> pencilWidget;

constexpr int kCap = PencilState::RefillMax;
}  // namespace

// --- the faces -----------------------------------------------------------------------------------

void PencilWidgetNormal::UpdatePencilAmount(int amount) {
  // Negative amounts count as 0. That also keeps them apart from the initial -1 in
  // _oldPencilValue, so the first call always writes the text.
  amount = std::max(amount, 0);
  if (amount == _oldPencilValue) return;
  _oldPencilValue = amount;
  _count->SetValue(amount >= kCap ? std::to_string(amount)
                                  : std::to_string(amount) + "/" + std::to_string(kCap));
}

void PencilWidgetNormal::Tick(StandardTime now) {
  std::optional<StandardTime> next = _pencilState ? _pencilState->NextFillTime() : std::nullopt;
  // The test uses the amount last passed to UpdatePencilAmount, not the model's count, so the
  // timer agrees with the number on screen. It is hidden at or above the cap, and also when there
  // is no model or no next refill.
  if (_oldPencilValue >= kCap || !next) {
    _timer->GetObject().SetActive(false);
    return;
  }
  int left = *next - now;
  // A refill that is already due shows 00:00 instead of a negative time.
  _timer->SetValue(left > 0 ? Second(left).ToStrHHMMSS(true) : std::string("00:00"));
  _timer->GetObject().SetActive(true);
}

void PencilWidgetInfinite::UpdatePencilAmount(int amount) {
  amount = std::max(amount, 0);
  if (amount == _oldPencilValue) return;
  _oldPencilValue = amount;
  // Up to the cap only the container is hidden and _count keeps its old text. Going above the cap
  // is a change of amount, so it passes the check above and rewrites the text before the container
  // shows.
  if (amount <= kCap) {
    _countCont->SetActive(false);
    return;
  }
  _count->SetValue(std::to_string(amount));
  _countCont->SetActive(true);
}

void PencilWidgetInfinite::Tick(StandardTime now) {
  std::optional<StandardTime> expire = _pencilState ? _pencilState->InfiniteExpire() : std::nullopt;
  // Never 0: a period that has just run out shows its last second until the face switches back.
  int left = expire && *expire - now > 0 ? *expire - now : 1;
  // The remaining time is at least 1 and _shownSeconds starts at -1, so the first tick always
  // writes; after that the text is rebuilt only when the second changes.
  if (left == _shownSeconds) return;
  _shownSeconds = left;
  // Its own text with the seconds as the variable; with none authored, the time span alone.
  if (_timer->Form().Base.IsValid())
    _timer->SetTextWithVar(left);
  else
    _timer->SetText(loc::TextForm::Build(loc::GlobalTextUsage::ShortTimeSpan_IncludeHours, left));
}

// --- the widget ----------------------------------------------------------------------------------

int PencilWidget::CurrentAmount() const {
  // The display value comes first because it may differ from the real count while reward effects
  // are in flight. The model's count stands in when there is none, and 0 when there is no model
  // either.
  if (_displayValue) return _displayValue->Value();
  return _pencilState ? _pencilState->Count().GetValue() : 0;
}

void PencilWidget::OnEnable() {
  // A null _modeControl means no face has been chosen yet. OnDisable does not reset it, so later
  // enables skip the binding.
  if (!_modeControl) {
    _normal->BindModel(_pencilState);
    _infinite->BindModel(_pencilState);
    if (_displayValues) _displayValue = &_displayValues->Pencil;
  }
  // The display mode decides if there is one, otherwise the model does, and with neither the
  // normal face shows. The objects are switched directly here, so opening the widget plays no
  // cross-fade.
  bool infinite = _displayMode ? _displayMode->Infinite() : (_pencilState && _pencilState->IsInfinite());
  _infinite->GetObject().SetActive(infinite);
  _normal->GetObject().SetActive(!infinite);
  if (infinite)
    SetModeControl(*_infinite);
  else
    SetModeControl(*_normal);
  if (_displayMode) _modeChanged = _displayMode->OnChanged.Connect([this](bool on) { SwitchMode(on); });
  if (_displayValue)
    _amountChanged = _displayValue->OnChanged.Connect([this](int value, int) { UpdatePencilAmount(value); });
  Run(TickEverySecond());
}

void PencilWidget::OnDisable() {
  // Changes are missed from here on, which is why OnEnable chooses the face and reads the amount
  // again each time.
  _modeChanged.Release();
  _amountChanged.Release();
}

eng::Routine PencilWidget::TickEverySecond() {
  while (true) {
    // The current face is read on every pass, so switching it needs no restart of the routine.
    if (_modeControl) _modeControl->Tick(Chrono::Now());
    co_await eng::Delay(1);
  }
}

void PencilWidget::SetModeControl(IPencilWidgetModeControl& control) {
  _modeControl = &control;
  // The amount has to go before the tick, because the normal face's Tick decides by it whether the
  // timer shows.
  control.UpdatePencilAmount(CurrentAmount());
  control.Tick(Chrono::Now());
}

void PencilWidget::UpdatePencilAmount(int value) {
  if (!_modeControl) return;
  _modeControl->UpdatePencilAmount(value);
  // Ticking now lets the timer appear or vanish together with a count that crosses the cap,
  // instead of up to a second later.
  _modeControl->Tick(Chrono::Now());
}

void PencilWidget::SwitchMode(bool infinite) {
  if (infinite)
    SwitchToInfinite();
  else
    SwitchToNormal();
}

void PencilWidget::SwitchToNormal() {
  _infinite->GetObject().SetActive(false);
  _normal->GetObject().SetActive(true);
  SetModeControl(*_normal);
}

void PencilWidget::SwitchToInfinite() {
  eng::Object& normal = _normal->GetObject();
  eng::Object& infinite = _infinite->GetObject();
  // Both faces have to be active during the cross-fade; the normal one is deactivated when its
  // fade completes.
  normal.SetActive(true);
  infinite.SetActive(true);
  // The canvas groups exist only for the fade, and each is destroyed by its own completion
  // callback. The callbacks hold checked references since the faces may be destroyed first.
  auto& outGroup = normal.Add<eng::CanvasGroup>();
  auto& inGroup = infinite.Add<eng::CanvasGroup>();
  eng::Tweens::Fade(outGroup, 0, 0.3f)
      .OnComplete([face = eng::Ref<eng::Object>(&normal), group = eng::Ref<eng::CanvasGroup>(outGroup)] {
        if (face) face->SetActive(false);
        if (group) group->Destroy();
      });
  // The fade-in waits 0.7 s, so without this the infinite face would stand fully visible over the
  // outgoing one. The old face is gone at 0.3 s, and the new one is fully in at 0.85 s.
  inGroup.alpha = 0;
  eng::Tweens::Fade(inGroup, 1, 0.15f)
      .SetDelay(0.7f)
      .OnComplete([group = eng::Ref<eng::CanvasGroup>(inGroup)] {
        if (group) group->Destroy();
      });
  // The current face changes at once, not when the fades end: ShowsInfinite is true from here on,
  // and the outgoing count gets no more updates.
  SetModeControl(*_infinite);
}

eng::Transform* PencilWidget::GetInfiniteSymbol() const {
  // The symbol is looked up by name on each call, so renaming that object in the scene makes this
  // return null.
  eng::Object* symbol = _infinite ? _infinite->GetObject().Find("@InfiniteSymbol") : nullptr;
  return symbol ? &symbol->GetTransform() : nullptr;
}

}  // namespace zintra
