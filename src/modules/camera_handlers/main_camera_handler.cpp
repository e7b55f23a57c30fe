/*
 * The tower camera runs in one of two modes, chosen on each enable: a tween towards the resting
 * column and size, or scrolling. The end of the tween subscribes the scroller to the gesture, and
 * only another enable can bring the tween back. While scrolling, every unlocked frame rebuilds the
 * limits from the current zoom and roof, then lets either the drag or the free motion change the
 * camera's Y.
 */
#include "modules/camera_handlers/main_camera_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "modules/framework/camera_ortho_size.h"

namespace zintra {

MainTweenCameraHandler::MainTweenCameraHandler(float targetOrthoSize)
    : _posXTween(eng::EaseCache::OutSine()), _orthoSizeTween(eng::EaseCache::OutSine()) {
  _posXTween.EndValue = 0;
  _orthoSizeTween.EndValue = targetOrthoSize;
}

void MainTweenCameraHandler::Reset(eng::Camera& camera) {
  _posXTween.StartValue = camera.position.x;
  _orthoSizeTween.StartValue = camera.halfHeight;
  const float size = camera.halfHeight, target = _orthoSizeTween.EndValue;
  // Already in place: the timer is handed back done, so scrolling starts without waiting out the
  // 0.3 s minimum.
  if (std::abs(camera.position.x) < 0.0001f && std::abs(size - target) < 0.0001f) {
    _timer = TweenTimer(1);
    _timer.SetDone();
    return;
  }
  // A zoom back from half the size takes 0.4 ln 2, never less than 0.3 s.
  const float ratio = size > 0 && target > 0 ? std::max(size, target) / std::min(size, target) : 1.f;
  // Larger over smaller makes zooming in and out take equally long: a ratio of 4 gives 0.4 ln 4,
  // about 0.55 s. A shift in X alone has ratio 1, logarithm 0, and takes the minimum.
  _timer = TweenTimer(std::max(0.4f * std::log(ratio), 0.3f));
}

void MainTweenCameraHandler::Update(eng::Camera& camera, float dt) {
  if (_timer.IsDone()) return;
  _timer.Update(dt);
  camera.position.x = _posXTween.Sample(_timer.Progress);
  camera.halfHeight = _orthoSizeTween.Sample(_timer.Progress);
}

MainScrollCameraHandler::MainScrollCameraHandler(eng::Gesture* gesture, std::function<float()> roofWorldY)
    : _gesture(gesture), _roofWorldY(std::move(roofWorldY)) {}

void MainScrollCameraHandler::OnEnable() {
  if (_gesture) _watcher.SubscribeGesture(*_gesture);
}

void MainScrollCameraHandler::OnDisable() {
  _watcher.UnsubscribeGesture();
  Clear();
}

void MainScrollCameraHandler::Clear() {
  // Fetched only to empty it, so movement gathered meanwhile does not arrive later as a jump.
  _watcher.FetchScrollDelta();
  _body.ResetVelocity();
}

ScrollCameraConstraints MainScrollCameraHandler::BuildConstraints(const eng::Camera& camera) const {
  // With a half height of 20 and the roof at 50, the soft minimum is -15, so Y ranges from 5 to
  // 52.
  return MainCameraCalculator::Build(camera.halfHeight, _roofWorldY ? _roofWorldY() : 0.f);
}

void MainScrollCameraHandler::Update(eng::Camera& camera, float dt) {
  const ScrollCameraConstraints limits = BuildConstraints(camera);
  if (!_watcher.IsGrabbed) {
    _body.Simulate(limits, camera.position.y, dt);
    return;
  }
  if (_watcher.JustStarted) _body.ResetVelocity();  // a touch stops a fling at once
  // The gesture reports canvas units, which grow up the screen as the world's do.
  const float worldPerCanvas = 2 * camera.halfHeight / eng::LogicalScreen::kCanvasHeight;
  // The canvas height spans twice the half height, so at a half height of 10 a drag over a quarter
  // of it is 5 world units.
  _body.Feed(limits, camera.position.y, _watcher.FetchScrollDelta() * worldPerCanvas, dt);
}

MainCameraHandler::MainCameraHandler(eng::Gesture* gesture, std::function<float()> roofWorldY,
                                     std::shared_ptr<CameraScrollLockFlag> scrollLock)
    : _tween(CameraOrthoSizeCalculator::Calculate()),
      _scroll(gesture, std::move(roofWorldY)),
      _scrollLock(std::move(scrollLock)) {}

void MainCameraHandler::OnEnable(eng::Camera& camera) {
  _camera = &camera;
  _tween.Reset(camera);
  _isControlledByTween = !_tween.IsDone();
  if (!_isControlledByTween) _scroll.OnEnable();
}

void MainCameraHandler::OnDisable() {
  // A tween in progress is left where it is; the next enable starts a new one from there.
  if (!_isControlledByTween) _scroll.OnDisable();
}

void MainCameraHandler::Update(float dt) {
  if (!_camera) return;
  // Tested before the lock, so a scroll lock does not hold up the tween.
  if (_isControlledByTween) {
    _tween.Update(*_camera, dt);
    if (_tween.IsDone()) {
      _isControlledByTween = false;
      _scroll.OnEnable();  // the finger is taken from the next frame
    }
  } else if (_scrollLock && _scrollLock->IsLocked()) {
    // Repeated each locked frame: no drag, fling or spring moves the camera, and no old speed
    // resumes at unlock.
    _scroll.Clear();
  } else {
    _scroll.Update(*_camera, dt);
  }
}

}  // namespace zintra
