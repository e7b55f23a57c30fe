// The counted flags through which a flow takes the tower over: a cut-scene's longtake, the cats kept
// where they stand, the HUD's widgets switched off, the interior shop's open state. Each effect lasts
// while any holder holds it.
#pragma once
#include <memory>

#include "engine/core/reactive.h"
#include "engine/core/scope.h"
#include "lib/core/toggles.h"

namespace zintra {

class BubbleDeactivateFlag;
class CameraScrollLockFlag;
class GlobalTapGestureMask;
class InterruptionLock;
class QuitPopupLock;
class WidgetHideFlag;

class ILongtakeFlag {
 public:
  virtual ~ILongtakeFlag() = default;
  virtual void Set() = 0;
  virtual void Unset() = 0;
  // Held for a block of code, released on every path out of it.
  [[nodiscard]] eng::Scope Lock() {
    Set();
    return eng::Scope([this] { Unset(); });
  }
};

// A silent counter of the locks a held toast waits behind.
class AchievementToastLock {
 public:
  void Set() { _count.Set(); }
  void Unset() { _count.Unset(); }
  bool IsLocked() const { return _count.Any(); }

 private:
  ToggleCounter _count;
};

// While a cut-scene runs: only the cut-scene's own layer can be tapped, no interruption starts, the
// HUD's widgets hide, no quit prompt opens, the camera does not scroll, bubbles hide and toasts wait.
// Each service missing from the scene is skipped. The tap mask is counted with the rest, so an inner
// cut-scene that ends does not give taps back while the outer one still runs.
class LongtakeFlag final : public ILongtakeFlag {
 public:
  static constexpr std::uint32_t kLongtakeTapMask = 1024;  // layer 10 only
  struct Services {
    std::shared_ptr<GlobalTapGestureMask> tapMask;
    std::shared_ptr<InterruptionLock> interruptions;
    std::shared_ptr<WidgetHideFlag> widgets;
    std::shared_ptr<QuitPopupLock> quit;
    std::shared_ptr<CameraScrollLockFlag> scroll;
    std::shared_ptr<BubbleDeactivateFlag> bubbles;
    std::shared_ptr<AchievementToastLock> toasts;
  };
  explicit LongtakeFlag(Services services) : _s(std::move(services)) {}
  void Set() override;
  void Unset() override;
  bool IsOn() const { return _count.Any(); }

 private:
  Services _s;
  ToggleCounter _count;
};

// Keeps the tower from re-placing its cats on random anchors when it is shown again.
class CatAnchorShuffleFlag {
 public:
  void Set() { _count.Set(); }
  void Unset() { _count.Unset(); }
  explicit operator bool() const { return _count.Any(); }

 private:
  ToggleCounter _count;
};

// Every cat of the tower faded out and switched off, with the bubbles, while any holder holds it
// (the interior shop, chores, a delivery, a treasure's presentation).
class ICatActorHideFlag {
 public:
  virtual ~ICatActorHideFlag() = default;
  virtual bool IsOn() const = 0;
  virtual void Set() = 0;
  virtual void Unset() = 0;
};

// The tower's widget UI is switched off while any holder holds it.
class AUIDisableFlag {
 public:
  void Set() {
    _count.Set();
    _on.Set(_count.Any());
  }
  void Unset() {
    _count.Unset();
    _on.Set(_count.Any());
  }
  eng::ReadOnlyReactive<bool>& IsOn() { return _on; }

 private:
  ToggleCounter _count;
  eng::Reactive<bool> _on{false};
};

// On while the interior shop is open; not counted.
class HideOnInteriorShopFlag {
 public:
  void Set() { _on.Set(true); }
  void Unset() { _on.Set(false); }
  eng::ReadOnlyReactive<bool>& IsOn() { return _on; }

 private:
  eng::Reactive<bool> _on{false};
};

}  // namespace zintra
