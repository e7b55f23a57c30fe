/*
 * Turns pointer events over the board into strokes and sends them out in the mode the toggle
 * shows. The invoker translates each position to a cell and feeds StrokeBuilder; TouchControl's
 * listener adds the mode and emits on the event bus. The invoker's enabled flag decides whether
 * presses and drags count.
 */
#include "features/nonogram_game/input/touch_control.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "features/nonogram_game/level/nonogram_game_context.h"

namespace zintra::nonogram {

namespace {
const eng::RegisterType<TouchControlEventInvoker> invokerType;
const eng::RegisterType<TouchControl> controlType;
}  // namespace

void TouchControlEventInvoker::Describe(eng::TypeBuilder<TouchControlEventInvoker>& t) {
  t.Base<eng::Component>();
}

void TouchControlEventInvoker::Initialize(int levelSize, std::function<void(Stroke)> listener) {
  _builder.SetLevelSize(levelSize);
  _listener = std::move(listener);
}

Coord TouchControlEventInvoker::Translate(glm::vec2 canvasPosition) const {
  glm::vec2 world = canvasPosition;
  if (auto* canvas = eng::Canvas::Of(GetObject())) canvas->ScreenToWorld(canvasPosition, world);
  glm::vec2 local(GetTransform().WorldToLocal() * glm::vec4(world, 0, 1));
  // floor, not a plain cast: local x of 250 is column 2, but -30 must give -1, off the board,
  // where a cast would give 0.
  return {static_cast<int>(std::floor(local.x / 100)), static_cast<int>(std::floor(local.y / 100))};
}

void TouchControlEventInvoker::Stop() {
  // Disabled doubles as stopped, so a second Stop only logs.
  if (!Enabled()) {
    eng::LogError("Daemon is already stopped.");
    return;
  }
  SetEnabled(false);
  _builder.Clear();
}

void TouchControlEventInvoker::OnPointerDown(eng::PointerEventData& data) {
  if (!Enabled()) return;
  if (auto stroke = _builder.Down(0, Translate(data.position)); stroke && _listener) _listener(*stroke);
}

void TouchControlEventInvoker::OnDrag(eng::PointerEventData& data) {
  if (!Enabled()) return;
  if (auto stroke = _builder.Drag(0, Translate(data.position)); stroke && _listener) _listener(*stroke);
}

// No Enabled check: lifting the finger ends the gesture even while input is off.
void TouchControlEventInvoker::OnPointerUp(eng::PointerEventData&) {
  _builder.Up(0);
}

void TouchControl::Describe(eng::TypeBuilder<TouchControl>& t) {
  t.Base<eng::Component>()
      .Field<&TouchControl::_controlPositive>("controlPositive", eng::Required)
      .Field<&TouchControl::_controlNegative>("controlNegative", eng::Required)
      .Field<&TouchControl::_slotPositive>("slotPositive", eng::Required)
      .Field<&TouchControl::_slotNegative>("slotNegative", eng::Required)
      .Field<&TouchControl::_eventInvoker>("eventInvoker")
      .Field<&TouchControl::_toggle>("toggle", eng::Required);
}

void TouchControl::Initialize(NonogramGameContext& context) {
  _context = &context;
  _strokeMode = FillState::Positive;
  ShowMode();
  // The listener reads _strokeMode when a stroke arrives, so a toggle click takes effect without
  // setting up again.
  _eventInvoker->Initialize(context.Level().Size(), [this](Stroke stroke) {
    if (_context) _context->eventBus.OnStroke.Emit(_strokeMode, stroke);
  });
  _clicked = _toggle->clicked.Connect([this] { OnClick(); });
}

void TouchControl::SetActive(bool active) {
  GetObject().SetActive(active);
  _eventInvoker->SetEnabled(active);
  // Drops a gesture left open by the switch; drags then give nothing until a new press.
  _eventInvoker->Cancel();
}

void TouchControl::OnClick() {
  _strokeMode = _strokeMode == FillState::Positive ? FillState::Negative : FillState::Positive;
  ShowMode();
}

// The control of the current mode shows together with the slot of the other.
void TouchControl::ShowMode() {
  const bool positive = _strokeMode == FillState::Positive;
  _controlPositive->SetActive(positive);
  _controlNegative->SetActive(!positive);
  _slotPositive->SetActive(!positive);
  _slotNegative->SetActive(positive);
}

}  // namespace zintra::nonogram
