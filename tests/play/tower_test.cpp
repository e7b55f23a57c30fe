// The tower as a player reaches it: the title's tap, then one floor box a cat, each cat in its box,
// and a tower that scrolls and springs back inside its limits.
#include <cstdlib>

#include "app/game_app.h"
#include "app/owned_cats.h"
#include "app/tower/tower_screen.h"
#include "engine/device/random.h"
#include "features/world_objects/tower_layout_calculator.h"
#include "modules/game_services/transactor.h"
#include "play.h"
#include "screen_reading.h"

namespace zintra::play {

namespace {

// Moves in `count` cats (the player's first cat among them), in the order the book lists them.
void MoveIn(Game& game, int count) {
  auto& project = game.Driver().App().Project();
  auto transactor = project.Resolve<Transactor>();
  const CatMask owned = project.Resolve<OwnedCats>()->Mask();
  int have = owned.Count();
  for (CatType cat : CatTypeUtils::Ordered) {
    if (have >= count) break;
    if (owned[cat]) continue;
    ASSERT_TRUE(transactor->ExecuteDebugAddCat(cat));
    ++have;
  }
}

TowerScreen* FindTower(Game& game) {
  for (auto& scene : game.Driver().App().GetLoop().Scenes())
    if (scene->Name() == "Tower")
      for (auto& root : scene->Roots())
        if (auto* tower = root->Get<TowerScreen>()) return tower;
  return nullptr;
}

TowerScreen& EnterTower(Game& game) {
  game.Do("wait 1.5");
  game.Do("tap 270 700");
  TowerScreen* tower = nullptr;
  EXPECT_TRUE(game.StepUntil(5, [&] { return (tower = FindTower(game)) != nullptr; }));
  if (!tower) throw std::runtime_error("no tower");
  return *tower;
}

}  // namespace

TEST(Tower, TheTitlesTapOpensATowerOfOneBoxACatUnderTheRoof) {
  for (int cats : {1, 5, 26}) {
    Game game;
    MoveIn(game, cats);
    auto& tower = EnterTower(game);
    ASSERT_EQ(static_cast<int>(tower.Boxes().size()), cats);
    for (const auto& box : tower.Boxes()) {
      EXPECT_TRUE(box.box) << CatTypeUtils::ToResourceKeyString(box.cat);
      EXPECT_TRUE(box.figure) << CatTypeUtils::ToResourceKeyString(box.cat) << " has no cat on an anchor";
    }
    // A new tower shows its roof first; the move-in box waits while a regular cat is still to come.
    const int floors = cats + (cats < 26 ? 1 : 0);
    EXPECT_FLOAT_EQ(tower.RoofWorldY(), TowerLayoutCalculator::CalculateRoofWorldY(floors));
    // A new player has no play button yet; a second cat brings it, naming the next level.
    const auto texts = game.Do("texts").Dump();
    EXPECT_EQ(texts.find("Bottom/NonogramPlayButton") != std::string::npos, cats > 1) << texts;
    Shoot(game, "tower_" + std::to_string(cats) + "_top");
    auto& camera = game.Driver().App().WorldCamera();
    const float top = camera.position.y;
    // Flung down the tower, the camera comes to rest at the lobby, not past it.
    for (int i = 0; i < 12 && cats > 1; ++i) {
      game.Do("down 270 850");
      game.Do("move 270 800");
      game.Do("move 270 500");
      game.Do("move 270 150");
      game.Do("up");
    }
    game.Do("wait 4");
    const auto limits = MainCameraCalculator::Build(camera.halfHeight, tower.RoofWorldY());
    EXPECT_GE(camera.position.y, limits.MinY - 0.15f);
    EXPECT_LE(camera.position.y, std::max(top, limits.MaxY) + 0.15f);
    if (cats > 1) EXPECT_LT(camera.position.y, top - 5);
    Shoot(game, "tower_" + std::to_string(cats) + "_bottom");
  }
}

TEST(Tower, ADragThatEndsPastTheLimitSpringsBackAndATouchStopsAFling) {
  Game game;
  MoveIn(game, 5);
  auto& tower = EnterTower(game);
  auto& camera = game.Driver().App().WorldCamera();
  const auto limits = MainCameraCalculator::Build(camera.halfHeight, tower.RoofWorldY());
  game.Do("wait 4");                // the camera walks down to the top floor as the tower opens
  camera.position.y = limits.MaxY;  // the drag starts at the roof's limit
  // Dragged far over the roof, then let go: the camera is pulled back under MaxY.
  game.Do("down 270 250");
  for (int y = 270; y <= 760; y += 30) game.Do("move 270 " + std::to_string(y));
  EXPECT_GT(camera.position.y, limits.MaxY);
  game.Do("up");
  game.Do("wait 4");
  // The constant deceleration against the gentle spring leaves it within 2/15 unit of the limit.
  EXPECT_LE(camera.position.y, limits.MaxY + 0.15f);
  // A fling, then a finger down: the camera holds still.
  game.Do("down 270 150");
  for (int y = 200; y <= 800; y += 100) game.Do("move 270 " + std::to_string(y));
  game.Do("up");
  game.Do("down 270 500");
  game.Do("wait 0.1");
  const float held = camera.position.y;
  game.Do("wait 0.5");
  EXPECT_NEAR(camera.position.y, held, 0.01f);
  game.Do("up");
}

}  // namespace zintra::play
