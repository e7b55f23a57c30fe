#include "app/title/title_screen.h"

#include "app/owned_cats.h"
#include "engine/audio/sound.h"
#include "engine/input/gestures.h"
#include "engine/tasks/scheduler.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "features/world_objects/cat_clip_player.h"
#include "features/world_objects/tower_layout_calculator.h"
#include "lib/container/container.h"
#include "modules/framework/quit_prompt.h"
#include "modules/game_asset/tower_skin_cache.h"
#include "modules/tower_shell/scene_loader.h"

namespace zintra {

namespace {
constexpr std::string_view kTitleUi = "title/title_ui";
constexpr std::string_view kTitleMusic = "Bgm_TowerScene";
}  // namespace

void TitleScreen::Describe(eng::TypeBuilder<TitleScreen>& t) {
  t.Base<eng::Component>()
      .Inject<&TitleScreen::_container>("container")
      .Inject<&TitleScreen::_templates>("templates")
      .Inject<&TitleScreen::_sound>("sound")
      .Inject<&TitleScreen::_worldCamera>("worldCamera", "WorldCamera")
      .Inject<&TitleScreen::_skins>("skins")
      .Inject<&TitleScreen::_cats>("cats")
      .Inject<&TitleScreen::_clipPlayers>("clipPlayers")
      .Inject<&TitleScreen::_random>("random")

      .InjectOptional<&TitleScreen::_sceneLoader>("sceneLoader");
}

namespace {
const eng::RegisterType<TitleScreen> registered;
}

TitleScreen& TitleScreen::Show(wirra::Container& container, eng::Scene& scene) {
  // Injected before it joins the scene, so that it wakes with its services.
  auto root = eng::Object::Create("TitleScene");
  auto& title = root->Add<TitleScreen>();
  container.Inject(title);
  auto& templates = *title._templates;
  // The tower's tune is the title's, and the default music from then on.
  title._sound->PlayMusic(kTitleMusic);
  const auto& roofSet = title._skins->GetRoofSet(TowerSkinKey::Day);

  // The roof sits above the player's top floor: one floor a cat, and the lobby.
  const float roofY = TowerLayoutCalculator::CalculateRoofWorldY(title._cats->Mask().Count() + 1);
  eng::Camera& camera = *title._worldCamera;
  TitleUtils::ResetCameraProperties(camera, roofY);
  scene.Attach(root);

  // The world: the skin's background follows the view; the roof stands on the roof line.
  auto bg = eng::Object::Create("BgAnchor");
  bg->GetTransform().SetLocalPosition({camera.position.x, camera.position.y, 0});
  scene.Attach(bg);
  container.InstantiateTemplate(templates, roofSet.bgPrefab, *bg);
  auto roof = eng::Object::Create("RoofAnchor");
  roof->GetTransform().SetLocalPosition({0, roofY, 0});
  scene.Attach(roof);
  container.InstantiateTemplate(templates, roofSet.roofPrefab, *roof);
  title._roofAnchor = eng::Ref<eng::Object>(*roof);

  // The UI on its own canvas over the world.
  auto canvas = eng::Object::Create("TitleCanvas", true);
  canvas->SetLayer(eng::Canvas::kUiLayer);
  canvas->Add<eng::Canvas>();
  // Taps wait until the title is ready: the panel's buttons are still invisible before then.
  auto& raycaster = canvas->Add<eng::GraphicRaycaster>();
  raycaster.SetEnabled(false);
  title._raycaster = eng::Ref<eng::GraphicRaycaster>(raycaster);
  scene.Attach(canvas);
  // The quit prompt waits at the bottom of the back key's road.
  auto quit = eng::Object::Create("QuitPopupDaemon");
  container.Inject(quit->Add<QuitPopupDaemon>());
  scene.Attach(quit);
  auto& ui = container.InstantiateTemplate(templates, kTitleUi, *canvas).GetRequired<TitleUI>();
  title._ui = eng::Ref<TitleUI>(ui);
  ui.PlayEnter();
  ui.SwitchLogo(roofSet);
  return title;
}

void TitleScreen::Start() {
  Run(Enter());
}

eng::Routine TitleScreen::Enter() {
  // The world settles first; then the cats pop up and the title is ready.
  co_await eng::Delay(0.4);
  if (_roofAnchor && !_roofAnchor->Children().empty()) {
    if (auto* anchors = _roofAnchor->Children().front()->Find("@CatAnchors")) {
      const CatMask cats = TitleUtils::SampleCatsOnRoof(_cats->Mask(), *_random);
      TitleUtils::ShowCatsOnRoof(cats, *_templates, *_clipPlayers, *_random, *anchors, _catInstances);
    }
  }
  co_await eng::Delay(0.2);
  if (_ui) _ui->PlayReady();
  if (_raycaster) _raycaster->SetEnabled(true);
  // A tap anywhere the title's buttons do not take starts the game.
  if (_sceneLoader) {
    auto& tap = GetObject().Add<eng::TapGesture>();
    _tapped = tap.tapped.Connect([this](glm::vec2) { OnTapped(); });
  }
}

void TitleScreen::OnTapped() {
  if (_leaving) return;  // a second tap while the title leaves starts nothing more
  _leaving = true;
  if (_raycaster) _raycaster->SetEnabled(false);
  Run(Leave());
}

eng::Routine TitleScreen::Leave() {
  if (_ui) _ui->PlayExit();
  TitleUtils::HideCatsOnRoof(_catInstances, *_random);
  co_await eng::Delay(0.8);
  co_await _sceneLoader->LoadTowerSceneAsync(false);
}

}  // namespace zintra
