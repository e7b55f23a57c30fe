#include <gtest/gtest.h>

#include "engine/core/scope.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task_source.h"

namespace eng {
namespace {

// A component whose routine holds a lock (a counter) while it waits.
class Holder : public Component {
 public:
  int* locks = nullptr;
  int ticks = 0;
  TaskSource<>* never = nullptr;
  Routine Hold() {
    ++*locks;
    Scope unlock([this] { --*locks; });
    while (true) {
      co_await NextFrame();
      ++ticks;
    }
  }
  Routine WaitForever() {
    ++*locks;
    Scope unlock([this] { --*locks; });
    co_await never->GetTask();
  }
  Routine DisableSelf() {
    ++*locks;
    Scope unlock([this] { --*locks; });
    SetEnabled(false);  // stops this very routine: it ends at its next wait
    co_await NextFrame();
    ticks = -1;
  }
  // A member coroutine keeps the component's memory alive after it is destroyed.
  Task<bool> SeesItselfDestroyed() {
    co_await NextFrame();
    co_await NextFrame();
    co_return IsDestroyed();
  }
};

struct RoutineFixture : ::testing::Test {
  Loop loop;
  Scene& scene = loop.CreateScene("Test");
  int locks = 0;
  Holder& holder = [this]() -> Holder& {
    auto& h = scene.CreateObject("H").Add<Holder>();
    h.locks = &locks;
    return h;
  }();
};

TEST_F(RoutineFixture, DisablingDestroysTheRoutineAndReleasesItsScopes) {
  holder.Run(holder.Hold());
  loop.Frame(1.0 / 60);
  loop.Frame(1.0 / 60);
  EXPECT_EQ(locks, 1);
  EXPECT_EQ(holder.ticks, 2);
  holder.SetEnabled(false);
  EXPECT_EQ(locks, 0);
  loop.Frame(1.0 / 60);
  EXPECT_EQ(holder.ticks, 2);
}

TEST_F(RoutineFixture, ARoutineAwaitingATaskIsUnlinkedWhenStopped) {
  TaskSource<> never;
  holder.never = &never;
  holder.Run(holder.WaitForever());
  holder.GetObject().Destroy();
  loop.Frame(1.0 / 60);
  EXPECT_EQ(locks, 0);
  never.TrySetResult();  // must not resume a destroyed frame
}

TEST_F(RoutineFixture, ARoutineThatDisablesItsOwnComponentEndsAtItsNextWait) {
  holder.Run(holder.DisableSelf());
  EXPECT_EQ(locks, 0);
  loop.Frame(1.0 / 60);
  EXPECT_EQ(holder.ticks, 0);
}

TEST_F(RoutineFixture, AMemberTaskKeepsItsObjectAlive) {
  auto task = holder.SeesItselfDestroyed();
  holder.GetObject().Destroy();
  loop.Frame(1.0 / 60);
  loop.Frame(1.0 / 60);
  ASSERT_TRUE(task.Done());
  EXPECT_TRUE(task.Result());
}

}  // namespace
}  // namespace eng
