#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "log_capture.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/framework/back_key_receiver.h"

namespace zintra {
namespace {

// A receiver that records its asks and answers as told.
struct Probe final : IBackKeyReceiver {
  Probe(std::vector<std::string>& log, std::string name, bool consume)
      : log(log), name(std::move(name)), consume(consume) {}
  bool InvokeFromKeyInput() override {
    log.push_back(name);
    if (onInvoke) onInvoke();
    return consume;
  }
  void InvokeFromIntention() override { log.push_back(name + "?"); }
  std::vector<std::string>& log;
  std::string name;
  bool consume;
  std::function<void()> onInvoke;
};

struct BackKey : ::testing::Test {
  BackKeyLock lock;
  BackKeyDispatcher dispatcher{lock};
  std::vector<std::string> log;
  void TearDown() override { GlobalBackKeyBlock::Blocked = false; }
};

// A press walks the stack from the top until one receiver uses it; the quit prompt's place at the
// bottom stays below receivers pushed later.
TEST_F(BackKey, APressIsOfferedFromTheTopUntilOneUsesIt) {
  Probe quit(log, "quit", true), activity(log, "activity", false), popup(log, "popup", true);
  dispatcher.Push(activity);
  dispatcher.AddLast(quit);
  dispatcher.Push(popup);
  dispatcher.Tick(true);
  EXPECT_EQ(log, (std::vector<std::string>{"popup"}));
  dispatcher.Remove(popup);
  log.clear();
  dispatcher.Tick(true);
  EXPECT_EQ(log, (std::vector<std::string>{"activity", "quit"}));
  log.clear();
  dispatcher.Tick(false);
  EXPECT_TRUE(log.empty()) << "no press, no ask";
}

// The lock (any holder) and the transition's block drop presses; they are not replayed later.
TEST_F(BackKey, LockedOrBlockedPressesAreDroppedNotKept) {
  Probe top(log, "top", true);
  dispatcher.Push(top);
  {
    auto held = lock.Lock();
    auto second = lock.Lock();
    held.Release();
    dispatcher.Tick(true);
  }
  GlobalBackKeyBlock::Blocked = true;
  dispatcher.Tick(true);
  GlobalBackKeyBlock::Blocked = false;
  EXPECT_TRUE(log.empty());
  dispatcher.Tick(false);
  EXPECT_TRUE(log.empty());
  lock.Unset();  // below zero counts as held
  EXPECT_TRUE(dispatcher.CheckBlocked());
  lock.Set();
}

// Receivers that come or go while a press is dispatched do not change who is asked for it; a nested
// dispatch is refused with an error and does nothing.
TEST_F(BackKey, APressGoesOverASnapshotAndRefusesNesting) {
  eng::test::LogCapture errors;
  Probe bottom(log, "bottom", true), top(log, "top", false), late(log, "late", true);
  dispatcher.Push(bottom);
  dispatcher.Push(top);
  top.onInvoke = [&] {
    dispatcher.Push(late);
    dispatcher.Invoke();
  };
  dispatcher.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"top", "bottom"}));
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("Already invoking back key."), std::string::npos);
  log.clear();
  top.onInvoke = nullptr;
  dispatcher.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"late"})) << "the buffer was cleared after the nested attempt";
}

// A receiver on a screen: in the stack while enabled and connected, back on top when enabled again,
// deaf to presses until its first frame, and a destroyed one is never followed.
TEST_F(BackKey, ReceiversFollowTheirComponentsLife) {
  eng::Loop loop;
  auto& scene = loop.CreateScene("Test");
  struct Answer final : IBackKeyDelegate {
    std::vector<std::string>& log;
    std::string name;
    Answer(std::vector<std::string>& l, std::string n) : log(l), name(std::move(n)) {}
    bool Invoke() override {
      log.push_back(name);
      return true;
    }
  };
  auto shared = std::shared_ptr<BackKeyDispatcher>(std::shared_ptr<void>(), &dispatcher);
  auto& a = scene.CreateObject("A").Add<BackKeyReceiver>();
  auto& b = scene.CreateObject("B").Add<BackKeyReceiver>();
  a.Connect(shared, std::make_shared<Answer>(log, "a"));
  b.Connect(shared, std::make_shared<Answer>(log, "b"));
  dispatcher.Invoke();
  EXPECT_TRUE(log.empty()) << "neither has run its first frame";
  loop.Frame(1.0 / 60);
  a.GetObject().SetActive(false);
  a.GetObject().SetActive(true);
  dispatcher.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"a"})) << "enabled again, it is on top";
  a.GetObject().Destroy();
  loop.Frame(1.0 / 60);
  log.clear();
  dispatcher.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
  EXPECT_EQ(dispatcher.Count(), 1u);
  b.Disconnect();
  eng::test::LogCapture errors;
  b.InvokeFromIntention();
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("[BackKeyReceiver] Not connected to dispatcher."), std::string::npos);
}

}  // namespace
}  // namespace zintra
