/*
 * Turns pointer events into a pressed state and clicks. A left press on an interactable button
 * sets `_pressed` and `_eligible`; the release clears the first, and the click event uses up the
 * second.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"

namespace eng {
namespace {
const RegisterType<Button> registered;
}

void Button::Describe(TypeBuilder<Button>& t) {
  t.Base<Component>().Field<&Button::_interactable>("interactable").Method<&Button::Click>("Click");
}

bool Button::IsInteractable() const {
  return _interactable && CanvasGroup::AllowsInteraction(GetObject());
}

void Button::SetInteractable(bool interactable) {
  _interactable = interactable;
  // `_pressed` stays until the release, and switching back on meanwhile doesn't make this press
  // eligible again.
  if (!interactable) _eligible = false;
}

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  OnClickAccepted();
  clicked.Emit();
}

void Button::SetPressed(bool pressed) {
  if (_pressed == pressed) return;
  // Stored before the signal, so a listener calling Pressed() reads the new value.
  _pressed = pressed;
  pressedChanged.Emit(pressed);
}

void Button::OnPointerDown(PointerEventData& data) {
  if (_pressed) return;  // a second press before the release
  _eligible = data.button == PointerButton::Left && IsInteractable();
  if (_eligible) SetPressed(true);
}

void Button::OnPointerUp(PointerEventData& data) {
  if (data.button == PointerButton::Left) SetPressed(false);
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !_eligible) return;
  _eligible = false;
  Click();
}

void Button::OnEnable() {
  _eligible = false;
}

void Button::OnDisable() {
  _eligible = false;
  SetPressed(false);
}

}  // namespace eng
