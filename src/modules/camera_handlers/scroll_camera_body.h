// The tower's scroll physics in camera Y: a drag moves the camera against the finger, with growing
// resistance past a limit; released, it flies on with its speed, slows and springs back in range.
#pragma once

namespace zintra {

// The camera Y that needs no correction.
struct ScrollCameraConstraints {
  float MinY = 0, MaxY = 0;
};

struct MainCameraCalculator {
  // The lowest the view's bottom edge goes without being pulled back, for an orthographic size.
  static float CalculateSoftMin(float orthoSize);
  // The highest the view's top edge goes: 22 units above the roof line.
  static float CalculateSoftMax(float roofWorldY) { return roofWorldY + 22; }
  static ScrollCameraConstraints Build(float orthoSize, float roofWorldY) {
    return {orthoSize + CalculateSoftMin(orthoSize), CalculateSoftMax(roofWorldY) - orthoSize};
  }
};

class ScrollCameraBody {
 public:
  static constexpr float kOutOfBoundScrollCoef = 10.f;
  static constexpr float kVelocityLerpCoef = 10.f;
  static constexpr float kFrictionCoefFree = 3.f;
  static constexpr float kFrictionCoefOut = 8.f;
  static constexpr float kSpringCoefConst = 2.f;
  static constexpr float kSpringCoefNear = 15.f;
  static constexpr float kSpringCoefFar = 600.f;

  // A drag of `worldDeltaY` (the finger's move in world units, up positive) over `dt` seconds.
  void Feed(const ScrollCameraConstraints& c, float& cameraY, float worldDeltaY, float dt);
  // A frame without a finger: the fling and the springs.
  void Simulate(const ScrollCameraConstraints& c, float& cameraY, float dt);
  void ResetVelocity() { _velocity = 0; }
  float Velocity() const { return _velocity; }

 private:
  float _velocity = 0;  // units per second, up positive
};

}  // namespace zintra
