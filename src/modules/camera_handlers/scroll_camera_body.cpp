#include "modules/camera_handlers/scroll_camera_body.h"

#include <algorithm>
#include <cmath>

namespace zintra {

float MainCameraCalculator::CalculateSoftMin(float orthoSize) {
  return std::min(-0.5f * orthoSize, -8.f) - 5.f;
}

void ScrollCameraBody::Feed(const ScrollCameraConstraints& c, float& cameraY, float worldDeltaY, float dt) {
  const float y = cameraY;
  float move = -worldDeltaY;  // the camera moves against the finger, so the tower follows it
  // A drag further out meets resistance that grows with the overshoot; one back in meets none.
  float overshoot = 0;
  if (y < c.MinY && worldDeltaY > 0)
    overshoot = c.MinY - y;
  else if (y > c.MaxY && worldDeltaY < 0)
    overshoot = y - c.MaxY;
  if (overshoot != 0) move *= 1 - std::log(overshoot) / std::log(kOutOfBoundScrollCoef);
  cameraY = y + move;
  if (dt > 0) {
    const float k = std::clamp(kVelocityLerpCoef * dt, 0.f, 1.f);
    _velocity += k * (move / dt - _velocity);
  }
}

void ScrollCameraBody::Simulate(const ScrollCameraConstraints& c, float& cameraY, float dt) {
  const float y = cameraY;
  float v = _velocity;
  float friction = kFrictionCoefFree;
  if (y < c.MinY || y > c.MaxY) {
    const float limit = y < c.MinY ? c.MinY : c.MaxY;
    const bool movingBack = y < c.MinY ? v > 0 : v < 0;
    v += (limit - y) * (movingBack ? kSpringCoefNear : kSpringCoefFar) * dt;
    v += v < 0 ? kSpringCoefConst * dt : -kSpringCoefConst * dt;
    _velocity = v;
    friction = kFrictionCoefOut;
  }
  if (v > -0.001f && v < 0.001f) return;
  _velocity = v - v * std::clamp(friction * dt, 0.f, 1.f);
  cameraY = y + _velocity * dt;
}

}  // namespace zintra
