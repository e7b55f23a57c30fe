// Whether the game has the player's attention: the window reports it, the driver's `focus` command
// sets it. Losing it is when the game saves its board and schedules notifications, and the sound
// pauses; listeners hear only real changes.
#pragma once
#include "engine/core/signal.h"

namespace eng {

class AppFocus {
 public:
  bool Focused() const { return _focused; }
  void Set(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    changed.Emit(focused);
  }
  Signal<bool> changed;

 private:
  bool _focused = true;
};

AppFocus& TheAppFocus();

}  // namespace eng
