// Every tappable thing of the game's screens: a press of the primary button on a UI element becomes
// a press, a release and a click, once the element and the canvas groups above it allow it. The
// components beside it hear each step (pressed, released, clicked) before `clicked` is raised, so a
// button is built from small reactions without code: a sound and a haptic, a sink, a colour, an
// event code for the screen's handler, a result for a flow that awaits one.
#pragma once
#include "engine/core/scope.h"
#include "engine/ui/button.h"

namespace zintra {

class Clickable;

// Components on the Clickable's own object; each hears only while it is enabled and active.
class IClickablePressedHandler {
 public:
  virtual ~IClickablePressedHandler() = default;
  virtual void OnPressed(Clickable& clickable, eng::PointerEventData& data) = 0;
};
class IClickableReleasedHandler {
 public:
  virtual ~IClickableReleasedHandler() = default;
  // Wherever the finger is, and even if the element stopped being interactable meanwhile.
  virtual void OnReleased(Clickable& clickable, eng::PointerEventData& data) = 0;
};
class IClickableClickHandler {
 public:
  virtual ~IClickableClickHandler() = default;
  virtual void OnClick(Clickable& clickable, eng::PointerEventData& data) = 0;
};

class Clickable final : public eng::Button {
 public:
  static void Describe(eng::TypeBuilder<Clickable>& t);

  void OnPointerDown(eng::PointerEventData& data) override;
  void OnPointerUp(eng::PointerEventData& data) override;
  void OnPointerClick(eng::PointerEventData& data) override;

 protected:
  void OnClickAccepted() override;

 private:
  eng::PointerEventData* _event = nullptr;  // the click being dispatched; none for a click from code
};

// Sinks its rectangle a little while the Clickable beside it is pressed, as a button sinks into its
// lip, and lifts it again on release.
class PressSink final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<PressSink>& t);

 protected:
  void Awake() override;

 private:
  float _depth = 8;  // canvas units
  eng::Scope _subscription;
  bool _sunk = false;
};

}  // namespace zintra
