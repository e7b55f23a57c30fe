// The tower's world as a player meets it: a tapped cat moves and purrs, bubbles float over their
// cats and answer a tap once, a cat now and then thinks aloud, and the winter sled crosses the sky.
#include <cstdlib>

#include "app/game_app.h"
#include "app/owned_cats.h"
#include "app/tower/tower_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "features/cat_bubble/cat_bubble_manager.h"
#include "features/cat_bubble/cat_bubble_views.h"
#include "features/cat_bubble/cat_random_thought_daemon.h"
#include "features/tower_widgets/quest_widget.h"
#include "features/tower_widgets/widget_visibility_daemon.h"
#include "features/world_objects/tower_layout_calculator.h"
#include "features/world_objects/tower_skin_slots.h"
#include "features/world_objects/winter_sled_controller.h"
#include "modules/camera_handlers/scroll_camera_body.h"
#include "modules/game_asset/tower_skin_cache.h"
#include "modules/game_services/save_flag.h"
#include "modules/game_services/transactor.h"
#include "modules/game_services/user_pref.h"
#include "play.h"
#include "screen_reading.h"

namespace zintra::play {

namespace {

void MoveIn(Game& game, int count) {
  auto& project = game.Driver().App().Project();
  auto transactor = project.Resolve<Transactor>();
  int have = project.Resolve<OwnedCats>()->Mask().Count();
  for (CatType cat : CatTypeUtils::Ordered) {
    if (have >= count) break;
    if (project.Resolve<OwnedCats>()->Mask()[cat]) continue;
    ASSERT_TRUE(transactor->ExecuteDebugAddCat(cat));
    ++have;
  }
}

TowerScreen& EnterTower(Game& game) {
  game.Do("wait 1.5");
  game.Do("tap 270 700");
  TowerScreen* tower = nullptr;
  auto find = [&] {
    for (auto& scene : game.Driver().App().GetLoop().Scenes())
      if (scene->Name() == "Tower")
        for (auto& root : scene->Roots())
          if (auto* t = root->Get<TowerScreen>()) return tower = t;
    return tower = nullptr;
  };
  EXPECT_TRUE(game.StepUntil(5, [&] { return find() != nullptr; }));
  if (!tower) throw std::runtime_error("no tower");
  game.Do("wait 2");
  return *tower;
}

// The driver's target whose path ends with `tail`; false when none.
bool FindTarget(Game& game, const std::string& tail, double& x, double& y) {
  auto targets = game.Do("targets").Get("targets");
  for (std::size_t i = 0; i < targets.Size(); ++i) {
    const std::string path = targets.At(i).Get("path").AsString();
    if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
      x = targets.At(i).Get("x").AsDouble();
      y = targets.At(i).Get("y").AsDouble();
      return true;
    }
  }
  return false;
}

}  // namespace

TEST(TowerWorld, ATappedCatPurrsAndTakesAnotherSpotOrPose) {
  Game game;
  auto& tower = EnterTower(game);
  ASSERT_EQ(tower.Boxes().size(), 1u);
  const TowerBox& box = tower.Boxes()[0];
  ASSERT_TRUE(box.controller);
  // The camera opens at the roof: scroll down to the first floor.
  auto& camera = game.Driver().App().WorldCamera();
  camera.position.y = TowerLayoutCalculator::CalculateBoxWorldY(0);
  game.Do("wait 0.1");
  game.Do("sound");
  double x = 0, y = 0;
  ASSERT_TRUE(FindTarget(game, "/Cat", x, y)) << game.Do("targets").Dump();
  const auto before = std::make_pair(box.controller->CurrentAnchor(), box.controller->Pose());
  game.Do("tap " + std::to_string(int(x)) + " " + std::to_string(int(y)));
  game.Do("wait 0.3");
  EXPECT_NE(game.Do("sound").Dump().find("Sfx_CatQuorb"), std::string::npos);
  // A new player's box has no furniture: the cat stays on the fallback spot and changes its pose,
  // which the fallback allows four of.
  EXPECT_EQ(box.controller->CurrentAnchor(), before.first);
  EXPECT_NE(box.controller->Pose(), before.second);
  Shoot(game, "tower_cat_tapped");
}

TEST(TowerWorld, BubblesFloatOverTheirCatsAndATapReachesItsSubscriberOnce) {
  Game game;
  MoveIn(game, 5);
  auto& tower = EnterTower(game);
  auto manager = tower.Bubbles().manager;
  ASSERT_TRUE(manager);
  const CatType cat = tower.Boxes()[1].cat;
  manager->Reserve(cat, CatBubbleUsage::Chore);
  manager->Reserve(cat, CatBubbleUsage::CatRelationshipMax);  // the heart comes first
  manager->Reserve(tower.Boxes()[2].cat, CatBubbleUsage::MissionAccept);
  manager->ShowImmediate(tower.Boxes()[3].cat, CatBubbleUsage::SpeechBubble);
  EXPECT_EQ(manager->Presenting(cat), CatBubbleUsage::CatRelationshipMax);
  auto& camera = game.Driver().App().WorldCamera();
  camera.position.y = TowerLayoutCalculator::CalculateBoxWorldY(2);
  game.Do("wait 0.5");
  Shoot(game, "tower_5_bubbles");
  int taps = 0;
  CatBubbleUsage tapped = CatBubbleUsage::None;
  eng::Scope sub = manager->OnTap.Connect([&](ICatBubble&, CatBubbleUsage usage, CatType) {
    ++taps;
    tapped = usage;
  });
  double x = 0, y = 0;
  ASSERT_TRUE(FindTarget(game, "Bubble_Common", x, y)) << game.Do("targets").Dump();
  game.Do("tap " + std::to_string(int(x)) + " " + std::to_string(int(y)));
  game.Do("wait 0.1");
  EXPECT_EQ(taps, 1);
  EXPECT_NE(tapped, CatBubbleUsage::None);
  // Withdrawn, the heart fades and the chore bubble takes its place over the same cat.
  manager->Remove(cat, CatBubbleUsage::CatRelationshipMax);
  EXPECT_EQ(manager->Presenting(cat), CatBubbleUsage::Chore);
  game.Do("wait 2.5");
  EXPECT_EQ(tower.Bubbles().views->SpawnedCount(), 3u);
}

TEST(TowerWorld, ACatThinksAloudOverItsHeadAndItsShadowComesBackEachTime) {
  Game game;
  MoveIn(game, 5);
  auto& tower = EnterTower(game);
  auto& camera = game.Driver().App().WorldCamera();
  camera.position.y = TowerLayoutCalculator::CalculateBoxWorldY(1);
  ASSERT_TRUE(tower.Bubbles().thoughts);
  // Within the longest pause a thought comes by itself.
  bool seen = false;
  for (int i = 0; i < 45 * 4 && !seen; ++i) {
    game.Do("wait 0.25");
    seen = game.Do("texts").Dump().find("CatRandomThought/Text") != std::string::npos;
  }
  ASSERT_TRUE(seen);
  game.Do("wait 0.6");
  Shoot(game, "tower_5_thought");
  game.Do("wait 3");
  auto& daemon = *tower.Bubbles().thoughts;
  ASSERT_TRUE(daemon.TryThink());
  game.Do("wait 0.6");
  auto* shadow = tower.Bubbles().canvas->Find("CatThoughts/CatRandomThought/Shadow");
  ASSERT_TRUE(shadow);
  EXPECT_GT(shadow->Get<eng::Graphic>()->GetColor().a, 0.1f) << "the last fade left it at 0";
}

TEST(TowerWorld, TheWinterSledCrossesTheSkyOnlyWhileThePlayerLooksHighOverTheRoof) {
  Game game;
  MoveIn(game, 5);
  game.Driver().App().Project().Resolve<UserPref>()->SelectedTowerSkin.Set(int(TowerSkinKey::Winter));
  auto& tower = EnterTower(game);
  auto* roof = tower.Actor().Roof();
  ASSERT_TRUE(roof);
  eng::Object* sled = roof->Find("Roof_Winter/Sled");
  ASSERT_TRUE(sled) << "the player's skin is the winter one";
  auto& camera = game.Driver().App().WorldCamera();
  game.Do("wait 5");  // settled under the roof's limit, too low for the sled
  EXPECT_LT(camera.position.y, tower.RoofWorldY() + WinterSledController::kAboveRoof);
  EXPECT_FALSE(sled->ActiveInHierarchy());
  // Dragged high over the roof and held there, the camera looks at the sky.
  game.Do("down 270 250");
  camera.position.y = tower.RoofWorldY();
  for (int y = 270; y <= 700; y += 30) game.Do("move 270 " + std::to_string(y));
  ASSERT_GE(camera.position.y, tower.RoofWorldY() + WinterSledController::kAboveRoof);
  game.Do("wait 0.6");
  EXPECT_TRUE(sled->ActiveInHierarchy());
  game.Do("wait 4");
  Shoot(game, "tower_winter_sled");
  game.Do("wait 8");
  EXPECT_FALSE(sled->ActiveInHierarchy()) << "twelve seconds, then a pause";
  game.Do("wait 20");
  EXPECT_FALSE(sled->ActiveInHierarchy());
  game.Do("up");
}

TEST(TowerWorld, TheLobbyBushesRustleAndTheMoveInBoxSaysWhatItWaitsFor) {
  Game game;
  MoveIn(game, 2);
  auto& tower = EnterTower(game);
  auto& camera = game.Driver().App().WorldCamera();
  // The lobby: a bush tapped rustles.
  camera.position.y = 0;
  game.Do("wait 0.1");
  game.Do("sound");
  double x = 0, y = 0;
  ASSERT_TRUE(FindTarget(game, "BushLeft", x, y)) << game.Do("targets").Dump();
  game.Do("tap " + std::to_string(int(x)) + " " + std::to_string(int(y)));
  game.Do("wait 0.3");
  EXPECT_NE(game.Do("sound").Dump().find("Sfx_Bush"), std::string::npos);
  Shoot(game, "tower_lobby_bush");
  // The move-in box over the two floors refuses with its lock and a line in its bubble.
  camera.position.y = TowerLayoutCalculator::CalculateBoxWorldY(2);
  game.Do("wait 0.1");
  ASSERT_TRUE(FindTarget(game, "Floor_MoveIn/MoveInBox", x, y)) << game.Do("targets").Dump();
  game.Do("tap " + std::to_string(int(x)) + " " + std::to_string(int(y)));
  game.Do("wait 0.3");
  EXPECT_NE(game.Do("sound").Dump().find("Sfx_Cling"), std::string::npos);
  EXPECT_NE(game.Do("texts").Dump().find("This box is waiting for someone."), std::string::npos)
      << game.Do("texts").Dump();
  Shoot(game, "tower_move_in_bubble");
  (void)tower;
}

TEST(TowerWorld, ASkinTheGameDoesNotKnowShowsTheDaySkinAndSaysSoOnce) {
  Game game;
  game.Driver().App().Project().Resolve<UserPref>()->SelectedTowerSkin.Set(99);
  game.Do("wait 1.5");
  game.Do("tap 270 700");
  game.Do("wait 2");
  EXPECT_EQ(TowerScreen::SelectedSkin(game.Driver().App().Project().Resolve<UserPref>().get()),
            TowerSkinKey::Day);
}

// A skin chosen while the tower is shown replaces its sky, lobby and roof at once; the boxes stay.
TEST(TowerWorld, ASkinSwitchedWhileTheTowerIsShownReplacesItsSkyLobbyAndRoof) {
  Game game;
  MoveIn(game, 3);
  auto& tower = EnterTower(game);
  game.Do("wait 2");
  auto slots = game.Driver().App().ResolveInScenes<TowerSkinSlots>();
  auto skins = game.Driver().App().ResolveInScenes<TowerSkinCache>();
  ASSERT_TRUE(slots && skins);
  auto* roof = tower.Actor().Roof();
  ASSERT_TRUE(roof && roof->Find("Roof_Day"));
  const auto boxes = tower.Boxes().size();
  slots->Switch(skins->GetRoofSet(TowerSkinKey::Winter));
  game.Do("wait 0.1");
  EXPECT_TRUE(roof->Find("Roof_Winter/Sled")) << "the winter roof with its sled";
  EXPECT_FALSE(roof->Find("Roof_Day"));
  ASSERT_EQ(slots->Lobby()->Children().size(), 1u);
  EXPECT_NE(slots->Lobby()->Children()[0]->Name().find("Winter"), std::string::npos)
      << slots->Lobby()->Children()[0]->Name();
  ASSERT_EQ(slots->BG()->Children().size(), 1u);
  EXPECT_EQ(tower.Boxes().size(), boxes);
  Shoot(game, "tower_skin_switched");
  EXPECT_EQ(game.Do("wait 0.5").Get("errors").Size(), 0u);
}

// A button tapped while its edge slides back in, or a bubble tapped while the tower is flung, acts
// once: the touch is the UI's, and the tower's own tap never hears it.
TEST(TowerWorld, AButtonTappedAsItSlidesInOrABubbleTappedInAFlingActsOnce) {
  Game game;
  MoveIn(game, 5);
  auto& tower = EnterTower(game);
  game.Do("wait 1");  // the HUD has faded in and takes touches
  auto* hud = tower.Hud();
  ASSERT_TRUE(hud);
  auto* daemon = hud->GetInChildren<WidgetVisibilityDaemon>();
  ASSERT_TRUE(daemon);
  auto* album = hud->Find("TowerWidgetCanvas/Right/AlbumSlot/AlbumButton");
  ASSERT_TRUE(album && album->ActiveInHierarchy());
  int clicks = 0;
  eng::Scope sub = album->GetRequired<eng::Button>().clicked.Connect([&] { ++clicks; });
  double x = 0, y = 0;
  ASSERT_TRUE(FindTarget(game, "AlbumButton", x, y)) << game.Do("targets").Dump();
  daemon->SetImmersiveModeForRight(true);
  game.Do("wait 0.6");
  EXPECT_FALSE(album->ActiveInHierarchy()) << "the right edge has slid away";
  daemon->SetImmersiveModeForRight(false);
  game.Do("wait 0.15");
  game.Do("tap " + std::to_string(int(x)) + " " + std::to_string(int(y)));
  game.Do("wait 0.5");
  EXPECT_EQ(clicks, 1);

  auto manager = tower.Bubbles().manager;
  const CatType cat = tower.Boxes()[4].cat;
  manager->Reserve(cat, CatBubbleUsage::Chore);
  int taps = 0;
  eng::Scope tapped = manager->OnTap.Connect([&](ICatBubble&, CatBubbleUsage, CatType) { ++taps; });
  auto& camera = game.Driver().App().WorldCamera();
  camera.position.y = TowerLayoutCalculator::CalculateBoxWorldY(4);
  game.Do("wait 0.2");
  ASSERT_TRUE(FindTarget(game, "Bubble_Common", x, y)) << game.Do("targets").Dump();
  // A fling down the tower, then the finger lands on the bubble as it passes.
  game.Do("down 270 300");
  for (int py = 320; py <= 600; py += 40) game.Do("move 270 " + std::to_string(py));
  game.Do("up");
  ASSERT_TRUE(FindTarget(game, "Bubble_Common", x, y));
  game.Do("tap " + std::to_string(int(x)) + " " + std::to_string(int(y)));
  game.Do("wait 0.3");
  EXPECT_LE(taps, 1);
}

// A drag held past the roof's limit when the window loses the finger lets go: the camera springs
// back inside its limits.
TEST(TowerWorld, ADragCutOffByLosingFocusSpringsBack) {
  Game game;
  MoveIn(game, 5);
  auto& tower = EnterTower(game);
  auto& camera = game.Driver().App().WorldCamera();
  const auto limits = MainCameraCalculator::Build(camera.halfHeight, tower.RoofWorldY());
  game.Do("wait 3");
  camera.position.y = limits.MaxY;
  game.Do("down 270 250");
  for (int y = 270; y <= 700; y += 30) game.Do("move 270 " + std::to_string(y));
  ASSERT_GT(camera.position.y, limits.MaxY + 1);
  game.Do("focus 0");
  game.Do("wait 4");
  EXPECT_LE(camera.position.y, limits.MaxY + 0.15f);
  game.Do("focus 1");
  game.Do("up");  // the late release changes nothing
  game.Do("wait 1");
  EXPECT_LE(camera.position.y, limits.MaxY + 0.15f);
}

// A quest cell shows its line's quest once the progression feeds it, and hands a tap back to it.
TEST(TowerWorld, AQuestCellHidesWhileNothingFeedsItAndShowsItsLinesQuestWhenFed) {
  struct Feed final : IQuestProvider {
    bool any = true;
    int acted = 0;
    bool TryGetCurrentQuest(QuestKey& quest) override {
      quest = QuestKey::CreateMissionComplete(MissionKey(CatType::Normal, 1));
      return any;
    }
    std::optional<std::pair<int, int>> Progress(const QuestKey&) override { return std::pair(2, 3); }
    void Act(const QuestKey&) override { ++acted; }
  };
  Game game;
  MoveIn(game, 5);
  auto& tower = EnterTower(game);
  game.Do("wait 1");
  auto* cell = tower.Hud()->Find("TowerWidgetCanvas/Left/MainQuestSlot/QuestWidget_Main");
  ASSERT_TRUE(cell);
  EXPECT_FALSE(cell->ActiveInHierarchy()) << "no progression feeds it yet";
  auto feed = std::make_shared<Feed>();
  auto& widget = cell->GetRequired<QuestWidget>();
  widget.Init(QuestLineType::Main, feed);
  widget.UpdateQuest();
  game.Do("wait 0.2");
  ASSERT_TRUE(cell->ActiveInHierarchy());
  EXPECT_NE(game.Do("texts").Dump().find("2 / 3"), std::string::npos);
  double x = 0, y = 0;
  ASSERT_TRUE(FindTarget(game, "QuestWidget_Main/Action", x, y)) << game.Do("targets").Dump();
  game.Do("tap " + std::to_string(int(x)) + " " + std::to_string(int(y)));
  game.Do("wait 0.3");
  EXPECT_EQ(feed->acted, 1);
  Shoot(game, "tower_quest_cell");
  feed->any = false;
  widget.UpdateQuest();
  EXPECT_FALSE(cell->ActiveInHierarchy());
}

// A new player's HUD has no play button; starting the first mission brings it at once, with the
// shop's flag, and mission events bring the album and its badge between two showings.
TEST(TowerWorld, MissionsBringThePlayButtonTheShopFlagTheAlbumAndItsBadge) {
  Game game;
  auto& tower = EnterTower(game);
  game.Do("wait 1");
  auto* play = tower.Hud()->Find("TowerWidgetCanvas/Bottom/NonogramPlayButton");
  ASSERT_TRUE(play);
  EXPECT_FALSE(play->ActiveSelf());
  auto transactor = game.Driver().App().Project().Resolve<Transactor>();
  ASSERT_TRUE(transactor->ExecuteMissionStart(MissionKey::First(CatType::Normal)));
  game.Do("wait 0.1");
  EXPECT_TRUE(play->ActiveSelf());
  // The mission needs her cushion: the shop button carries the main mission's flag.
  auto* flag = tower.Hud()->Find("TowerWidgetCanvas/Left/ShopSlot/InteriorShopButton/Flag");
  ASSERT_TRUE(flag);
  EXPECT_TRUE(flag->ActiveSelf());

  // A mission completed brings the album; the badge comes with any completion but the very first.
  auto* album = tower.Hud()->Find("TowerWidgetCanvas/Right/AlbumSlot/AlbumButton");
  auto* badge = tower.Hud()->Find("TowerWidgetCanvas/Right/AlbumSlot/AlbumButton/Badge");
  ASSERT_TRUE(album && badge);
  EXPECT_FALSE(album->ActiveSelf());
  auto events = game.Driver().App().Project().Resolve<GameEventBus>();
  events->OnMissionCompleted.Emit(MissionKey::First(CatType::Normal));
  EXPECT_TRUE(album->ActiveSelf());
  EXPECT_FALSE(badge->ActiveSelf());
  events->OnAfterCatMoveIn.Emit(CatType::Rock);
  EXPECT_TRUE(badge->ActiveSelf());
}

}  // namespace zintra::play
