// Counted requests shared by the tower scene's features: hide the cat bubbles, hold the pencil refill
// still, hide HUD widget groups. A request lasts while any raise is outstanding; a suppression
// overrules raises while it lasts.
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "lib/core/toggles.h"

namespace zintra {

// Something the flag shows and hides; expired targets are skipped and stay listed.
using ActiveTarget = std::weak_ptr<std::function<void(bool active)>>;

class DeactivateFlag {
 public:
  bool IsOn() const { return _flag.IsOn(); }
  void Set() {
    if (_flag.Set()) Apply(false);
  }
  void Unset() {
    if (_flag.Unset()) Apply(true);
  }
  void Suppress() {
    if (_flag.Suppress()) Apply(true);
  }
  void Unsuppress() {
    if (_flag.Unsuppress()) Apply(false);
  }
  void ConnectSceneObject(ActiveTarget target);
  void DisconnectSceneObject(const ActiveTarget& target);

 private:
  void Apply(bool active);
  ToggleFlag _flag;
  std::vector<ActiveTarget> _targets;
};

class BubbleDeactivateFlag : public DeactivateFlag {};

class PencilUpdateFlag;

// Resumes its flag once when disposed (or destroyed); moved-from scopes resume nothing.
class PencilUpdatePauseScope {
 public:
  explicit PencilUpdatePauseScope(PencilUpdateFlag* flag) : _flag(flag) {}
  PencilUpdatePauseScope(PencilUpdatePauseScope&& o) noexcept : _flag(std::exchange(o._flag, nullptr)) {}
  PencilUpdatePauseScope& operator=(PencilUpdatePauseScope&&) = delete;
  ~PencilUpdatePauseScope() { Dispose(); }
  void Dispose();

 private:
  PencilUpdateFlag* _flag;
};

class PencilUpdateFlag {
 public:
  bool IsPaused() const { return _paused != 0; }
  [[nodiscard]] PencilUpdatePauseScope Pause() {
    ++_paused;
    return PencilUpdatePauseScope(this);
  }
  void Resume() { --_paused; }

 private:
  int _paused = 0;
};

// The four widget groups of the tower HUD; a hide component names them by mask 1, 2, 4, 8.
class WidgetHideFlag {
 public:
  ReactiveToggleFlag Top, Bottom, Right, Left;
  void SetAll() { ForAll(&ReactiveToggleFlag::Set); }
  void UnsetAll() { ForAll(&ReactiveToggleFlag::Unset); }
  void SuppressAll() { ForAll(&ReactiveToggleFlag::Suppress); }
  void UnsuppressAll() { ForAll(&ReactiveToggleFlag::Unsuppress); }

 private:
  void ForAll(bool (ReactiveToggleFlag::*op)()) {
    for (ReactiveToggleFlag* f : {&Top, &Bottom, &Right, &Left}) (f->*op)();
  }
};

}  // namespace zintra
