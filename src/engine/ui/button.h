// A pressable element: the primary button's press sinks it (Pressed() until the finger lifts or the
// touch is taken away), a click raises `clicked`. It is usable while `interactable` is set and the
// canvas groups above it allow interaction; switched off during a press, it still rises when the
// finger lifts, but that press no longer clicks. How a press looks is for the components that listen.
#pragma once
#include "engine/core/signal.h"
#include "engine/ui/event_handlers.h"

namespace eng {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<Button>& t);

  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  bool Pressed() const { return _pressed; }
  // Clicks from code take the same checks as a finger's.
  void Click();

  Signal<> clicked;
  Signal<bool> pressedChanged;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // An accepted click, before `clicked` is raised: for what a kind of button adds to every click.
  virtual void OnClickAccepted() {}

 private:
  void SetPressed(bool pressed);
  bool _interactable = true;
  bool _pressed = false;
  bool _eligible = false;  // the press in progress may still end in a click
};

}  // namespace eng
