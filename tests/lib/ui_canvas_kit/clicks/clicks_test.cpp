/*
 * Plays pointer events into a button by hand and checks who hears them, in what order, and what
 * stops them. Button and Recorder write into one shared list, so the order between handlers,
 * emitters and the clicked signal can be compared as a whole. The last test covers YieldChannel,
 * which pairs each yielded result with a promise, whichever of the two comes first.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "lib/ui_canvas_kit/clicks/click_reactions.h"
#include "lib/ui_canvas_kit/clicks/ui_events.h"

namespace zintra::test {
namespace {

// Writes down what it hears, in order, and can be told to throw.
class Recorder final : public eng::Component,
                       public IClickablePressedHandler,
                       public IClickableReleasedHandler,
                       public IClickableClickHandler,
                       public IEventHandler {
 public:
  // Makes Say callable by its name, which is how ClickBoundEvent reaches it in the bound-call
  // test.
  static void Describe(eng::TypeBuilder<Recorder>& t) {
    t.Base<eng::Component>().Method<&Recorder::Say>("Say");
  }
  void Say(std::string text) { heard->push_back(name + " says " + text); }
  void OnPressed(Clickable&, eng::PointerEventData&) override { heard->push_back(name + " pressed"); }
  void OnReleased(Clickable&, eng::PointerEventData&) override { heard->push_back(name + " released"); }
  void OnClick(Clickable&, eng::PointerEventData&) override {
    heard->push_back(name + " click");
    // The click is written down before the throw, so the list shows how far the event got.
    if (fail) throw std::runtime_error("handler failed");
  }
  void OnEvent(eng::Object& sender, std::uint32_t code) override {
    heard->push_back(name + " event " + std::to_string(code) + " from " + sender.Name());
  }
  std::vector<std::string>* heard = nullptr;
  std::string name;
  bool fail = false;
};
const eng::RegisterType<Recorder> registered;

struct Button {
  eng::Loop loop;
  eng::Scene& scene = loop.CreateScene("Test");
  eng::Object& object = scene.CreateObject("Button");
  Clickable& clickable = object.Add<Clickable>();
  std::vector<std::string> heard;
  // Declared after loop and heard, so it is destroyed before them. The lambda writes to heard,
  // which must therefore exist first.
  eng::Scope clicked = clickable.clicked.Connect([this] { heard.push_back("clicked"); });
  eng::PointerEventData left, right = Right();
  static eng::PointerEventData Right() {
    eng::PointerEventData data;
    data.button = eng::PointerButton::Right;
    return data;
  }

  Recorder& Add(std::string name) {
    auto& r = object.Add<Recorder>();
    r.heard = &heard;
    r.name = std::move(name);
    return r;
  }
  // Sends the full sequence of one primary click: down, up, then click.
  void Tap() {
    clickable.OnPointerDown(left);
    clickable.OnPointerUp(left);
    clickable.OnPointerClick(left);
  }
};

TEST(Clickable, HandlersHearPressReleaseAndClickInOrderBeforeTheSignal) {
  Button b;
  b.Add("a");
  auto& off = b.Add("off");
  b.Add("b");
  b.loop.Frame(1 / 60.0);
  // A disabled handler must be passed over without breaking the order of the two around it.
  off.SetEnabled(false);
  b.Tap();
  EXPECT_EQ(b.heard, (std::vector<std::string>{"a pressed", "b pressed", "a released", "b released",
                                               "a click", "b click", "clicked"}));

  b.heard.clear();
  b.clickable.OnPointerDown(b.right);
  b.clickable.OnPointerClick(b.right);
  EXPECT_TRUE(b.heard.empty()) << "only the primary button";

  b.clickable.OnPointerDown(b.left);
  b.clickable.OnPointerDown(b.left);
  // The button is switched off between press and release. The release still has to reach the
  // handlers, or whatever shows the button as pressed would stay down, but the click must not.
  b.clickable.SetInteractable(false);
  b.clickable.OnPointerUp(b.left);
  b.clickable.OnPointerClick(b.left);
  EXPECT_EQ(b.heard, (std::vector<std::string>{"a pressed", "b pressed", "a released", "b released"}))
      << "a second press is ignored; switched off while pressed, it rises but does not click";
}

TEST(Clickable, AFailingHandlerStopsTheClickThere) {
  Button b;
  b.Add("a").fail = true;
  b.Add("b");
  b.loop.Frame(1 / 60.0);
  // The exception leaves OnPointerClick and reaches the caller. As "a click" is the last entry,
  // neither the second handler nor the clicked signal was reached.
  EXPECT_THROW(b.Tap(), std::runtime_error);
  EXPECT_EQ(b.heard.back(), "a click");
}

TEST(Clickable, ClickOnceWorksOnce) {
  Button once;
  once.object.Add<ClickOnce>();
  once.loop.Frame(1 / 60.0);
  once.Tap();
  once.Tap();
  EXPECT_EQ(once.heard, (std::vector<std::string>{"clicked"}));
}

TEST(Clickable, AnEmitterSendsItsCodeWithTheButtonToTheScreensHandler) {
  Button b;
  auto& screen = b.scene.CreateObject("Screen").Add<Recorder>();
  screen.heard = &b.heard;
  screen.name = "screen";
  auto& emitter = b.object.Add<ClickEventEmitter>();
  b.loop.Frame(1 / 60.0);
  // The emitter has no target yet, and its exception comes out of the tap. The list is cleared
  // below because this attempt may have left entries.
  EXPECT_THROW(b.Tap(), std::logic_error) << "an emitter without a handler is an authoring fault";
  // The code is above 2147483647, the largest signed 32-bit value, so a signed conversion on the
  // way would show up in the text.
  emitter.Set(screen, 3000000001u);
  b.heard.clear();
  b.Tap();
  EXPECT_EQ(b.heard, (std::vector<std::string>{"screen event 3000000001 from Button", "clicked"}));
}

TEST(Clickable, BoundCallsAreMadeInOrderAndOneThatReachesNothingIsToldOnce) {
  std::vector<std::string> errors;
  const int sink = eng::AddLogSink([&](eng::LogLevel level, std::string_view line) {
    if (level >= eng::LogLevel::Error) errors.emplace_back(line);
  });
  Button b;
  eng::Object& screen = b.scene.CreateObject("Screen");
  for (const char* name : {"first", "second"}) {
    auto& r = screen.Add<Recorder>();
    r.heard = &b.heard;
    r.name = name;
  }
  auto& bound = b.object.Add<ClickBoundEvent>();
  // Three cases: a method that no component on the screen has, one that both recorders have, and a
  // call with no target. The first and last are faulty, so two taps must give two errors and not
  // four.
  bound.Calls() = {{eng::Ref<eng::Object>(screen), "Shout", 0, ""},
                   {eng::Ref<eng::Object>(screen), "Say", 0, "hello"},
                   {{}, "Say", 0, "nobody"}};
  b.loop.Frame(1 / 60.0);
  b.Tap();
  b.Tap();
  eng::RemoveLogSink(sink);
  EXPECT_EQ(b.heard, (std::vector<std::string>{"first says hello", "second says hello", "clicked",
                                               "first says hello", "second says hello", "clicked"}))
      << "each component of the target that has the method hears it";
  ASSERT_EQ(errors.size(), 2u) << "each faulty call once, the others still made";
  EXPECT_NE(errors[0].find("\"Shout\""), std::string::npos);
}

TEST(YieldChannel, AnEarlyResultWaitsForThePromiseAndASecondIsRefused) {
  std::vector<std::string> errors;
  const int sink = eng::AddLogSink([&](eng::LogLevel level, std::string_view line) {
    if (level >= eng::LogLevel::Error) errors.emplace_back(line);
  });
  YieldChannel channel;
  // Nobody waits yet, so the channel keeps the result and the next Promise is done at once. That
  // uses it up: a further Promise gets Over, and a further Yield is refused with an error.
  channel.Yield(YieldResult(5));
  auto first = channel.Promise();
  ASSERT_TRUE(first.Done());
  EXPECT_EQ(first.Result(), YieldResult(5));
  EXPECT_EQ(channel.Promise().Result(), YieldResult::Over) << "spent";
  channel.Yield(YieldResult(6));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("[YieldChannel] Cannot yield twice."), std::string::npos);

  // Reset makes the channel usable again. From here each Yield answers a waiting promise, so 5 and
  // then 7 are both accepted; only a Yield with no fresh promise counts as a second one.
  channel.Reset();
  auto a = channel.Promise();
  channel.Yield(YieldResult(5));
  auto b = channel.Promise();
  channel.Yield(YieldResult(7));
  EXPECT_EQ(a.Result(), YieldResult(5));
  EXPECT_EQ(b.Result(), YieldResult(7));

  // Without an answer from Reset, a flow waiting on this promise would hang for good.
  auto pending = channel.Promise();
  channel.Reset();  // the popup closed before it answered
  ASSERT_TRUE(pending.Done()) << "the flow that waits goes on";
  EXPECT_EQ(pending.Result(), YieldResult::Over);
  eng::RemoveLogSink(sink);
}

}  // namespace
}  // namespace zintra::test
