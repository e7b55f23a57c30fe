/*
 * Three shots write straight into the camera: one sets it once on enable, the other two
 * interpolate from the pose found then to a target. OnEnable has to come before Update, which does
 * nothing without a stored camera. Each Update advances the timer first and samples the tweens at
 * the new progress, so the frame that reaches 1 writes the exact end values. The transition also
 * ends itself: arrival runs a one-shot callback, which Play fills with the release of ownership.
 */
#include "modules/camera_handlers/camera_tweens.h"

#include <algorithm>

namespace zintra {

namespace {
// A null ease leaves the progress as it is, which makes the tween linear.
float Eased(eng::EaseFunc ease, float progress) {
  const float e = ease ? ease(0, 1, progress) : progress;
  return std::clamp(e, 0.f, 1.f);
}
}  // namespace

float FloatTween::Sample(float progress) const {
  if (progress <= 0) return StartValue;
  if (progress >= 1) return EndValue;
  // From 10 to 20, an eased value of 0.25 gives 12.5.
  return StartValue + (EndValue - StartValue) * Eased(Ease, progress);
}

glm::vec2 Vector2Tween::Sample(float progress) const {
  if (progress <= 0) return StartValue;
  if (progress >= 1) return EndValue;
  return StartValue + (EndValue - StartValue) * Eased(Ease, progress);
}

void FixedCameraHandler::OnEnable(eng::Camera& camera) {
  CameraSetters::SetPosXY(camera, _pos);
  CameraSetters::SetOrthoSize(camera, _orthoSize);
}

FocusCameraHandler::FocusCameraHandler(float duration, glm::vec2 position, float orthoSize,
                                       eng::EaseFunc ease)
    : _timer(duration),
      _posTween(ease ? ease : eng::EaseCache::InOutQuad()),
      _orthoSizeTween(ease ? ease : eng::EaseCache::InOutQuad()) {
  _posTween.EndValue = position;
  _orthoSizeTween.EndValue = orthoSize;
}

void FocusCameraHandler::OnEnable(eng::Camera& camera) {
  _camera = &camera;
  // Unlike the transition, each enable starts over: full duration again, from wherever the camera
  // is now.
  _timer.Progress = 0;
  _posTween.StartValue = CameraSetters::Position(camera);
  _orthoSizeTween.StartValue = CameraSetters::OrthoSize(camera);
}

void FocusCameraHandler::Update(float dt) {
  if (!_camera || _timer.IsDone()) return;
  _timer.Update(dt);
  CameraSetters::SetPosXY(*_camera, _posTween.Sample(_timer.Progress));
  CameraSetters::SetOrthoSize(*_camera, _orthoSizeTween.Sample(_timer.Progress));
}

TransitionCameraHandler::TransitionCameraHandler(const TransitionCameraOptions& options)
    : _options(options), _timer(options.Duration) {}

std::shared_ptr<TransitionCameraHandler> TransitionCameraHandler::Play(
    CameraOwnership& ownership, const TransitionCameraOptions& options) {
  auto handler = std::make_shared<TransitionCameraHandler>(options);
  // The stack holds handlers by reference; the completion keeps this one alive until it lets go.
  handler->OnCompleteOneshot = [&ownership, keep = handler](TransitionCameraHandler& h) {
    // The stack is captured by reference, so it must outlive the transition.
    ownership.ReleaseOwnership(h);
    (void)keep;
  };
  ownership.GiveOwnership(*handler);
  return handler;
}

void TransitionCameraHandler::OnEnable(eng::Camera& camera) {
  _camera = &camera;
  // Uncovered again, it goes on from its progress with the start values it had.
  if (_started) return;
  // Set on the first enable only; Update then carries on with the tweens built here.
  _started = true;
  _timer = TweenTimer(_options.Duration);
  auto from = [](float start, float end) {
    FloatTween t(eng::EaseCache::OutSine());
    t.StartValue = start, t.EndValue = end;
    return t;
  };
  const glm::vec2 at = CameraSetters::Position(camera);
  // An option left out leaves its tween empty, so Update never writes that value.
  _posXTween = _options.X ? std::optional(from(at.x, *_options.X)) : std::nullopt;
  _posYTween = _options.Y ? std::optional(from(at.y, *_options.Y)) : std::nullopt;
  _orthoSizeTween = _options.OrthoSize
                        ? std::optional(from(CameraSetters::OrthoSize(camera), *_options.OrthoSize))
                        : std::nullopt;
}

void TransitionCameraHandler::Update(float dt) {
  if (!_camera || _timer.IsDone()) return;
  _timer.Update(dt);
  const float p = _timer.Progress;
  if (_posXTween) CameraSetters::SetPosX(*_camera, _posXTween->Sample(p));
  if (_posYTween) CameraSetters::SetPosY(*_camera, _posYTween->Sample(p));
  if (_orthoSizeTween) CameraSetters::SetOrthoSize(*_camera, _orthoSizeTween->Sample(p));
  if (_timer.IsDone()) Complete();
}

void TransitionCameraHandler::OnDisable() {
  if (!AutoCompleteOnDisable || _timer.IsDone()) return;
  // Marked done before the callback runs, so a disable arriving during it returns at the check
  // above.
  _timer.SetDone();
  Complete();
}

void TransitionCameraHandler::Complete() {
  // Cleared before it runs: the callback may release this handler, and it fires only once.
  auto done = std::move(OnCompleteOneshot);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  OnCompleteOneshot = nullptr;
  if (done) done(*this);
}

}  // namespace zintra
