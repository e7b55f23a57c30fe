// The tower's cut-scenes: a dialog canvas over the HUD and under the popups, with the dim layer and
// the dialog root; the scenario player with the tower's camera and cat players, the dialog panels,
// and the first cat's first story.
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "features/tower_scenario/first_story.h"
#include "features/tower_scenario/tower_scenario_players.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "lib/container/scene_bindings.h"
#include "modules/framework/popup_stack.h"
#include "modules/scenario/cat_fixed_anchors.h"
#include "modules/scenario/dialog/dialog_singleton.h"
#include "modules/scenario/scenario_player.h"
#include "modules/scenario/scenario_texts.h"

namespace zintra {

namespace {

constexpr const char* kDialogCanvas = "tower/dialog_canvas";

void InstallScenarios(wirra::Container& c) {
  eng::Scene* scene = c.Resolve<PopupStack>()->Root().GetScene();
  if (!scene) throw std::logic_error("the tower's popups stand in no scene");
  // The dialog layer binds its dim and its root into the scene's container.
  auto templates = c.Resolve<eng::Templates>();
  if (!templates->Has(kDialogCanvas)) {
    eng::LogWarning("no cut-scenes in the tower: the template {} is not packaged", kDialogCanvas);
    return;
  }
  auto& canvas = c.InstantiateTemplate(*templates, kDialogCanvas, *scene);
  wirra::WirraBindingCollection::TryBind(canvas, c);

  c.BindInterfacesAndSelfTo<scenario::ScenarioTexts>();
  c.BindInterfacesTo<CameraScenarioCommandPlayer>();
  c.BindInterfacesTo<CatActorScenarioCommandPlayer>();
  c.Bind<scenario::ScenarioPlayer>();
  c.Bind<scenario::DialogSingleton>();
  c.BindInterfacesTo<FirstStoryStarter>();
}

const wirra::RegisterInstaller installer{"tower", "scenario player", &InstallScenarios};

// The stories' fixed spots, read once for the run; a damaged table leaves every story a random spot.
const wirra::RegisterInstaller fixedSpots{
    "project", "cat story spots", [](wirra::Container& c) {
      std::shared_ptr<eng::Templates> templates;
      if (!c.TryResolve(templates) || !templates ||
          !templates->Has(scenario::CatFixedScenarioAnchorsAsset::kAddress))
        return;
      try {
        auto tree = templates->Build(scenario::CatFixedScenarioAnchorsAsset::kAddress);
        if (auto* asset = tree->Get<scenario::CatFixedScenarioAnchorsAsset>())
          c.Bind(std::make_shared<scenario::CatFixedScenarioAnchorCollection>(asset->Build()));
      } catch (const std::invalid_argument& e) {
        eng::LogError("[CatScenario] {}", e.what());
      }
    }};

}  // namespace

}  // namespace zintra
