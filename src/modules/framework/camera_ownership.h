// The world camera is moved by one behaviour at a time (free scrolling, a cut-scene's walk, a
// shop's camera). Handlers stack over the camera; only the top one is enabled and updated, and every
// one is paused while the update lock is held or the camera is missing or switched off (a camera
// that draws nothing: the world camera while a full-screen activity covers the tower).
#pragma once
#include <vector>

#include <memory>

#include "engine/render/camera.h"
#include "modules/framework/input_locks.h"

namespace zintra {

class ICameraHandler {
 public:
  virtual ~ICameraHandler() = default;
  virtual void OnEnable(eng::Camera& camera) = 0;
  virtual void OnDisable() {}
  virtual void Update(float) {}
};

// Locked while it has a holder and no suppressor.
class CameraUpdateLock {
 public:
  CameraUpdateLock();
  bool Set();
  bool Unset();
  bool Suppress();
  bool Unsuppress();
  bool IsLocked() const { return _holders != 0 && _suppressors == 0; }

 private:
  int _holders = 0, _suppressors = 0;
  eng::Scope _tracked;
};

class CameraScrollLockFlag {
 public:
  void Set() { ++_count; }
  void Unset() { --_count; }
  bool IsLocked() const { return _count != 0; }

 private:
  int _count = 0;
};

class CameraOwnership {
 public:
  CameraOwnership(eng::Camera* camera, std::shared_ptr<CameraUpdateLock> updateLock);

  float timeScale = 1;

  eng::Camera* Camera() const { return _camera; }
  CameraUpdateLock* UpdateLock() const { return _updateLock.get(); }

  bool CheckPaused() const;
  // Once a frame, with the scaled frame time.
  void Tick(float deltaTime);
  void GiveOwnership(ICameraHandler& handler);
  void ReleaseOwnership(ICameraHandler& handler);
  ICameraHandler* Top() const { return _handlers.empty() ? nullptr : _handlers.back(); }

 private:
  eng::Camera* _camera;
  std::shared_ptr<CameraUpdateLock> _updateLock;
  std::vector<ICameraHandler*> _handlers;
  bool _paused;
};

}  // namespace zintra
