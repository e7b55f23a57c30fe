/*
 * Feeds synthetic touches and wheel steps, given in window pixels, through the input and the event
 * system and checks who hears them and in which order. The fixture puts a list with a button item
 * at the middle of the screen. The button's signals and the recording components append to one
 * shared journal, so a single comparison covers both the events and their sequence. Input is
 * followed by a frame before the result is read, and the journal is cleared between the steps of a
 * test that reuses the same button.
 */
#include <gmock/gmock.h>

#include "engine/device/app_focus.h"
#include "engine/input/collider_2d.h"
#include "engine/input/gestures.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/tap_targets.h"
#include "log_capture.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;

// Writes what it hears into a journal, optionally failing.
struct Listener : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  // Must be set before the first event arrives, since Note dereferences it without a check;
  // EventsTest::Listen does that.
  std::vector<std::string>* journal = nullptr;
  std::string tag;
  bool fail = false;
  void Note(const char* what) {
    // The entry is written before the throw, so a failing handler still shows up in the journal.
    journal->push_back(tag + " " + what);
    if (fail) throw std::runtime_error("handler failed");
  }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
};

// Records the drag and scroll events with their y component alone; a sideways movement would not
// be visible in the journal.
struct Dragger : Component, IBeginDragHandler, IDragHandler, IEndDragHandler, IScrollHandler {
  std::vector<std::string>* journal = nullptr;
  void OnBeginDrag(PointerEventData&) override { journal->push_back("begin drag"); }
  void OnDrag(PointerEventData& d) override { journal->push_back(fmt::format("drag {}", d.delta.y)); }
  void OnEndDrag(PointerEventData&) override { journal->push_back("end drag"); }
  void OnScroll(PointerEventData& d) override {
    journal->push_back(fmt::format("scroll {}", d.scrollDelta.y));
  }
};

struct EventsTest : UiTest {
  std::vector<std::string> journal;
  Object& list = Box("List", root, {0, 0}, {800, 800});
  Object& item = Box("Item", list, {0, 0}, {400, 200});
  Button& button = item.Add<Button>();
  int clicks = 0;
  // Declared after the journal and the button, so it is destroyed before them and the callback
  // does not outlive what it captures.
  Scope sub = button.clicked.Connect([this] {
    journal.push_back("clicked");
    ++clicks;
  });
  Scope pressSub = button.pressedChanged.Connect([this](bool p) { journal.push_back(p ? "sink" : "rise"); });
  // The middle of the screen, in the 540 x 960 window's pixels.
  glm::vec2 centre{270, 480};

  // One frame runs before the test body, so the layout pass has placed the boxes by the time the
  // first touch looks for them.
  EventsTest() { Frame(); }
  Listener& Listen(Object& o, const char* tag) {
    auto& l = o.Add<Listener>();
    l.journal = &journal;
    l.tag = tag;
    return l;
  }
};

TEST_F(EventsTest, APressThatLiftsOverTheButtonClicksIt) {
  input.Down(centre);
  Frame();
  EXPECT_TRUE(button.Pressed());
  input.Up(centre);
  Frame();
  // The button rises before it reports the click, so a click handler already sees it released.
  EXPECT_THAT(journal, ElementsAre("sink", "rise", "clicked"));
}

TEST_F(EventsTest, TravelWithinTheThresholdStillClicksAndBeyondItADragTakesTheTouch) {
  auto& dragger = list.Add<Dragger>();
  dragger.journal = &journal;
  struct Case {
    float pixels;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {8, {"sink", "rise", "clicked"}},                              // 16 canvas units
      {15, {"sink", "rise", "begin drag", "drag -30", "end drag"}},  // 30: the button rises, the list drags
  };
  // Down, move and up are queued together and handled in one frame. A pixel is 2 canvas units here
  // and window y points down while canvas y points up, so 15 pixels down become a delta of -30.
  for (const auto& c : cases) {
    journal.clear();
    input.Down(centre);
    input.Move(centre + glm::vec2(0, c.pixels));
    input.Up(centre + glm::vec2(0, c.pixels));
    Frame();
    EXPECT_EQ(journal, c.expected) << c.pixels << " pixels";
  }
}

TEST_F(EventsTest, LiftingElsewhereOrLosingTheInputOrInteractionGivesNoClick) {
  input.Down(centre);
  input.Up({10, 10});  // off the button, no drag handler: released without a click
  Frame();
  EXPECT_THAT(journal, ElementsAre("sink", "rise"));

  journal.clear();
  input.Down(centre);
  // The press has to be delivered before the input is switched off, otherwise there would be
  // nothing to release.
  Frame();
  input.SetActive(false);  // the touch lock: the press is released at once
  input.SetActive(true);
  input.Up(centre);
  Frame();
  EXPECT_THAT(journal, ElementsAre("sink", "rise"));

  journal.clear();
  input.Down(centre);
  Frame();
  // Interactability is back before the lift, so the missing click shows that the interruption
  // itself spoils the press, whatever the state at the end.
  button.SetInteractable(false);  // during the press: it stays down, and this press cannot click
  EXPECT_TRUE(button.Pressed());
  button.SetInteractable(true);
  input.Up(centre);
  Frame();
  EXPECT_THAT(journal, ElementsAre("sink", "rise"));

  journal.clear();
  input.Down(centre);
  Frame();
  TheAppFocus().Set(false);  // the window lost the player's attention during the press
  // Focus returns before the finger lifts, so the lift is delivered normally and the lost click
  // comes from the interruption alone.
  TheAppFocus().Set(true);
  input.Up(centre);
  Frame();
  EXPECT_THAT(journal, ElementsAre("sink", "rise"));

  journal.clear();
  // The group sits on the list, yet it governs the button on the item below. This step stays last
  // because the group is left in place and would silence later taps.
  list.Add<CanvasGroup>().interactable = false;
  Tap(centre);
  EXPECT_TRUE(journal.empty()) << "a group that is not interactable neither sinks nor clicks it";
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventsTest, EveryLiveHandlerOfTheNearestObjectHearsAndAFailureIsLoggedNotFatal) {
  Listen(item, "first").fail = true;
  Listen(item, "second");
  Listen(list, "parent");  // further up: not reached while the item handles
  Listen(item, "off").SetEnabled(false);
  LogCapture log;
  Tap(centre);
  // In component order: the button came first.
  EXPECT_THAT(journal, ElementsAre("sink", "first down", "second down", "rise", "first up", "second up",
                                   "clicked", "first click", "second click"));
  // One line for each throw of "first": down, up and click. "second" still hears all three.
  EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(EventsTest, UiCoversTheWorldGesturesAndScrollReachesItsHandler) {
  Object& world = scene.CreateObject("World");
  auto& tap = world.Add<TapGesture>();
  int worldTaps = 0;
  Scope s = tap.tapped.Connect([&](glm::vec2) { ++worldTaps; });
  // With the item's graphic out of the raycast, the list is what the centre hits, and the button
  // on its child gets no press.
  button.GetObject().Get<Graphic>()->raycastTarget = false;  // the list's graphic still covers
  Tap(centre);
  EXPECT_EQ(worldTaps, 0);
  Tap({10, 10});  // outside every graphic
  EXPECT_EQ(worldTaps, 1);

  auto& dragger = list.Add<Dragger>();
  dragger.journal = &journal;
  input.Scroll(centre, {0, 2});
  Frame();
  // The journal was not cleared after the taps, so this also proves that the tap at the centre
  // never sank the button.
  EXPECT_THAT(journal, ElementsAre("scroll 2"));
}

TEST_F(EventsTest, TargetsAreWhatATapWouldReach) {
  // 32 units over 960 pixels make 30 pixels a unit, which the expected position of the cat below
  // relies on.
  Camera worldCamera;  // 18 x 32 units around the origin
  Object& cat = scene.CreateObject("Cat");
  cat.SetLayer(9);
  cat.GetTransform().SetLocalPosition({0, -12, 0});  // low on the screen, under no UI
  cat.Add<CircleCollider2D>();
  Object& hidden = scene.CreateObject("HiddenCat");
  hidden.SetLayer(9);
  hidden.Add<CircleCollider2D>();  // at the centre, under the list
  // The cover spans y 150 to 450 in canvas units and the item -100 to 100, so it hides this button
  // without touching the other one.
  Object& second = Box("Covered", root, {0, 300}, {100, 100});
  second.Add<Button>();
  Box("Cover", root, {0, 300}, {300, 300});  // later in the tree, on top
  Frame();

  auto names = [&] {
    std::vector<std::string> out;
    // Layer 9 is the bit both cats are on, so the hidden one is missing from the result because of
    // the list above it and not because of the mask.
    for (auto& t : Targets(input.Screen(), &worldCamera, 1u << 9)) out.push_back(t.path);
    return out;
  };
  EXPECT_THAT(names(), ElementsAre("Canvas/List/Item", "Cat"));
  auto targets = Targets(input.Screen(), &worldCamera, 1u << 9);
  EXPECT_EQ(targets[0].pixel, centre);
  // The view reaches 16 units below the centre, so 12 units down is 480 + 360 = 840 pixels. The
  // list ends at 680, which leaves the cat uncovered.
  EXPECT_EQ(targets[1].pixel, glm::vec2(270, 480 + 480 * 12 / 16.0f));
  // The one target left is the item: the mask filters world colliders and does not affect the UI.
  EXPECT_THAT(Targets(input.Screen(), &worldCamera, 1u << 8).size(), 1u) << "the mask leaves the cat out";

  input.SetActive(false);
  EXPECT_TRUE(names().empty());
}

}  // namespace
}  // namespace eng::test
