/*
 * Checks two rules of the tower screen: which of five widgets a set of player facts reveals, and
 * which mission kind the shop flags. The first test runs a table through Evaluate, each row
 * changing at most one fact of a new player, so a failure points at one rule. The second keeps one
 * UserData and changes it step by step, so its expectations depend on the order of the statements.
 */
#include <gtest/gtest.h>

#include "features/tower_widgets/tower_widget_rules.h"
#include "modules/game_data/mission_tables.h"
#include "modules/game_models/user_data.h"

namespace zintra {
namespace {

TEST(TowerWidgetRules, ANewPlayerEarnsEachButtonByItsOwnRule) {
  // One cat is the base state; the row for a second cat raises this to 2, and the other rows leave
  // it alone.
  const TowerWidgetFacts newbie{.catCount = 1};
  struct Case {
    const char* what;
    TowerWidgetFacts facts;
    TowerWidgetVisibility shown;
  };
  // Changes a copy, so no fact leaks from one row into the next.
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
  // All five flags are compared, so a row also fails when a widget it leaves out shows up. Play
  // index 12 must open the gallery while 11 must not, which pins the boundary from both sides.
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

namespace zintra {
namespace {

// The shop's flag is of the mission that still needs furniture, a side mission before a main one.
TEST(TowerWidgetRules, TheShopFlagsTheMissionThatStillNeedsFurnitureSideBeforeMain) {
  InteriorIndexMask cushion, rugAndBowl;
  cushion.Set(InteriorIndex(0));
  rugAndBowl.Set(InteriorIndex(1));
  rugAndBowl.Set(InteriorIndex(2));
  // Mission 0 asks for interior 0, mission 1 for interiors 1 and 2.
  const MissionTable missions({{CatType::Normal, 0, cushion}, {CatType::Normal, 1, rugAndBowl}});
  UserData data;
  data.CatRepo = CatRepo::CreateNewbie({});
  EXPECT_EQ(TowerWidgetRules::MissionFlagOf(data, missions), TowerMissionFlag::None) << "no mission begun";
  data.MainMissionProgress.SetInProgress(MissionKey::First(CatType::Normal));
  EXPECT_EQ(TowerWidgetRules::MissionFlagOf(data, missions), TowerMissionFlag::Main);
  // The main mission stays in progress here; the flag goes out because the cat now owns interior
  // 0, the one piece mission 0 asks for.
  data.CatRepo.TryGet(CatType::Normal)->Interiors.Add(InteriorIndex(0));
  EXPECT_EQ(TowerWidgetRules::MissionFlagOf(data, missions), TowerMissionFlag::None)
      << "the cushion is there";
  // Interiors 1 and 2 are still not owned, so mission 1 has furniture left to flag.
  data.SideMissionProgress.SetInProgress(MissionKey(CatType::Normal, 1));
  data.MainMissionProgress.SetInProgress(MissionKey::First(CatType::Normal));
  EXPECT_EQ(TowerWidgetRules::MissionFlagOf(data, missions), TowerMissionFlag::Side);
}

}  // namespace
}  // namespace zintra
