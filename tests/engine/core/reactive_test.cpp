/*
 * Checks the observable value: a subscriber is called at once with the current value and then on
 * changes, until its scope or its owner ends.
 */
#include <gmock/gmock.h>

#include "engine/core/reactive.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

using ::testing::ElementsAre;

TEST(Reactive, SubscribersHearTheCurrentValueThenOnlyRealChanges) {
  Reactive<int> count(3);
  std::vector<int> heard;
  {
    Scope subscription = count.Subscribe([&](const int& v) { heard.push_back(v); });
    // Equal to the current value, so nobody is told.
    count.Set(3);
    count = 4;
    count.Set(4);
    count.Set(5);
  }
  count.Set(6);
  EXPECT_THAT(heard, ElementsAre(3, 4, 5)) << "nothing after the scope ended";
  EXPECT_EQ(count.Value(), 6);
}

TEST(Reactive, AnOwnedSubscriptionEndsWithItsOwner) {
  Loop loop;
  Scene& scene = loop.CreateScene("Test");
  Object& owner = scene.CreateObject("Owner");
  Reactive<bool> hidden;
  ReadOnlyReactive<bool>& view = hidden;  // what observers are handed
  std::vector<bool> heard;
  view.Subscribe(owner, [&](const bool& v) { heard.push_back(v); });
  hidden.Set(true);
  owner.Destroy();
  // The subscription ends as the destroyed owner goes in this frame, so the next change is not
  // heard.
  loop.Frame(1.0 / 60);
  hidden.Set(false);
  EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST(Reactive, AnObserverMayEndItsOwnSubscriptionWhileHearing) {
  Reactive<int> value;
  std::optional<Scope> subscription;
  int calls = 0;
  // The first call comes from inside Subscribe, before the scope is assigned, so the observer
  // waits for 1 before it resets it.
  subscription = value.Subscribe([&](const int& v) {
    ++calls;
    if (v == 1) subscription.reset();
  });
  value.Set(1);
  value.Set(2);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace eng
