/*
 * Checks counters, flags, switches and timers by the bool each call returns, which tells whether
 * that call changed the state seen from outside. Several calls build on the state left by the line
 * before, so their order matters.
 */
#include <gtest/gtest.h>

#include "lib/core/timers.h"
#include "lib/core/toggles.h"

namespace zintra {
namespace {

TEST(Toggles, ACounterReportsOnlyItsFirstAndLastHolderAndAnExtraUnsetReadsAsHeld) {
  ToggleCounter c;
  // The count runs 1, 2, 1, 0, and only the first and last steps report a change. A braced list
  // evaluates its items left to right, so the calls run in the written order.
  EXPECT_EQ((std::vector<bool>{c.Set(), c.Set(), c.Unset(), c.Unset()}),
            (std::vector<bool>{true, false, false, true}));
  EXPECT_TRUE(c.None());
  EXPECT_FALSE(c.Unset());
  EXPECT_TRUE(c.Any());  // unbalanced: -1 is held until a Set brings it back
  EXPECT_FALSE(c.Set());
  EXPECT_TRUE(c.None());
}

TEST(Toggles, AScopeHoldsASharedCounterUntilItEnds) {
  struct Counted : IToggleCounter {
    ToggleCounter c;
    void Set() override { c.Set(); }
    void Unset() override { c.Unset(); }
  } shared;
  {
    // HoldScope raises the counter now and lowers it when the scope object is destroyed.
    eng::Scope hold = HoldScope(shared);
    EXPECT_EQ(shared.c.Count(), 1);
  }
  EXPECT_EQ(shared.c.Count(), 0);
}

TEST(Toggles, ASuppressedFlagStaysOffAndTheReactiveOnePublishesEachChangeOnce) {
  ToggleFlag f;
  EXPECT_FALSE(f.Suppress());  // nothing to turn off
  // The raise reports no change but is remembered, so lifting the suppression turns the flag on.
  EXPECT_FALSE(f.Set());       // raised while suppressed
  EXPECT_FALSE(f.IsOn());
  EXPECT_TRUE(f.Unsuppress());
  EXPECT_TRUE(f.IsOn());

  ReactiveToggleFlag r;
  std::vector<bool> seen;
  eng::Scope sub = r.Prop().Subscribe([&](const bool& v) { seen.push_back(v); });
  EXPECT_TRUE(r.Set());
  EXPECT_FALSE(r.Set());
  EXPECT_FALSE(r.Unset());
  EXPECT_TRUE(r.Unset());
  // The leading false is the current value, delivered on subscribing. The nested Set and its Unset
  // publish nothing.
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST(Toggles, SwitchesAndHoldersReportOnlyRealChanges) {
  BinaryToggle b;
  EXPECT_TRUE(b.On());
  EXPECT_FALSE(b.Update(true));
  OneWayToggle once;
  EXPECT_TRUE(once.Set());
  EXPECT_FALSE(once.Set());
  IntHolder h;
  h.Set(5);
  // Fetch hands the value out and resets the holder to 0; Peek only looks.
  EXPECT_EQ(h.Fetch(), 5);
  EXPECT_EQ(h.Peek(), 0);
  ObjectCounter holders;
  int a = 0, c = 0;
  EXPECT_TRUE(holders.Set(&a));
  // The same holder counts once however often it is set, so a single Unset releases it.
  EXPECT_FALSE(holders.Set(&a));
  EXPECT_FALSE(holders.Set(&c));
  EXPECT_FALSE(holders.Unset(&a));
  EXPECT_TRUE(holders.Unset(&c));
  EXPECT_FALSE(holders.Unset(&c));
}

TEST(Timers, ATimerFiresOnceAndAPeriodicOneKeepsItsPhase) {
  Timer t(1);
  EXPECT_FALSE(t.Update(0.6f));
  // The elapsed 1.2 s has passed the 1 s mark. The next update returns false because the timer has
  // already fired.
  EXPECT_TRUE(t.Update(0.6f));
  EXPECT_FALSE(t.Update(0.6f));
  EXPECT_TRUE(Timer::CreateDone().IsDone());
  PeriodicTimer p(1);
  // 2.5 s spans two whole periods but reports one firing. The next mark is at 3 s, hence 0.5 left.
  EXPECT_TRUE(p.Update(2.5f));
  EXPECT_FLOAT_EQ(p.TimeLeft, 0.5f);
  EXPECT_FALSE(p.Update(0.25f));
  PeriodicTimer never(0);
  // A period of 0 turns the timer off instead of firing on each update.
  EXPECT_FALSE(never.Update(10));
}

}  // namespace
}  // namespace zintra
