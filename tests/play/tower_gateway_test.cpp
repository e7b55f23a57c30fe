// The tower under a full-screen activity: an object carrying a TowerExitScope hides the tower and its
// world camera while it is shown; when it goes, the gateway enters the tower with the enter reserved
// for the occasion and puts the camera on the floor that enter names.
#include <cstdlib>

#include "app/game_app.h"
#include "app/tower/tower_screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "features/world_objects/tower_layout_calculator.h"
#include "lib/container/scene_context.h"
#include "modules/game_base/mission_key.h"
#include "modules/game_services/transactor.h"
#include "modules/tower_shell/tower_dimmed_layer.h"
#include "modules/tower_shell/tower_exit_scope.h"
#include "play.h"

namespace zintra::play {
namespace {

eng::Scene* FindTowerScene(GameApp& app) {
  for (auto& scene : app.GetLoop().Scenes())
    if (scene->Name() == "Tower") return scene.get();
  return nullptr;
}

TEST(TowerGateway, AnActivityHidesTheTowerAndItsLeavingEntersItWithTheReservedEnter) {
  Game game;
  // Her first mission under way: no first story takes the tower over meanwhile.
  ASSERT_TRUE(game.Driver().App().Project().Resolve<Transactor>()->ExecuteMissionStart(
      MissionKey::First(CatType::Normal)));
  game.Do("wait 1");
  game.Do("tap 270 700");
  auto& app = game.Driver().App();
  eng::Scene* towerScene = nullptr;
  ASSERT_TRUE(game.StepUntil(6, [&] {
    for (auto& scene : app.GetLoop().Scenes())
      if (scene->Name() == "Tower") towerScene = scene.get();
    return towerScene != nullptr;
  }));
  game.Do("wait 2.5");  // the camera walk
  auto* root = towerScene->Find("TowerScene");
  auto& container = towerScene->Find("SceneContext")->GetRequired<wirra::SceneContext>().GetContainer();
  auto& camera = app.WorldCamera();
  const auto mask = camera.cullingMask;
  ASSERT_NE(mask, 0u);

  auto activity = eng::Object::Create("Activity");
  container.Inject(activity->Add<TowerExitScope>());
  towerScene->Attach(activity);
  EXPECT_FALSE(root->ActiveSelf()) << "the tower is hidden under the activity";
  EXPECT_EQ(camera.cullingMask, 0u) << "and its world camera draws nothing";

  // The way back names the Normal cat's floor (the interior shop's enter), lower than the top box.
  container.Resolve<TowerEnterHolder>()->Reserve(TowerEnterType::InteriorShop, 0);
  camera.position.y = 500;
  activity->Destroy();
  game.Do("wait 0.1");
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_EQ(camera.cullingMask, mask);
  EXPECT_FLOAT_EQ(camera.position.y, TowerLayoutCalculator::CalculateBoxWorldY(0));
  EXPECT_FALSE(container.Resolve<TowerGateway>()->IsEntering());
  EXPECT_EQ(game.Do("stats").Get("locks").Size(), 0u);
  // Until the shop is built, its enter says that nothing is in stock yet.
  EXPECT_NE(game.Do("texts").Dump().find("Nothing new yet"), std::string::npos);

  // A player who has done all the tower has for now is told so once the way back is clear.
  auto again = eng::Object::Create("Activity");
  container.Inject(again->Add<TowerExitScope>());
  towerScene->Attach(again);
  container.Resolve<TowerEnterHolder>()->Reserve(TowerEnterType::WaitForUpdate, 0);
  again->Destroy();
  game.Do("wait 0.2");
  EXPECT_EQ(game.Do("texts").Dump().find("That's all for now"), std::string::npos) << "not before 0.4 s";
  game.Do("wait 0.6");
  const auto texts = game.Do("texts").Dump();
  EXPECT_NE(texts.find("That's all for now"), std::string::npos) << texts;
  EXPECT_EQ(game.Do("stats").Dump().find("\"InputLock\""), std::string::npos) << "the notice let go of input";
  game.Do("tap 270 574");  // its OK
  game.Do("wait 0.5");
  EXPECT_EQ(game.Do("texts").Dump().find("That's all for now"), std::string::npos);
  EXPECT_EQ(game.Do("wait 0.1").Get("errors").Size(), 0u);
}

// Set twice and unset once, the dark layer stays; the second unset fades it out and hides it.
TEST(TowerGateway, TheDimmedLayerLastsWhileAnyHolderHoldsIt) {
  Game game;
  game.Do("wait 1");
  game.Do("tap 270 700");
  auto& app = game.Driver().App();
  std::shared_ptr<TowerDimmedLayer> dimmed;
  ASSERT_TRUE(game.StepUntil(
      6, [&] { return FindTowerScene(app) && (dimmed = app.ResolveInScenes<TowerDimmedLayer>()); }));
  game.Do("wait 2.5");
  auto* layer = FindTowerScene(app)->Find("TowerScene/DimmedAnchor/DimmedLayer");
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(layer->ActiveSelf());
  dimmed->Set();
  dimmed->Set();
  game.Do("wait 0.7");
  EXPECT_NEAR(layer->GetRequired<eng::SpriteRenderer>().GetColor().a, TowerDimmedLayer::kDark, 1e-3);
  if (const char* dir = std::getenv("ZINTRA_SHOT_DIR"))
    game.Do("shot " + std::string(dir) + "/tower_dimmed.png");
  dimmed->Unset();
  game.Do("wait 0.7");
  EXPECT_TRUE(layer->ActiveSelf());
  dimmed->Unset();
  game.Do("wait 0.7");
  EXPECT_FALSE(layer->ActiveSelf());
}

}  // namespace
}  // namespace zintra::play
