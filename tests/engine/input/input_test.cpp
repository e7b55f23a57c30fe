/*
 * Feeds raw pointer and key events to Input and records what the gestures report as lines of text.
 * Events are given in window pixels and take effect when Frame runs the loop, so a test queues its
 * input first, then steps, then compares the lines. Tap, long press and drag listen to the same
 * touch, and the tests settle which of them may speak.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

using ::testing::ElementsAre;

// A 540 x 960 window: one pixel is two canvas units, y flipped.
struct InputTest : ::testing::Test {
  // The order of the members matters: input and the scene are built from loop, and the gestures
  // from the scene.
  Loop loop;
  Input input{loop};
  Scene& scene = loop.CreateScene("Test");
  Object& world = scene.CreateObject("World");
  TapGesture& tap = world.Add<TapGesture>();
  LongPressGesture& longPress = world.Add<LongPressGesture>();
  DragGesture& drag = world.Add<DragGesture>();
  std::vector<std::string> seen;
  // Declared last and so destroyed first, which ends the connections while the gestures and the
  // list they write to still exist.
  std::vector<Scope> subs;

  InputTest() {
    input.SetScreen({540, 960});
    subs.push_back(
        tap.tapped.Connect([this](glm::vec2 p) { seen.push_back(fmt::format("tap {} {}", p.x, p.y)); }));
    subs.push_back(longPress.longPressed.Connect([this](glm::vec2) { seen.push_back("long"); }));
    subs.push_back(drag.stateChanged.Connect([this](GestureState, GestureState s) {
      if (s == GestureState::Began) seen.push_back("drag began");
      // The signal carries only the states, so the distance is read from the gesture itself; only
      // y is recorded.
      if (s == GestureState::Changed) seen.push_back(fmt::format("drag {}", drag.DeltaPosition().y));
      if (s == GestureState::Ended) seen.push_back("drag ended");
      if (s == GestureState::Cancelled) seen.push_back("drag cancelled");
    }));
    Frame();
  }
  void Frame(int n = 1) {
    // Steps of a sixtieth of a second make 30 frames half a second.
    for (int i = 0; i < n; ++i) loop.Frame(1.0 / 60);
  }
};

TEST_F(InputTest, PixelsBecomeCanvasUnitsAndAStillPressIsATap) {
  input.Down({100, 900});
  Frame();
  EXPECT_TRUE(input.PointerWentDown());
  input.Up({100, 900});
  Frame();
  EXPECT_FALSE(input.PointerWentDown());
  // x is 100 * 2 = 200, and y is (960 - 900) * 2 = 120, measured from the bottom.
  EXPECT_THAT(seen, ElementsAre("tap 200 120"));
}

TEST_F(InputTest, TravelDecidesBetweenTapAndDrag) {
  struct Case {
    float pixels;
    std::vector<std::string> expected;
  };
  // Each press is at pixel y 460, canvas y (960 - 460) * 2 = 1000. Five pixels down lifts at 990;
  // fifteen give a delta of -30.
  const Case cases[] = {
      {5, {"tap 200 990"}},   // 10 units: within the 20-unit threshold; a tap is where it lifts
      {10, {"tap 200 980"}},  // exactly at it
      {15, {"drag began", "drag -30", "drag ended"}},  // beyond: a drag, no tap
      {-40, {"drag began", "drag 80", "drag ended"}},  // upwards on screen is +y on the canvas
  };
  for (const auto& c : cases) {
    seen.clear();
    // The whole touch falls within one frame, so the gestures must see each event in order and not
    // just the last position.
    input.Down({100, 460});
    input.Move({100, 460 + c.pixels});
    input.Up({100, 460 + c.pixels});
    Frame();
    EXPECT_EQ(seen, c.expected) << c.pixels << " pixels";
  }
}

TEST_F(InputTest, DragReportsEveryMoveAfterItBegan) {
  input.Down({100, 500});
  input.Move({100, 520});
  Frame();
  input.Move({100, 530});
  Frame();
  input.Up({100, 530});
  Frame();
  // The first delta counts from the press, 20 pixels or -40 units, so the travel spent reaching
  // the threshold is not lost. The second counts from the move before it: 10 pixels, -20.
  EXPECT_THAT(seen, ElementsAre("drag began", "drag -40", "drag -20", "drag ended"));
}

TEST_F(InputTest, LongPressNeedsAStillFingerForHalfASecond) {
  input.Down({10, 10});
  // Twenty frames are a third of a second, too short; fifteen more make about 0.58 seconds.
  Frame(20);
  EXPECT_TRUE(seen.empty());
  Frame(15);
  EXPECT_THAT(seen, ElementsAre("long"));
  input.Up({10, 10});
  Frame();

  seen.clear();
  input.Down({10, 10});
  // Fifty pixels sideways are 100 units, past the threshold, so holding on for 40 frames gives no
  // long press. The drag reads 0 because the recorded y never changed.
  input.Move({60, 10});
  Frame(40);
  input.Up({60, 10});
  Frame();
  EXPECT_THAT(seen, ElementsAre("drag began", "drag 0", "drag ended"));
}

TEST_F(InputTest, SwitchedOffItIgnoresTapsAndCancelsTheTouchInProgress) {
  input.SetActive(false);
  input.Down({100, 100});
  input.Up({100, 100});
  Frame();
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(input.PointerWentDown());

  input.SetActive(true);
  input.Down({100, 100});
  input.Move({100, 150});
  Frame();
  input.SetActive(false);
  // No frame has run since the switch, so the cancelling happens within SetActive and not at the
  // next step.
  EXPECT_FALSE(input.PointerHeld());
  input.SetActive(true);
  input.Up({100, 150});  // the release of a cancelled touch is no touch at all
  Frame();
  EXPECT_THAT(seen, ElementsAre("drag began", "drag -100", "drag cancelled"));
}

// A layer that returns true from OnPress owns the touch until it lifts. Down reaches it through
// OnPress and the later phases through OnPointer, so each phase is recorded once.
TEST_F(InputTest, AClaimingLayerKeepsTheWholeTouchFromTheGestures) {
  struct Claimer : IPointerLayer {
    std::vector<PointerPhase> phases;
    bool OnPress(const PointerEvent& e) override {
      phases.push_back(e.phase);
      return true;
    }
    void OnPointer(const PointerEvent& e) override { phases.push_back(e.phase); }
  } ui;
  {
    // The Scope holds the registration: leaving the block removes the layer, and ui, declared
    // outside, outlives it.
    Scope layer = input.AddLayer(0, ui);
    input.Down({100, 100});
    input.Move({100, 200});
    input.Up({100, 200});
    Frame();
    EXPECT_THAT(ui.phases, ElementsAre(PointerPhase::Down, PointerPhase::Move, PointerPhase::Up));
    EXPECT_TRUE(seen.empty());
  }
  input.Down({100, 100});
  input.Up({100, 100});
  Frame();
  EXPECT_EQ(seen.size(), 1u) << "the gestures have the finger again once the layer is gone";
}

TEST_F(InputTest, OneFingerOnlyAndTheBackKeyLastsOneFrame) {
  input.Down({100, 100});
  input.Down({300, 300}, PointerButton::Right);  // not a second finger
  input.Up({300, 300}, PointerButton::Right);
  input.Up({100, 100});
  input.PressKey(Key::Back);
  Frame();
  // The tap is at the first finger's place, (960 - 100) * 2 = 1720; the right button left no
  // trace.
  EXPECT_THAT(seen, ElementsAre("tap 200 1720"));
  EXPECT_TRUE(input.KeyWentDown(Key::Back));
  Frame();
  EXPECT_FALSE(input.KeyWentDown(Key::Back));
}

TEST_F(InputTest, ADisabledGestureHearsNothing) {
  tap.SetEnabled(false);
  input.Down({100, 100});
  input.Up({100, 100});
  Frame();
  // The other two gestures stay enabled, but a short, still press gives them nothing to report.
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace eng
