// Shots of the world camera, pushed over the tower's own camera on the ownership stack: a fixed
// shot, an eased focus that holds, and a transition to any of X, Y and zoom that lets go of the
// camera when it arrives. Their timers and tweens are plain values that other camera code shares.
#pragma once
#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/tween/easing.h"
#include "modules/framework/camera_ownership.h"

namespace zintra {

// Progress from 0 to 1 over a duration.
struct TweenTimer {
  float Duration = 0;
  float Progress = 0;
  TweenTimer() = default;
  explicit TweenTimer(float duration) : Duration(duration) {}
  bool IsDone() const { return Progress >= 1; }
  // A duration of 0 (or less) is done at its first step.
  void Update(float dt) {
    if (IsDone()) return;
    Progress = Duration > 0 ? std::min(Progress + dt / Duration, 1.f) : 1.f;
  }
  void SetDone() { Progress = 1; }
  float Elapsed() const { return Progress * Duration; }
};

// Exactly the start at 0 and the end at 1; between, the ease clamped to [0, 1], so that an
// overshooting ease never carries the camera past its target.
struct FloatTween {
  eng::EaseFunc Ease = nullptr;
  float StartValue = 0, EndValue = 0;
  FloatTween() = default;
  explicit FloatTween(eng::EaseFunc ease) : Ease(ease) {}
  float Sample(float progress) const;
};

struct Vector2Tween {
  eng::EaseFunc Ease = nullptr;
  glm::vec2 StartValue{0}, EndValue{0};
  Vector2Tween() = default;
  explicit Vector2Tween(eng::EaseFunc ease) : Ease(ease) {}
  glm::vec2 Sample(float progress) const;
};

// What the shots move: the camera's world X and Y and its orthographic size.
struct CameraSetters {
  static glm::vec2 Position(eng::Camera& camera) { return camera.position; }
  static void SetPosXY(eng::Camera& camera, glm::vec2 position) { camera.position = position; }
  static void SetPosX(eng::Camera& camera, float x) { camera.position.x = x; }
  static void SetPosY(eng::Camera& camera, float y) { camera.position.y = y; }
  static float OrthoSize(eng::Camera& camera) { return camera.halfHeight; }
  static void SetOrthoSize(eng::Camera& camera, float size) { camera.halfHeight = size; }
};

struct TransitionCameraOptions {
  float Duration = 0;
  std::optional<float> X, Y, OrthoSize;
  TransitionCameraOptions() = default;
  explicit TransitionCameraOptions(float duration) : Duration(duration) {}
  TransitionCameraOptions& WithX(float x) { return X = x, *this; }
  TransitionCameraOptions& WithY(float y) { return Y = y, *this; }
  TransitionCameraOptions& WithOrthoSize(float size) { return OrthoSize = size, *this; }
};

class FixedCameraHandler final : public ICameraHandler {
 public:
  FixedCameraHandler(glm::vec2 position, float orthoSize) : _pos(position), _orthoSize(orthoSize) {}
  void OnEnable(eng::Camera& camera) override;

 private:
  glm::vec2 _pos;
  float _orthoSize;
};

// Eases to a point and zoom, then holds there until its owner releases it.
class FocusCameraHandler final : public ICameraHandler {
 public:
  FocusCameraHandler(float duration, glm::vec2 position, float orthoSize, eng::EaseFunc ease = nullptr);
  void OnEnable(eng::Camera& camera) override;
  void Update(float dt) override;
  bool IsDone() const { return _timer.IsDone(); }

 private:
  eng::Camera* _camera = nullptr;
  TweenTimer _timer;
  Vector2Tween _posTween;
  FloatTween _orthoSizeTween;
};

class TransitionCameraHandler final : public ICameraHandler {
 public:
  explicit TransitionCameraHandler(const TransitionCameraOptions& options);
  // Pushes a transition over the stack; it releases the camera when it arrives.
  static std::shared_ptr<TransitionCameraHandler> Play(CameraOwnership& ownership,
                                                       const TransitionCameraOptions& options);

  void OnEnable(eng::Camera& camera) override;
  void OnDisable() override;
  void Update(float dt) override;
  bool IsDone() const { return _timer.IsDone(); }

  // Covered or removed, it counts as arrived (without moving the camera to the end).
  bool AutoCompleteOnDisable = false;
  // Once, when it arrives.
  std::function<void(TransitionCameraHandler&)> OnCompleteOneshot;

 private:
  void Complete();

  TransitionCameraOptions _options;
  eng::Camera* _camera = nullptr;
  TweenTimer _timer;
  bool _started = false;
  std::optional<FloatTween> _posXTween, _posYTween, _orthoSizeTween;
};

}  // namespace zintra
