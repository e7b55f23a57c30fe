/*
 * Checks the scroll arithmetic with plain numbers and no camera. The calculator turns a view size
 * and roof height into limits for the camera's Y, the watcher gathers gesture movement into one
 * delta per fetch, and the body applies such deltas to a Y passed by reference. Feed is the
 * dragging step and Simulate the step after release; a positive delta lowers Y.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "modules/camera_handlers/scroll_camera_body.h"
#include "modules/camera_handlers/scroll_watcher.h"

namespace zintra {
namespace {

constexpr float kDt = 1.f / 60;
const ScrollCameraConstraints kRange{0, 100};

TEST(MainCameraCalculator, LimitsTheViewThirteenUnitsBelowGroundAndTwentyTwoAboveTheRoof) {
  // The soft minimum is where the view's bottom edge may reach, and it drops by half of any growth
  // in size: 4 more units lower it by 2.
  EXPECT_FLOAT_EQ(MainCameraCalculator::CalculateSoftMin(16), -13);
  EXPECT_FLOAT_EQ(MainCameraCalculator::CalculateSoftMin(20), -15);
  // Limits are for the view's centre, so the half height of 16 shifts them: -13 + 16 = 3 and 40 +
  // 22 - 16 = 46.
  const auto c = MainCameraCalculator::Build(16, 40);
  EXPECT_FLOAT_EQ(c.MinY, 3);
  EXPECT_FLOAT_EQ(c.MaxY, 46);
}

TEST(ScrollCameraBody, ADragOutwardMeetsLogResistanceAndOneBackMeetsNone) {
  struct Case {
    float overshoot, rate;
  };
  // Below MinY, with the finger moving up (the camera would go further down).
  for (const Case& c : {Case{1, 1}, Case{5, 1 - std::log10(5.f)}, Case{10, 0}}) {
    ScrollCameraBody body;
    float y = kRange.MinY - c.overshoot;
    body.Feed(kRange, y, 0.1f, kDt);
    EXPECT_NEAR(y, kRange.MinY - c.overshoot - 0.1f * c.rate, 1e-5) << c.overshoot;
  }
  ScrollCameraBody body;
  float y = kRange.MinY - 5;
  body.Feed(kRange, y, -0.1f, kDt);  // back towards the range
  EXPECT_NEAR(y, kRange.MinY - 4.9f, 1e-5);
  float top = kRange.MaxY + 5;
  body.Feed(kRange, top, -0.1f, kDt);  // above MaxY, the camera would go further up
  EXPECT_NEAR(top, kRange.MaxY + 5 + 0.1f * (1 - std::log10(5.f)), 1e-5);
}

TEST(ScrollCameraBody, AFlingGlidesOnSlowingInsideTheRange) {
  ScrollCameraBody body;
  float y = 50;
  for (int i = 0; i < 10; ++i) body.Feed(kRange, y, -0.2f, kDt);  // a quick flick up the tower
  const float v = body.Velocity();
  EXPECT_GT(v, 0);
  const float before = y;
  body.Simulate(kRange, y, kDt);
  EXPECT_GT(y, before);
  // Each step takes off three times the velocity per second, so one frame keeps 1 - 3/60 = 0.95 of
  // it.
  EXPECT_NEAR(body.Velocity(), v * (1 - 3 * kDt), 1e-4);
}

TEST(ScrollCameraBody, ReleasedPastALimitItSpringsBackAndSettlesInside) {
  for (float start : {kRange.MinY - 2, kRange.MaxY + 8}) {
    ScrollCameraBody body;
    float y = start;
    // Ten seconds from rest; the velocity check below also rules out a spring that is still
    // swinging as it passes through the range.
    for (int i = 0; i < 600; ++i) body.Simulate(kRange, y, kDt);
    EXPECT_GE(y, kRange.MinY - 0.01f) << start;
    EXPECT_LE(y, kRange.MaxY + 0.01f) << start;
    EXPECT_NEAR(body.Velocity(), 0, 0.01f) << start;
  }
}

TEST(ScrollWatcher, DropsTheThresholdJumpAndForgetsTheFingerWhenItLeaves) {
  ScrollWatcher watcher;
  watcher.HandleStateChanged(eng::GestureState::Possible, {0, 0});
  EXPECT_TRUE(watcher.IsGrabbed && watcher.JustStarted);
  watcher.HandleStateChanged(eng::GestureState::Changed, {0, 40});  // the jump past the threshold
  watcher.HandleStateChanged(eng::GestureState::Changed, {0, 5});
  watcher.HandleStateChanged(eng::GestureState::Changed, {0, 3});
  // 5 + 3 without the dropped 40; fetching empties the sum, so the next call gives 0.
  EXPECT_FLOAT_EQ(watcher.FetchScrollDelta(), 8);
  EXPECT_FLOAT_EQ(watcher.FetchScrollDelta(), 0);
  for (auto end : {eng::GestureState::Ended, eng::GestureState::Cancelled, eng::GestureState::Failed}) {
    watcher.HandleStateChanged(eng::GestureState::Possible, {0, 0});
    watcher.HandleStateChanged(eng::GestureState::Changed, {0, 1});
    // These 9 units are still unfetched when the gesture ends, and each of the three end states
    // must discard them.
    watcher.HandleStateChanged(eng::GestureState::Changed, {0, 9});
    watcher.HandleStateChanged(end, {0, 0});
    EXPECT_FALSE(watcher.IsGrabbed);
    EXPECT_FLOAT_EQ(watcher.FetchScrollDelta(), 0);
  }
}

}  // namespace
}  // namespace zintra
