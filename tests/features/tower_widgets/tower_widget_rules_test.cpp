#include <gtest/gtest.h>

#include "features/tower_widgets/tower_widget_rules.h"

namespace zintra {
namespace {

TEST(TowerWidgetRules, ANewPlayerEarnsEachButtonByItsOwnRule) {
  const TowerWidgetFacts newbie{.catCount = 1};
  struct Case {
    const char* what;
    TowerWidgetFacts facts;
    TowerWidgetVisibility shown;
  };
  auto with = [&](auto change) {
    TowerWidgetFacts f = newbie;
    change(f);
    return f;
  };
  const Case cases[] = {
      {"a new player", newbie, {}},
      {"the first mission started",
       with([](auto& f) { f.mainMissionInProgress = true; }),
       {.playButton = true}},
      {"gold first", with([](auto& f) { f.gold = 5; }), {.interiorShop = true}},
      {"the tutorial mission done",
       with([](auto& f) { f.tutorialMissionCompleted = true; }),
       {.levelWidget = true, .interiorShop = true, .album = true, .playButton = true}},
      {"an interior for the first cat",
       with([](auto& f) { f.normalCatHasInterior = true; }),
       {.levelWidget = true, .interiorShop = true}},
      {"a second cat",
       with([](auto& f) { f.catCount = 2; }),
       {.levelWidget = true, .interiorShop = true, .album = true, .playButton = true}},
      {"level 12 played to",
       with([](auto& f) { f.normalPlayIndex = 12; }),
       {.gallery = true, .playButton = true}},
      {"level 12 not yet", with([](auto& f) { f.normalPlayIndex = 11; }), {.playButton = true}},
      {"level 12 completed on a replay",
       with([](auto& f) { f.normalLevel11Completed = true; }),
       {.gallery = true}},
      {"hard level 8", with([](auto& f) { f.hardPlayIndex = 8; }), {.gallery = true}},
  };
  for (const auto& c : cases) {
    const auto v = TowerWidgetRules::Evaluate(c.facts);
    EXPECT_EQ(v.levelWidget, c.shown.levelWidget) << c.what;
    EXPECT_EQ(v.interiorShop, c.shown.interiorShop) << c.what;
    EXPECT_EQ(v.album, c.shown.album) << c.what;
    EXPECT_EQ(v.gallery, c.shown.gallery) << c.what;
    EXPECT_EQ(v.playButton, c.shown.playButton) << c.what;
  }
}

}  // namespace
}  // namespace zintra
