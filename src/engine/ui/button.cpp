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
  if (!interactable) SetPressed(false);
}

void Button::Click() {
  if (IsActiveAndEnabled() && IsInteractable()) clicked.Emit();
}

void Button::SetPressed(bool pressed) {
  if (_pressed == pressed) return;
  _pressed = pressed;
  pressedChanged.Emit(pressed);
}

void Button::OnPointerDown(PointerEventData& data) {
  if (data.button == PointerButton::Left && IsInteractable()) SetPressed(true);
}

void Button::OnPointerUp(PointerEventData& data) {
  if (data.button == PointerButton::Left) SetPressed(false);
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button == PointerButton::Left) Click();
}

void Button::OnDisable() {
  SetPressed(false);
}

}  // namespace eng
