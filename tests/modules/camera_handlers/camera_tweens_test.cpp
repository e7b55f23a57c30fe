/*
 * Steps the camera handlers through time by hand and checks where the camera ends up. A handler
 * receives the camera in OnEnable and moves it as seconds are fed in, either straight through
 * Update or by a CameraOwnership that ticks its top handler. The fixture's camera starts at (1,
 * 40) with a half height of 16.
 */
#include "modules/camera_handlers/camera_tweens.h"

#include <gtest/gtest.h>

namespace zintra {
namespace {

struct Shots : ::testing::Test {
  eng::Camera camera;
  Shots() {
    CameraSetters::SetPosXY(camera, {1, 40});
    CameraSetters::SetOrthoSize(camera, 16);
  }
  glm::vec2 At() { return CameraSetters::Position(camera); }
};

TEST(CameraTweens, SamplesLandOnTheirEndsAndAnOvershootingEaseStaysBetweenThem) {
  FloatTween t(eng::ToFunc(eng::EaseType::OutBack));
  t.StartValue = 2, t.EndValue = 4;
  EXPECT_EQ(t.Sample(0), 2);
  EXPECT_EQ(t.Sample(1), 4);
  // OutBack rises past 1 before it settles, so an unclamped blend from 2 to 4 would go over 4
  // here.
  for (float p = 0.05f; p < 1; p += 0.05f) {
    EXPECT_GE(t.Sample(p), 2);
    EXPECT_LE(t.Sample(p), 4) << p;
  }
  TweenTimer timer(0);
  timer.Update(0.016f);
  EXPECT_TRUE(timer.IsDone()) << "a zero duration is done at once";
}

TEST_F(Shots, AFocusEasesThereAndHoldsAndStartsAgainFromWhereverItIsEnabled) {
  FocusCameraHandler focus(0.5f, {3, 20}, 8);
  focus.OnEnable(camera);
  focus.Update(0.25f);
  EXPECT_GT(At().y, 20);
  EXPECT_LT(At().y, 40);
  // A full second against the 0.25 s left: the exact comparisons below need the end values
  // themselves, with no rounding error or drift.
  for (int i = 0; i < 60; ++i) focus.Update(1 / 60.f);
  EXPECT_EQ(At(), glm::vec2(3, 20));
  EXPECT_EQ(camera.halfHeight, 8);
  CameraSetters::SetPosXY(camera, {0, 0});
  focus.OnEnable(camera);
  EXPECT_FALSE(focus.IsDone());
}

TEST_F(Shots, ATransitionMovesOnlyWhatItNamesAndReportsItsArrivalOnce) {
  TransitionCameraHandler zoom(TransitionCameraOptions(0.3f).WithOrthoSize(10));
  int arrived = 0;
  zoom.OnCompleteOneshot = [&](TransitionCameraHandler&) { ++arrived; };
  zoom.OnEnable(camera);
  // The transition ends after about 18 of these 60 frames, so a callback fired on every finished
  // update would count far beyond 1.
  for (int i = 0; i < 60; ++i) zoom.Update(1 / 60.f);
  EXPECT_EQ(At(), glm::vec2(1, 40));
  EXPECT_EQ(camera.halfHeight, 10);
  EXPECT_EQ(arrived, 1);
  // Shorter than a frame: exactly at the targets after the first update.
  TransitionCameraHandler jump(TransitionCameraOptions(0).WithX(-2).WithY(7));
  jump.OnEnable(camera);
  jump.Update(1 / 60.f);
  EXPECT_EQ(At(), glm::vec2(-2, 7));
}

// The tower's own handler, which leaves the camera where the shots put it.
struct Idle final : ICameraHandler {
  void OnEnable(eng::Camera&) override {}
};

TEST_F(Shots, ACoveredTransitionEndsWhenAskedToAndOtherwiseResumes) {
  CameraOwnership ownership(&camera, nullptr);
  Idle base;
  ownership.GiveOwnership(base);
  auto walk = TransitionCameraHandler::Play(ownership, TransitionCameraOptions(1).WithY(30));
  ownership.Tick(0.5f);
  EXPECT_EQ(ownership.Top(), walk.get());
  FixedCameraHandler shot({5, 5}, 4);
  ownership.GiveOwnership(shot);  // covers it: it waits with its progress
  EXPECT_FALSE(walk->IsDone());
  ownership.ReleaseOwnership(shot);
  // 70 frames are about 1.17 s, well over the 0.5 s that remained when the shot covered the
  // transition.
  for (int i = 0; i < 70; ++i) ownership.Tick(1 / 60.f);
  EXPECT_EQ(ownership.Top(), &base) << "arrived, it let go of the camera";
  EXPECT_FLOAT_EQ(At().y, 30);

  auto pan = TransitionCameraHandler::Play(ownership, TransitionCameraOptions(1).WithX(9));
  pan->AutoCompleteOnDisable = true;
  ownership.Tick(0.2f);
  // Covering the transition disables it, which here finishes it after 0.2 s of its 1 s.
  ownership.GiveOwnership(shot);
  EXPECT_TRUE(pan->IsDone());
  EXPECT_EQ(ownership.Top(), &shot);
  EXPECT_LT(At().x, 9) << "it does not jump to the end";
}

}  // namespace
}  // namespace zintra
