#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

// A 400 x 400 view in the middle of the screen over a list 1200 tall, its top at the view's top.
struct ScrollTest : UiTest {
  Object& view = Box("View", root, {0, 0}, {400, 400});
  ScrollRect& scroll = view.Add<ScrollRect>();
  Object& list = Rect("List", view, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 1200});
  Object& item = Box("Item", list, {0, 400}, {300, 100});  // in the middle of the view
  Button& button = item.Add<Button>();
  int clicks = 0;
  Scope sub = button.clicked.Connect([this] { ++clicks; });

  ScrollTest() {
    auto& r = static_cast<RectTransform&>(list.GetTransform());
    r.pivot = {0.5f, 1};
    r.SetDirty();
    scroll.SetContent(&r);
    Frame();
  }
  float Y() { return static_cast<RectTransform&>(list.GetTransform()).anchoredPosition.y; }
  // Drags the finger from the middle of the screen by `pixels` (window pixels, y down) over `frames`.
  void Drag(float pixels, int frames) {
    glm::vec2 at{270, 480};
    input.Down(at);
    Frame();
    for (int i = 1; i <= frames; ++i) {
      input.Move(at + glm::vec2(0, pixels * i / frames));
      Frame();
    }
    input.Up(at + glm::vec2(0, pixels));
    Frame();
  }
};

TEST_F(ScrollTest, TheContentFollowsTheFingerGlidesOnAndTheButtonUnderItDoesNotClick) {
  Drag(-100, 5);  // up 100 pixels: 200 canvas units
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.Pressed()) << "the drag took the touch";
  float released = Y();
  EXPECT_GE(released, 200) << "the content stayed under the finger";
  Frame(30);
  float glided = Y();
  EXPECT_GT(glided, released + 50) << "it glides on after the release";
  Frame(600);
  EXPECT_EQ(scroll.Velocity(), glm::vec2(0)) << "and comes to rest";
  EXPECT_NEAR(Y(), 800, 0.5) << "it went past the list's end and was pulled back to it";
}

TEST_F(ScrollTest, PastItsEndTheContentIsHeldBackThenSpringsHomeOrStopsWhenClamped) {
  struct Case {
    ScrollMovement movement;
    float most;  // how far down it may show while dragged
  };
  for (const Case& c : {Case{ScrollMovement::Elastic, 150}, Case{ScrollMovement::Clamped, 0}}) {
    scroll.movement = c.movement;
    input.Down({270, 480});
    Frame();
    input.Move({270, 580});  // down 200 units, past the top
    Frame();
    EXPECT_LE(Y(), c.movement == ScrollMovement::Elastic ? -50 : 0) << static_cast<int>(c.movement);
    EXPECT_GE(Y(), -c.most) << static_cast<int>(c.movement);
    input.Up({270, 580});
    Frame(90);
    EXPECT_NEAR(Y(), 0, 0.5) << static_cast<int>(c.movement);
  }
}

// A row of cards that scrolls sideways inside the list: a sideways drag moves the row, an upward
// one passes through it to the list.
TEST_F(ScrollTest, ADragTheRowDoesNotTakeGoesToTheListAboveIt) {
  Object& row = Box("Row", list, {0, 400}, {400, 200});
  auto& sideways = row.Add<ScrollRect>();
  sideways.horizontal = true;
  sideways.vertical = false;
  Object& cards = Rect("Cards", row, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1200, 200});
  static_cast<RectTransform&>(cards.GetTransform()).pivot = {0, 0.5f};
  sideways.SetContent(&static_cast<RectTransform&>(cards.GetTransform()));
  auto x = [&] { return static_cast<RectTransform&>(cards.GetTransform()).anchoredPosition.x; };
  Frame();

  input.Down({270, 480});
  Frame();
  input.Move({170, 485});  // left 100 pixels, a little down
  Frame();
  EXPECT_EQ(x(), -200);
  EXPECT_EQ(Y(), 0);
  input.Up({170, 485});
  Frame();
  sideways.StopMovement();

  float before = x();
  input.Down({270, 480});
  Frame();
  input.Move({265, 380});  // up 100 pixels
  Frame();
  EXPECT_EQ(x(), before);
  EXPECT_EQ(Y(), 200);
  input.Up({265, 380});
  Frame();
}

TEST_F(ScrollTest, TheWheelScrollsAndATapStillClicks) {
  input.Scroll({270, 480}, {0, -2});  // two steps down: the list moves up
  Frame();
  EXPECT_EQ(Y(), 120);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 1 - 120.0f / 800, 1e-4);
  scroll.SetNormalizedPosition({0, 1});
  EXPECT_EQ(Y(), 0) << "normalized 1 is the top end";
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng::test
