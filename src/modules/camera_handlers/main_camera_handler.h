// The tower's own camera, the base of the ownership stack: one finger scrolls the tower with
// rubber-band limits. Each time it gets the camera back (at the start, or after a shot let go) it
// first eases back to the centre column and the screen's zoom, and only then takes the finger.
#pragma once
#include <functional>

#include "engine/input/gesture.h"
#include "modules/camera_handlers/camera_tweens.h"
#include "modules/camera_handlers/scroll_camera_body.h"
#include "modules/camera_handlers/scroll_watcher.h"

namespace zintra {

class CameraScrollLockFlag;

// Back to X 0 and the screen's zoom, over a time that grows with the zoom's ratio.
class MainTweenCameraHandler {
 public:
  explicit MainTweenCameraHandler(float targetOrthoSize);
  void Reset(eng::Camera& camera);
  void Update(eng::Camera& camera, float dt);
  bool IsDone() const { return _timer.IsDone(); }
  float Duration() const { return _timer.Duration; }

 private:
  TweenTimer _timer;
  FloatTween _posXTween, _orthoSizeTween;
};

// Scrolling inside limits that follow the tower's height, read every frame so that a new floor
// moves the upper limit at once.
class MainScrollCameraHandler {
 public:
  // roofWorldY: the world height of the roof line over the floors standing now.
  MainScrollCameraHandler(eng::Gesture* gesture, std::function<float()> roofWorldY);
  void OnEnable();
  void OnDisable();
  void Clear();
  ScrollCameraConstraints BuildConstraints(const eng::Camera& camera) const;
  void Update(eng::Camera& camera, float dt);
  ScrollWatcher& Watcher() { return _watcher; }
  ScrollCameraBody& Body() { return _body; }

 private:
  eng::Gesture* _gesture;
  std::function<float()> _roofWorldY;
  ScrollWatcher _watcher;
  ScrollCameraBody _body;
};

class MainCameraHandler final : public ICameraHandler {
 public:
  MainCameraHandler(eng::Gesture* gesture, std::function<float()> roofWorldY,
                    std::shared_ptr<CameraScrollLockFlag> scrollLock);
  void OnEnable(eng::Camera& camera) override;
  void OnDisable() override;
  void Update(float dt) override;

  bool IsControlledByTween() const { return _isControlledByTween; }
  MainScrollCameraHandler& Scroll() { return _scroll; }

 private:
  eng::Camera* _camera = nullptr;
  MainTweenCameraHandler _tween;
  MainScrollCameraHandler _scroll;
  std::shared_ptr<CameraScrollLockFlag> _scrollLock;
  bool _isControlledByTween = false;
};

}  // namespace zintra
