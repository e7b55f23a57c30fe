/*
 * Runs the main camera handler under a CameraOwnership at 60 steps a second, covering the ease
 * back after a shot, scrolling by gestures and the upper limit. The fixture shares two things with
 * the handler: the roof height, read through a callback, and the scroll lock, so a test can change
 * either while the handler runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "modules/camera_handlers/main_camera_handler.h"
#include "modules/framework/camera_ortho_size.h"

namespace zintra {
namespace {

constexpr float kDt = 1.f / 60;

struct MainCamera : ::testing::Test {
  eng::Camera camera;
  float roofY = 60;
  // Declared before the handler because members are initialised in order and the handler's
  // initialiser takes this pointer.
  std::shared_ptr<CameraScrollLockFlag> lock = std::make_shared<CameraScrollLockFlag>();
  MainCameraHandler main{nullptr, [this] { return roofY; }, lock};
  CameraOwnership ownership{&camera, nullptr};
  const float size = CameraOrthoSizeCalculator::Calculate();
  MainCamera() {
    camera.halfHeight = size;
    camera.position = {0, 30};
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kDt) ownership.Tick(kDt);
  }
};

TEST_F(MainCamera, ItScrollsAtOnceWhenNothingIsOffAndEasesBackAfterAShotLetsGo) {
  ownership.GiveOwnership(main);
  EXPECT_FALSE(main.IsControlledByTween()) << "at the centre and the screen's zoom: scrolling at once";

  // The ease back lasts 0.4 times the log of the zoom ratio, at least 0.3 s: a quarter of the size
  // gives 0.4 ln 4, about 0.555 s.
  struct Case {
    glm::vec2 at;
    float size, seconds;
  } cases[] = {
      {{3, 50}, size / 2, 0.3f},  // 0.4 ln 2 is below the floor of 0.3 s
      {{0, 50}, size / 4, 0.4f * std::log(4.f)},
      {{-2, 50}, size, 0.3f},  // only X is off
  };
  for (const Case& c : cases) {
    FixedCameraHandler shot(c.at, c.size);
    ownership.GiveOwnership(shot);
    ownership.ReleaseOwnership(shot);
    EXPECT_TRUE(main.IsControlledByTween());
    // Run rounds up to whole frames. For 0.555 s this is 32 frames (0.533 s), still easing; three
    // more reach 0.583 s, past the end.
    Run(c.seconds - 2 * kDt);
    EXPECT_TRUE(main.IsControlledByTween()) << c.seconds;
    Run(3 * kDt);
    EXPECT_FALSE(main.IsControlledByTween()) << c.seconds;
    EXPECT_FLOAT_EQ(camera.position.x, 0);
    EXPECT_FLOAT_EQ(camera.halfHeight, size);
    EXPECT_FLOAT_EQ(camera.position.y, 50) << "the ease back leaves the height where the shot put it";
  }
}

TEST_F(MainCamera, AFlingGlidesOnAndTheScrollLockFreezesIt) {
  ownership.GiveOwnership(main);
  auto& watcher = main.Scroll().Watcher();
  watcher.HandleStateChanged(eng::GestureState::Possible, {});
  watcher.HandleStateChanged(eng::GestureState::Changed, {0, -40});  // past the threshold: dropped
  for (int i = 0; i < 6; ++i) {
    watcher.HandleStateChanged(eng::GestureState::Changed, {0, -30});
    ownership.Tick(kDt);
  }
  EXPECT_GT(camera.position.y, 30) << "a finger moving down takes the camera up the tower";
  watcher.HandleStateChanged(eng::GestureState::Ended, {});
  float y = camera.position.y;
  ownership.Tick(kDt);
  EXPECT_GT(camera.position.y, y) << "released, it flies on";

  lock->Set();
  y = camera.position.y;
  Run(0.2f);
  EXPECT_FLOAT_EQ(camera.position.y, y) << "the lock freezes the camera";
  lock->Unset();
  // Time has to pass after the unlock, since a velocity that was merely paused would show only
  // now.
  Run(0.2f);
  EXPECT_FLOAT_EQ(camera.position.y, y) << "and the fling it stopped does not come back";
}

TEST_F(MainCamera, ANewFloorRaisesTheUpperLimitInTheNextFrame) {
  ownership.GiveOwnership(main);
  const float maxY = main.Scroll().BuildConstraints(camera).MaxY;
  // One unit past the old limit, which the higher roof turns into a point inside the range.
  camera.position.y = maxY + 1;
  roofY += 8.96f;  // a floor box more
  Run(1);
  EXPECT_NEAR(camera.position.y, maxY + 1, 1e-4) << "inside the new range nothing pulls it back";
  roofY -= 8.96f;
  // With the roof lowered again the camera is outside by one unit and needs time to be pulled
  // back.
  Run(3);
  EXPECT_LE(camera.position.y, maxY + 0.01f);
}

}  // namespace
}  // namespace zintra
