/*
 * Checks single tweens from creation to death: values, loops, delays, callbacks, awaiting,
 * killing, time bases and allocation. A test makes a tween through Tweens, steps the loop in whole
 * frames and reads the component back. Tweens live in reused slots, and a Tween is only a handle
 * that goes stale once its tween has completed or been killed, unless auto-kill is off. Runs that
 * must reach an end often go some frames beyond it, so that rounding of the frame time can't leave
 * the tween just short.
 */
#include <gmock/gmock.h>

#include "alloc/allocation_counter.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/task_source.h"
#include "engine/tween/tween_system.h"
#include "log_capture.h"
#include "tween_fixture.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;

TEST_F(TweenFixture, MovesAndLandsExactlyOnItsEndValueEvenWhenInactive) {
  object.SetActive(false);
  transform.SetLocalPosition({0.1f, 0, 5});
  Tween t = Tweens::MoveLocal(transform, {0.7f, 2.3f, 5}, 0.5f).SetEase(EaseType::Linear);
  Run(0.25);
  EXPECT_NEAR(transform.LocalPosition().x, 0.4f, 1e-5f);
  Run(0.5);
  // Compared exactly: start plus difference in floats can miss the end by a bit, so the last step
  // has to give the end value itself.
  EXPECT_EQ(transform.LocalPosition(), glm::vec3(0.7f, 2.3f, 5)) << "exactly the end value";
  EXPECT_FALSE(t.IsActive()) << "a completed tween is killed";
}

TEST_F(TweenFixture, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    float atOneAndAHalf, atEnd;
  };
  // At 1.5 s each is halfway through its second loop: Restart is at 5 again, Yoyo is at 5 on its
  // way back, and Incremental has added a whole loop, 10 + 5 = 15.
  for (auto c :
       {Case{LoopType::Restart, 5, 10}, Case{LoopType::Yoyo, 5, 0}, Case{LoopType::Incremental, 15, 20}}) {
    transform.SetLocalScale(glm::vec3(1));
    // The cases end at 10, 0 and 20, and a tween starts from where the transform is, so each must
    // begin from 0.
    transform.SetLocalPosition({0, 0, 0});
    Tweens::MoveLocalX(transform, 10, 1).SetEase(EaseType::Linear).SetLoops(2, c.type);
    Run(1.5);
    EXPECT_NEAR(transform.LocalPosition().x, c.atOneAndAHalf, 1e-3f) << static_cast<int>(c.type);
    Run(1);
    EXPECT_EQ(transform.LocalPosition().x, c.atEnd) << static_cast<int>(c.type);
    EXPECT_EQ(Tweens::RunningCount(), 0u);
  }
}

TEST_F(TweenFixture, DelayCallbacksAndAwaitedCompletionInOrder) {
  std::vector<std::string> journal;
  Tween t = Tweens::ScaleX(transform, 2, 0.5f)
                .SetDelay(0.5f)
                .OnStart([&] { journal.push_back("start"); })
                .OnStepComplete([&] { journal.push_back("step"); })
                .OnComplete([&] { journal.push_back("complete"); })
                .OnKill([&] { journal.push_back("kill"); });
  // The lambda is kept in a variable because its coroutine reads the captures through the lambda
  // object; a temporary would be gone by the time the coroutine resumes.
  auto waiter = [&]() -> Task<> {
    co_await t.AwaitCompletion();
    journal.push_back("awaited");
  };
  Task<> waiting = waiter();
  Run(0.45);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(transform.LocalScale().x, 1) << "nothing moves during the delay";
  // 0.55 s in all, just after the delay ends.
  Run(0.1);
  EXPECT_THAT(journal, ElementsAre("start"));
  Run(0.5);
  // The awaiter resumes after the complete callback but before the kill callback.
  EXPECT_THAT(journal, ElementsAre("start", "step", "complete", "awaited", "kill"));
  EXPECT_TRUE(waiting.Done() && !waiting.Failed());
}

TEST_F(TweenFixture, DiesQuietlyWithItsTarget) {
  LogCapture log;
  int callbacks = 0;
  Tween t = Tweens::Scale(transform, 3, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  auto waiter = [&]() -> Task<> { co_await t.AwaitCompletion(); };
  Task<> waiting = waiter();
  Run(0.2);
  object.Destroy();
  Run(1);
  EXPECT_FALSE(t.IsActive());
  // Even OnKill stays silent here, though it does run when a tween completes.
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(waiting.Failed()) << "the awaiter ends cancelled";
  EXPECT_THROW(waiting.Result(), CancelledError);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(TweenFixture, KillsByTargetOrIdCompletingWhenAsked) {
  auto& other = scene.CreateObject("Other").GetTransform();
  int completed = 0;
  Tweens::MoveLocalX(transform, 4, 1).OnComplete([&] { ++completed; });
  Tweens::ScaleY(transform, 4, 1).SetId(7);
  Tweens::MoveLocalX(other, 4, 1);
  Run(0.5);
  EXPECT_TRUE(Tweens::IsTweening(transform));
  EXPECT_EQ(Tweens::KillId(7), 1);
  // Only one is left on this transform, as the scale tween was killed by its id just before. The
  // true completes it first, which sets the end value and runs OnComplete.
  EXPECT_EQ(Tweens::Kill(transform, true), 1);
  EXPECT_EQ(transform.LocalPosition().x, 4) << "completed first";
  EXPECT_EQ(completed, 1);
  EXPECT_LT(transform.LocalScale().y, 4) << "killed where it was";
  EXPECT_FALSE(Tweens::IsTweening(transform));
  EXPECT_TRUE(Tweens::IsTweening(other));
}

TEST_F(TweenFixture, AStaleHandleNeverTouchesTheTweenThatReusedItsSlot) {
  Tween old = Tweens::MoveLocalX(transform, 1, 1);
  old.Kill();
  // Read after the kill, when the old slot is free again; the new tween must fill that slot and
  // leave the count as it is.
  auto pooled = TweenSystem::Get().Pooled();
  Tween fresh = Tweens::MoveLocalY(transform, 1, 1);
  EXPECT_EQ(TweenSystem::Get().Pooled(), pooled) << "the slot was reused";
  // The slot now holds the new tween, so each of these calls must see that its handle is stale. A
  // SetLoops(3) that got through would show below as a duration of 3.
  old.Kill();
  old.Complete();
  old.SetLoops(3);
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_EQ(fresh.Duration(), 1);
}

TEST_F(TweenFixture, ScaledTimeStopsWithTheTimeScaleAndUnscaledGoesOn) {
  auto& other = scene.CreateObject("Other").GetTransform();
  Tweens::MoveLocalX(transform, 1, 1).SetEase(EaseType::Linear);
  Tweens::MoveLocalX(other, 1, 1).SetEase(EaseType::Linear).SetUpdate(TimeBase::Unscaled);
  loop.SetTimeScale(0);
  Run(0.5);
  EXPECT_EQ(transform.LocalPosition().x, 0);
  EXPECT_NEAR(other.LocalPosition().x, 0.5f, 1e-4f);
  // At double speed a quarter of a second moves the scaled tween by half of its one second.
  loop.SetTimeScale(2);
  Run(0.25);
  EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-4f);
}

TEST_F(TweenFixture, FromAndRelative) {
  transform.SetLocalPosition({1, 0, 0});
  // The given value becomes the start and the present one the end, so this runs from 5 back to 1.
  Tweens::MoveLocalX(transform, 5, 1).From();
  EXPECT_EQ(transform.LocalPosition().x, 5) << "a from-tween jumps to its start at once";
  Run(1);
  EXPECT_EQ(transform.LocalPosition().x, 1);
  // The value is now an offset from the present position: 1 + 2 = 3.
  Tweens::MoveLocalX(transform, 2, 1).SetRelative();
  Run(1);
  EXPECT_EQ(transform.LocalPosition().x, 3);
}

TEST_F(TweenFixture, PunchComesBackAndJumpLands) {
  transform.SetLocalScale({1, 1, 1});
  float widest = 1;
  // A punch ends where it began, so the end state can't show that anything moved; the peak is
  // gathered on each update instead.
  Tweens::PunchScale(transform, {0.2f, 0.2f, 0}, 0.6f, 7, 1).OnUpdate([&] {
    widest = std::max(widest, transform.LocalScale().x);
  });
  Run(0.6);
  EXPECT_GT(widest, 1.05f);
  EXPECT_EQ(transform.LocalScale(), glm::vec3(1));
  float highest = 0;
  Tweens::Jump(transform, {3, 0, 0}, 2, 1, 1).OnUpdate([&] {
    highest = std::max(highest, transform.Position().y);
  });
  Run(1);
  EXPECT_NEAR(highest, 2, 0.05f);
  EXPECT_EQ(transform.Position(), glm::vec3(3, 0, 0));
}

TEST_F(TweenFixture, FadesAndColoursAnyComponentWithAnAuthoredField) {
  auto& tint = object.Add<Tinted>();
  auto& group = object.Add<Grouped>();
  Tweens::Fade(tint, 0, 0.5f);
  Tweens::Fade(group, 0.25f, 0.5f);
  Run(0.5);
  EXPECT_EQ(tint.color, Color(1, 1, 1, 0));
  // Half a second is 30 frames with a write in each, so 20 leaves room for a few that don't count.
  EXPECT_GT(tint.changes, 20) << "each write runs the change hook";
  EXPECT_EQ(group.alpha, 0.25f);
  Tweens::ColorTo(tint, {1, 0, 0, 1}, 0.5f);
  Run(0.5);
  EXPECT_EQ(tint.color, Color(1, 0, 0, 1));
  // The field exists but holds a string, which can't be tweened; the Transform in the next check
  // has no colour or alpha to fade.
  EXPECT_THROW(Tweens::Field(group, "label", 1, 1), std::invalid_argument);
  EXPECT_THROW(Tweens::Fade(transform, 0, 1), std::invalid_argument);
  Tweens::SizeDeltaX(scene.CreateObject("Rect", nullptr, true).GetRequired<RectTransform>(), 50, 0.5f);
  Run(0.5);
}

TEST_F(TweenFixture, ACallbackThatThrowsIsLoggedAndTheRestGoOn) {
  LogCapture log;
  Tweens::MoveLocalX(transform, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
  auto& other = scene.CreateObject("Other").GetTransform();
  Tweens::MoveLocalX(other, 1, 0.2f);
  Run(0.2);
  // One line, so the throwing callback ran once and nothing else complained.
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(other.LocalPosition().x, 1);
}

TEST_F(TweenFixture, RestartRewindAndAutoKillOff) {
  // Without this the tween would be killed on completion, and the rewind and restart below would
  // act on a dead handle.
  Tween t = Tweens::MoveLocalX(transform, 1, 0.5f).SetEase(EaseType::Linear).SetAutoKill(false);
  Run(0.5);
  EXPECT_TRUE(t.IsComplete());
  t.Rewind();
  EXPECT_EQ(transform.LocalPosition().x, 0);
  Run(0.2);
  EXPECT_EQ(transform.LocalPosition().x, 0) << "rewound tweens wait";
  t.Restart();
  Run(0.25);
  EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-4f);
  // 0.1 s of 0.5 s is a fifth of the way. Goto also leaves the tween paused.
  t.Goto(0.1f);
  EXPECT_NEAR(transform.LocalPosition().x, 0.2f, 1e-4f);
  EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenFixture, RunningTweensAllocateNothingInSteadyFrames) {
  std::vector<Transform*> boxes;
  for (int i = 0; i < 200; ++i) boxes.push_back(&scene.CreateObject("B" + std::to_string(i)).GetTransform());
  for (auto* b : boxes) {
    // Endless loops here and 10 s fades below mean that no tween ends while allocations are
    // counted.
    Tweens::MoveLocal(*b, {1, 2, 3}, 10).SetLoops(-1, LoopType::Yoyo);
    Tweens::Fade(b->GetObject().Add<Tinted>(), 0, 10);
  }
  // The first frames may still allocate as things start up, so they run before the count is taken.
  Run(0.1);
  auto before = zintra::AllocationCount();
  Run(1);
  EXPECT_EQ(zintra::AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace eng::test
