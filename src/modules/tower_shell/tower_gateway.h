// The tower is the one world scene; puzzles, shops and other full-screen features are activities
// over it. While one covers the screen the tower is hidden; when it closes, the gateway enters the
// tower again: shows it, puts the camera on the floor that matters now and runs the one enter
// reserved for the occasion.
//
// The visibility is a count of hide requests. The gateway adds one when the target turns to exit
// with no block, or when the first block is raised while the target is enter; each enter run removes
// one. So BlockEnter/UnblockEnter pairs and Exit/Enter pairs may interleave in any order.
#pragma once
#include <functional>
#include <memory>

#include "lib/core/camera_registry.h"
#include "lib/core/toggles.h"
#include "modules/tower_shell/tower_enter.h"

namespace zintra {

class InputLock;

// The one reserved enter; the gateway fetches it when it enters.
class TowerEnterHolder {
 public:
  explicit TowerEnterHolder(std::shared_ptr<ITowerEnterProvider> provider) : _provider(std::move(provider)) {}
  // A second reservation before the enter ran overwrites the first, with an error in the log.
  void Reserve(TowerEnterType type, std::int32_t argument);
  // The reserved enter, clearing the reservation; the default one when nothing is reserved.
  std::shared_ptr<ITowerEnter> Fetch();
  bool HasReservation() const { return static_cast<bool>(_reserved); }

 private:
  std::shared_ptr<ITowerEnterProvider> _provider;
  std::shared_ptr<ITowerEnter> _reserved;
};

// Who holds the tower's exit: the full-screen activity shown last.
class TowerExitGrip {
 public:
  void Claim(const void* holder) { _holder = holder; }
  // True only when `holder` held it.
  bool Release(const void* holder);
  const void* Holder() const { return _holder; }
  bool Any() const { return _holder != nullptr; }
  bool None() const { return _holder == nullptr; }

 private:
  const void* _holder = nullptr;
};

// What the tower scene shows only while the tower is visible, and what only while it is hidden.
class ITowerSceneVisibility {
 public:
  virtual ~ITowerSceneVisibility() = default;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

// The counted hide of the tower's scene objects and the world camera.
class TowerVisibilitySwitch {
 public:
  TowerVisibilitySwitch(std::shared_ptr<ITowerSceneVisibility> list,
                        std::shared_ptr<WorldCameraDisableFlag> camera)
      : _list(std::move(list)), _camera(std::move(camera)) {}
  void SetInvisible();
  void SetVisible();
  bool IsVisible() const { return _hides.None(); }

 private:
  std::shared_ptr<ITowerSceneVisibility> _list;
  std::shared_ptr<WorldCameraDisableFlag> _camera;
  WorldCameraDisableFlag::Token _token;
  ToggleCounter _hides;
};

// Turns the target where the tower camera should look into a world height.
class ITowerCameraPlacement {
 public:
  virtual ~ITowerCameraPlacement() = default;
  // Where the camera should look when an enter names no place of its own.
  virtual TowerCameraTarget ResolveTarget() = 0;
  virtual float ResolveY(TowerCameraTarget target) = 0;
  // Puts the world camera at that height at once.
  virtual void PlaceCamera(float y) = 0;
};

class TowerGateway : public std::enable_shared_from_this<TowerGateway> {
 public:
  TowerGateway(std::shared_ptr<TowerEnterHolder> holder, std::shared_ptr<TowerVisibilitySwitch> visibility,
               std::shared_ptr<ITowerCameraPlacement> camera, std::shared_ptr<InputLock> inputLock);

  // An activity covers the tower.
  void Exit();
  // The activity left; the tower is entered now, or when the last block goes.
  void Enter();
  // Holds entering back (behind the veil, while a level is being built or torn down).
  void BlockEnter();
  // True when this released the last block and started the enter run.
  bool UnblockEnter();

  bool IsTargetStateEnter() const { return _targetEnter; }
  bool IsTargetStateExit() const { return !_targetEnter; }
  bool IsEnterBlocked() const { return _blocks.Any(); }
  bool IsEntering() const { return _entering; }
  float ResolveCameraY(ITowerEnter& enter);

  TowerEnterHolder& Holder() { return *_holder; }
  // Told the name of each enter as it runs (the analytics facade listens).
  std::function<void(std::string_view)> onEnter;

 private:
  eng::Task<> RunEnter();
  std::shared_ptr<TowerEnterHolder> _holder;
  std::shared_ptr<TowerVisibilitySwitch> _visibility;
  std::shared_ptr<ITowerCameraPlacement> _camera;
  std::shared_ptr<InputLock> _inputLock;
  bool _targetEnter = true;
  bool _entering = false;
  ToggleCounter _blocks;
};

}  // namespace zintra
