/*
 * Keeps a stack of borrowed handler pointers over one camera and passes enable, disable and update
 * calls to the last one. The update lock is polled in Tick, not listened to, and _paused remembers
 * the state the handlers were last told, which giving and releasing ownership also go by.
 */
#include "modules/framework/camera_ownership.h"

#include <algorithm>

#include "engine/core/held_locks.h"

namespace zintra {

CameraUpdateLock::CameraUpdateLock()
    : _tracked(eng::HeldLocks::Track("CameraUpdateLock", [this] { return IsLocked(); })) {}

bool CameraUpdateLock::Set() {
  const bool was = IsLocked();
  ++_holders;
  // True only when this call flips the combined state: a second holder gives false, and so does a
  // first holder under a suppressor.
  return was != IsLocked();
}
bool CameraUpdateLock::Unset() {
  const bool was = IsLocked();
  --_holders;
  return was != IsLocked();
}
bool CameraUpdateLock::Suppress() {
  const bool was = IsLocked();
  ++_suppressors;
  return was != IsLocked();
}
bool CameraUpdateLock::Unsuppress() {
  const bool was = IsLocked();
  --_suppressors;
  return was != IsLocked();
}

CameraOwnership::CameraOwnership(eng::Camera* camera, std::shared_ptr<CameraUpdateLock> updateLock)
    : _camera(camera), _updateLock(std::move(updateLock)) {
  _paused = CheckPaused();
}

bool CameraOwnership::CheckPaused() const {
  return (_updateLock && _updateLock->IsLocked()) || !_camera || _camera->cullingMask == 0;
}

void CameraOwnership::Tick(float deltaTime) {
  if (_handlers.empty()) return;
  ICameraHandler& top = *_handlers.back();
  const bool paused = CheckPaused();
  const float dt = deltaTime * timeScale;
  if (paused != _paused) {
    _paused = paused;
    if (!paused) {
      top.OnEnable(*_camera);
      top.Update(dt);
    } else {
      top.OnDisable();
    }
    return;
  }
  if (!paused) top.Update(dt);
}

void CameraOwnership::GiveOwnership(ICameraHandler& handler) {
  // Under a pause the previous top is already disabled, so the newcomer is only stacked; the Tick
  // that ends the pause enables it.
  if (_paused) {
    _handlers.push_back(&handler);
    return;
  }
  if (!_handlers.empty()) _handlers.back()->OnDisable();
  _handlers.push_back(&handler);
  if (_camera) handler.OnEnable(*_camera);
}

void CameraOwnership::ReleaseOwnership(ICameraHandler& handler) {
  auto it = std::find(_handlers.begin(), _handlers.end(), &handler);
  if (it == _handlers.end()) return;
  const bool top = std::next(it) == _handlers.end();
  _handlers.erase(it);
  // A covered or paused handler is not enabled, so it leaves without an OnDisable.
  if (_paused || !top) return;
  handler.OnDisable();
  if (!_handlers.empty() && _camera) _handlers.back()->OnEnable(*_camera);
}

}  // namespace zintra
