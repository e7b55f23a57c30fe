#include <gmock/gmock.h>

#include <optional>

#include "engine/core/signal.h"

namespace eng {
namespace {

using ::testing::ElementsAre;

// A listener that ends its own subscription, or subscribes others, while it runs must still be
// able to use what it captured: nothing of it is destroyed or moved until the dispatch is over.
TEST(Signal, ListenersMayComeAndGoWhileItDispatches) {
  Signal<int> signal;
  std::vector<std::string> heard;
  std::optional<Scope> self;
  std::vector<Scope> added;
  std::string name = "self";
  self = signal.Connect([&, name](int v) {
    self.reset();
    heard.push_back(name + std::to_string(v));  // its captures outlive the ending
    for (int i = 0; i < 8; ++i)
      added.push_back(
          signal.Connect([&heard, i](int w) { heard.push_back("new" + std::to_string(i * 10 + w)); }));
  });
  Scope other = signal.Connect([&](int v) { heard.push_back("other" + std::to_string(v)); });
  signal.Emit(1);
  EXPECT_THAT(heard, ElementsAre("self1", "other1")) << "the ones who joined hear the next dispatch";
  heard.clear();
  added[0].Release();
  signal.Emit(2);
  EXPECT_EQ(heard.size(), 8u);
  EXPECT_EQ(heard.front(), "other2");
}

}  // namespace
}  // namespace eng
