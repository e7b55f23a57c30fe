// The tower's cut-scenes: a dialog canvas over the HUD and under the popups, with the dim layer and
// the dialog root; the scenario player with the tower's camera and cat players, the dialog panels,
// and the first cat's first story.
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/sprite_image.h"
#include "features/tower_scenario/first_story.h"
#include "features/tower_scenario/tower_scenario_players.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/framework/popup_stack.h"
#include "modules/scenario/cat_fixed_anchors.h"
#include "modules/scenario/dialog/dialog_singleton.h"
#include "modules/scenario/scenario_player.h"
#include "modules/scenario/scenario_texts.h"

namespace zintra {

namespace {

// Over the tower's HUD, under the popups.
constexpr int kDialogSortingOrder = 25;
constexpr eng::Color kDim{0.357f, 0.275f, 0.212f, 0.55f};  // ink

void Stretch(eng::Object& o) {
  if (auto* rect = o.Get<eng::RectTransform>()) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
  }
}

template <typename T>
std::shared_ptr<T> SceneOwned(T& object) {
  return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

void InstallScenarios(wirra::Container& c) {
  eng::Scene* scene = c.Resolve<PopupStack>()->Root().GetScene();
  if (!scene) throw std::logic_error("the tower's popups stand in no scene");
  auto& canvas = scene->CreateObject("DialogCanvas", nullptr, true);
  canvas.SetLayer(eng::Canvas::kUiLayer);
  canvas.Add<eng::Canvas>().sortingOrder = kDialogSortingOrder;
  canvas.Add<eng::GraphicRaycaster>();
  auto& dim = scene->CreateObject("DimmedLayer", &canvas, true);
  Stretch(dim);
  dim.Add<eng::SpriteImage>().SetColor(kDim);
  dim.SetActive(false);
  auto& root = scene->CreateObject("DialogRoot", &canvas, true);
  Stretch(root);
  c.Bind(SceneOwned(root), "DialogRoot");
  c.Bind(SceneOwned(dim), "DimmedLayer");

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
