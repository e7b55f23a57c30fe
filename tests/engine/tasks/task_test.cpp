/*
 * Drives coroutine tasks from outside and checks what the waiting coroutine sees. A waiter blocks
 * on a TaskSource's task or on the frame clock; the test then sets a result, destroys the source,
 * runs frames or ends the loop. Flags and journals captured by reference record how far the
 * coroutine got.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task_source.h"
#include "engine/tasks/when.h"
#include "log_capture.h"

namespace eng {
namespace {

// Puts a second coroutine between source and waiter, so a result has to pass through two suspended
// coroutines: 21 goes in and 42 reaches the journal.
Task<int> Twice(Task<int> input) {
  co_return 2 * co_await input;
}

TEST(Task, StartsAtOnceAndResumesWaitersSynchronously) {
  TaskSource<int> source;
  std::vector<std::string> journal;
  auto waiter = [&](Task<int> t) -> Task<> {
    journal.push_back("waiting");
    int v = co_await Twice(t);
    journal.push_back("got " + std::to_string(v));
  };
  auto task = waiter(source.GetTask());
  EXPECT_EQ(journal, std::vector<std::string>{"waiting"});
  EXPECT_TRUE(source.TrySetResult(21));
  EXPECT_EQ(journal.back(), "got 42") << "completion resumes the waiter before TrySetResult returns";
  EXPECT_FALSE(source.TrySetResult(5)) << "the first result wins";
  EXPECT_TRUE(task.Done());
}

TEST(Task, AWaitWhoseSourceIsDestroyedEndsCancelled) {
  bool cancelled = false;
  auto waiter = [&](Task<> t) -> Task<> {
    try {
      co_await t;
    } catch (const CancelledError&) {
      cancelled = true;
    }
  };
  Task<> task;
  {
    TaskSource<> source;
    task = waiter(source.GetTask());
    EXPECT_FALSE(task.Done());
  }
  // Leaving the block destroyed the source, which resumed the waiter with CancelledError. The task
  // is declared outside the block so that it can still be asked.
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(task.Done());
}

TEST(Task, AnUnobservedFailureIsLoggedOnce) {
  test::LogCapture log;
  {
    auto fails = []() -> Task<> {
      throw std::runtime_error("lost save");
      // Not reached, but its presence makes the lambda a coroutine, so the exception is kept in
      // the task instead of leaving the call.
      co_return;
    };
    auto t = fails();
  }
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_THAT(log.lines[0], ::testing::HasSubstr("lost save"));
}

TEST(Task, WaitsOnTheFrameClockAndOutlivesItsScene) {
  Loop loop;
  Scene& scene = loop.CreateScene("Title");
  auto& object = scene.CreateObject("Flow");
  Ref<Object> ref(object);
  int stage = 0;
  auto flow = [&](Ref<Object> owner) -> Task<> {
    co_await Delay(0.5);
    stage = 1;
    loop.UnloadScene(owner->GetScene() ? *owner->GetScene() : scene);
    co_await NextFrame();
    stage = owner ? -1 : 2;  // the flow goes on after its scene is gone
  };
  auto task = flow(ref);
  // 29 frames make about 0.483 s, just short of the delay. The next three pass 0.5 s and leave
  // room for the NextFrame wait.
  for (int i = 0; i < 29; ++i) loop.Frame(1.0 / 60);
  EXPECT_EQ(stage, 0);
  for (int i = 0; i < 3; ++i) loop.Frame(1.0 / 60);
  EXPECT_EQ(stage, 2);
  EXPECT_TRUE(task.Done());
}

TEST(Task, WhenAnyAndWhenAll) {
  TaskSource<> a, b;
  auto any = WhenAny({a.GetTask(), b.GetTask()});
  auto all = WhenAll({a.GetTask(), b.GetTask()});
  b.TrySetResult();
  EXPECT_TRUE(any.Done());
  // The result is the position in the list: b was given second, hence 1.
  EXPECT_EQ(any.Result(), 1u);
  EXPECT_FALSE(all.Done());
  a.TrySetResult();
  EXPECT_TRUE(all.Done());
}

TEST(Task, TheLoopEndingCancelsOpenWaits) {
  bool cancelled = false;
  // A capturing lambda coroutine must outlive its frame: keep it named.
  auto waitLong = [&]() -> Task<> {
    try {
      co_await Delay(100);
    } catch (const CancelledError&) {
      cancelled = true;
    }
  };
  Task<> task;
  {
    Loop loop;
    task = waitLong();
  }
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(task.Done());
}

}  // namespace
}  // namespace eng
