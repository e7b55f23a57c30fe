// The counted switches that keep player input away while a flow must not be disturbed: every touch
// (TouchLock), the back key (BackKeyLock), both at once (InputLock), the routing of world taps
// (GlobalTapGestureLock) and the layers world taps may hit (GlobalTapGestureMask). Side effects run
// only on the first Set and the last Unset; a count pushed below zero counts as held.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/scope.h"
#include "engine/scene/component.h"
#include "modules/framework/back_key_dispatcher.h"

namespace zintra {

class TouchLock {
 public:
  // The first holder switches the input manager off; the last switches it on again.
  static void Set();
  static void Unset();
  static bool IsLocked() { return _count != 0; }
  [[nodiscard]] static eng::Scope Lock();
  // Set now, Unset after `seconds` of game time.
  static void TimeLock(float seconds);

 private:
  static inline int _count = 0;
};

class InputLock {
 public:
  explicit InputLock(std::shared_ptr<BackKeyLock> backKeyLock);
  const std::shared_ptr<BackKeyLock> BackKey;

  void Set();
  void Unset();
  [[nodiscard]] eng::Scope Lock();

 private:
  eng::Scope _tracked;
};

class InputLockBehaviour final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<InputLockBehaviour>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override { _held.Release(); }

 private:
  std::shared_ptr<InputLock> _inputLock;
  eng::Scope _held;
};

// Swallows the touches of the first two frames after its object is shown.
class TouchLockMomentBehaviour final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TouchLockMomentBehaviour>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Release();
  bool _locked = false;
};

// A counted flag: Set and Unset answer whether they made the first or removed the last holder.
class CountedLock {
 public:
  explicit CountedLock(const char* name);
  bool Set() { return ++_count == 1; }
  bool Unset() { return --_count == 0; }
  bool IsLocked() const { return _count != 0; }
  explicit operator bool() const { return IsLocked(); }
  [[nodiscard]] eng::Scope Lock();

 private:
  int _count = 0;
  eng::Scope _tracked;
};

class GlobalTapGestureLock final : public CountedLock {
 public:
  GlobalTapGestureLock() : CountedLock("GlobalTapGestureLock") {}
};

class GlobalTapGestureMask {
 public:
  static constexpr std::uint32_t kAllInteractable = 3872;  // UI, chore items, cat actors, AUI, touchables
  void Set(std::uint32_t mask) { _mask = mask; }
  void Restore() { _mask = kAllInteractable; }
  bool Contains(int layerIndex) const { return (_mask >> (layerIndex & 31)) & 1u; }
  std::uint32_t WorldMask() const { return _mask & ~1056u; }  // without UI and AUI
  std::uint32_t Mask() const { return _mask; }

 private:
  std::uint32_t _mask = kAllInteractable;
};

}  // namespace zintra
