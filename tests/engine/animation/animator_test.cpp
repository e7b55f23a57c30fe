/*
 * Drives an animator frame by frame and checks what it writes to transforms and fields, which
 * events it emits and which state it is in. The fixture puts two clips in the shared library and
 * builds a controller over them; each test adds its own animator to the cat, whose curves reach
 * the child by its name. Events travel through the notifier into a list of heard names. The tests
 * rely on the loop's fixed step of a sixtieth of a second.
 */
#include <gmock/gmock.h>

#include "animation_fixture.h"
#include "engine/animation/animation_event_notifier.h"
#include "engine/animation/animator.h"
#include "log_capture.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;

// A number whose change hook is counted: what a renderer's colour rebuild stands for.
struct Dial final : Component {
  static void Describe(TypeBuilder<Dial>& t) {
    t.Base<Component>().Field<&Dial::value>("value").OnChange<&Dial::Changed>();
  }
  void Changed() { ++changes; }
  float value = 0;
  int changes = 0;
};
// Registration lets a curve find the component and its field by the names "Dial" and "value".
const RegisterType<Dial> dial;

struct AnimatorTest : AnimationFixture {
  Object& cat = scene.CreateObject("Cat");
  Object& body = scene.CreateObject("Body", &cat);
  AnimatorController controller;
  std::vector<std::string> heard;

  // Idle loops over one second with an event in its middle; Jump lasts half a second with an event
  // at its very start. The two clips move different properties, so what Jump leaves behind is not
  // overwritten by Idle.
  AnimatorTest() {
    AnimationClip idle;
    idle.address = "cat/idle";
    idle.length = 1;
    idle.loop = true;
    idle.curves.push_back(Linear("Body", "Transform", "scale.y", {{0, 1}, {0.5f, 2}, {1, 1}}));
    idle.events.push_back({0.5f, "Emit", {0, "Half", nullptr}});
    AnimationClip jump;
    jump.address = "cat/jump";
    jump.length = 0.5f;
    jump.curves.push_back(Linear("", "Transform", "position.x", {{0, 0}, {0.5f, 3}}));
    jump.curves.push_back(Linear("Body", "Transform", "rotation.z", {{0, 0}, {0.5f, 90}}));
    jump.events.push_back({0, "Emit", {0, "Hop", nullptr}});
    library->Add(std::move(idle));
    library->Add(std::move(jump));
    controller.address = "cat";
    controller.defaultState = "Idle";
    // The last field names the state to go to when the clip ends: Jump returns to Idle, while Idle
    // names none.
    controller.states = {{"Idle", "cat/idle", 1, ""}, {"Jump", "cat/jump", 1, "Idle"}};
    controller.transitions = {{"any", "Jump", "Jump"}};
    cat.Add<AnimationEventNotifier>()
        .OnEvent.Connect([this](AnimationEventNotifier&, const std::string& name) { heard.push_back(name); })
        .Dismiss();
  }
};

TEST_F(AnimatorTest, PlaysTheDefaultStateAndItsEventsLapAfterLap) {
  auto& animator = cat.Add<Animator>();
  animator.SetController(&controller);
  Run(0.25);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_NEAR(body.GetTransform().LocalScale().y, 1.5f, 0.05f);
  // At 2.25 seconds the event has been passed at 0.5 and 1.5, hence two. Normalized time keeps
  // counting laps and does not wrap to 0.25.
  Run(2);
  EXPECT_THAT(heard, ElementsAre("Half", "Half"));
  EXPECT_NEAR(animator.NormalizedTime(), 2.25f, 0.02f);
}

TEST_F(AnimatorTest, TriggerMovesAlongATransitionAndAnEndedClipGoesOn) {
  auto& animator = cat.Add<Animator>();
  animator.SetController(&controller);
  Run(0.1);
  animator.SetTrigger("Jump");
  Run(0.25);
  EXPECT_EQ(animator.CurrentState(), "Jump");
  EXPECT_NEAR(cat.GetTransform().LocalPosition().x, 1.5f, 0.1f);
  // Jump has run 0.55 of its 0.5 seconds, so Idle is back but has not yet reached its own event at
  // 0.5.
  Run(0.3);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_EQ(cat.GetTransform().LocalPosition().x, 3) << "the jump's last frame holds";
  EXPECT_NEAR(body.GetTransform().LocalEulerZ(), 90, 0.01f);
  EXPECT_THAT(heard, ElementsAre("Hop"));
  EXPECT_THROW(animator.Play("Fly"), std::invalid_argument);
  Task<> idle = animator.UntilState("Idle");
  EXPECT_TRUE(idle.Done()) << "it holds already";
  Task<> leaving = animator.WhileState("Idle");
  // The trigger is acted on when a frame runs, so the wait is still pending right after this call.
  animator.SetTrigger("Jump");
  EXPECT_FALSE(leaving.Done());
  Run(2.0 / 60);
  EXPECT_TRUE(leaving.Done());
}

TEST_F(AnimatorTest, InactiveItForgetsItsStateAndZeroAdvanceAppliesTheFrame) {
  auto& animator = cat.Add<Animator>();
  animator.SetController(&controller);
  // The start is a fraction of the clip: 0.5 of half a second is 0.25 seconds, where x is 1.5.
  // Taken as seconds it would be the clip's end, with x at 3.
  animator.Play("Jump", 0.5f);
  animator.Advance(0);
  EXPECT_NEAR(cat.GetTransform().LocalPosition().x, 1.5f, 1e-4f);
  EXPECT_TRUE(heard.empty()) << "starting halfway passes over the event at 0";
  // Deactivating clears the state name, and the default state is entered again only once frames
  // run.
  cat.SetActive(false);
  cat.SetActive(true);
  EXPECT_EQ(animator.CurrentState(), "");
  Run(0.1);
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, NotifierAwaitsItsOwnEventName) {
  auto& notifier = *cat.Get<AnimationEventNotifier>();
  Task<> half = notifier.WaitUntilEvent("Half");
  notifier.Emit("Hop");
  EXPECT_FALSE(half.Done());
  notifier.Emit("Half");
  EXPECT_TRUE(half.Done() && !half.Failed());
  // This wait is still pending when its object is destroyed, and it must end as failed rather than
  // hang.
  Task<> never = notifier.WaitUntilEvent("Never");
  cat.Destroy();
  loop.Frame(1.0 / 60);
  EXPECT_TRUE(never.Failed()) << "cancelled with its notifier";
}

TEST_F(AnimatorTest, ClipPartsThatDoNotResolveAreLeftOut) {
  LogCapture log;
  AnimationClip odd;
  odd.address = "cat/odd";
  odd.length = 1;
  // The cat has no child named "Tail", so this curve has no target; the curve on "Body" in the
  // same clip must still play.
  odd.curves.push_back(Linear("Tail", "Transform", "position.y", {{0, 0}, {1, 1}}));
  odd.curves.push_back(Linear("Body", "Transform", "position.y", {{0, 0}, {1, 1}}));
  odd.events.push_back({0.5f, "NoSuchMethod", {}});
  library->Add(std::move(odd));
  controller.states.push_back({"Odd", "cat/odd", 1, ""});
  auto& animator = cat.Add<Animator>();
  animator.SetController(&controller);
  animator.Play("Odd");
  Run(1);
  EXPECT_EQ(body.GetTransform().LocalPosition().y, 1);
  EXPECT_EQ(log.lines.size(), 1u) << "the event nobody has is an error; the missing path only a warning";
}

TEST_F(AnimatorTest, AValueThatHoldsIsNotWrittenAgainEachFrame) {
  AnimationClip hold;
  hold.address = "cat/hold";
  hold.length = 1;
  // Flat at 1 until 0.5 seconds, then rising to 2. The field starts at 0, so the first frame has
  // to write once.
  hold.curves.push_back(Linear("Body", "Dial", "value", {{0, 1}, {0.5f, 1}, {1, 2}}));
  library->Add(std::move(hold));
  controller.states = {{"Idle", "cat/hold", 1, ""}};
  auto& value = body.Add<Dial>();
  auto& animator = cat.Add<Animator>();
  animator.SetController(&controller);
  Run(0.4);
  EXPECT_EQ(value.value, 1);
  EXPECT_EQ(value.changes, 1) << "written once, then held";
  // This brings the clip to 0.8 seconds; the value moves during about 18 of these 24 frames, well
  // over the bound of 5.
  Run(0.4);
  EXPECT_GT(value.changes, 5) << "and written again as it moves";
}

TEST_F(AnimatorTest, AMissingAnimatorIsToldOnce) {
  LogCapture log;
  auto& animator = cat.Add<Animator>();
  *static_cast<std::string*>(TypeOf<Animator>().FindField("controller")->address(&animator)) = "cat/none";
  // Thirty frames run with an address that names no controller, and the error must not be logged
  // on each of them.
  Run(0.5);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(animator.CurrentState(), "");
}

}  // namespace
}  // namespace eng::test
