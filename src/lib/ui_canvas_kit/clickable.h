// Every tappable thing of the game's screens: a press of the primary button on a UI element becomes
// a press, a release and a click, once the element and the canvas groups above it allow it. Screens
// listen to `clicked`; how a press looks is for components beside it (PressSink).
#pragma once
#include "engine/core/scope.h"
#include "engine/ui/button.h"

namespace zintra {

class Clickable final : public eng::Button {
 public:
  static void Describe(eng::TypeBuilder<Clickable>& t);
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
