#include "app/title/title_screen.h"

#include "app/game_app.h"
#include "app/pending.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "features/world_objects/tower_layout_calculator.h"
#include "modules/framework/quit_prompt.h"
#include "modules/game_asset/tower_skin_cache.h"

namespace zintra {

namespace {
constexpr std::string_view kTitleUi = "title/title_ui";
constexpr std::string_view kTitleMusic = "Bgm_TowerScene";
constexpr int kPopupSortingOrder = 30;
}  // namespace

TitleScreen& TitleScreen::Show(GameApp& app) {
  // The tower's tune is the title's, and the default music from then on.
  app.GetSound().PlayMusic(kTitleMusic);
  auto& scene = app.GetLoop().CreateScene("Title");
  auto& templates = app.GetTemplates();
  const auto& roofSet = TowerSkinCache::GetRoofSet(TowerSkinKey::Day);

  // The roof sits above the player's top floor: one floor a cat, and the lobby.
  const float roofY = TowerLayoutCalculator::CalculateRoofWorldY(app.GetPlayer().Data().CatRepo.Count() + 1);
  eng::Camera& camera = app.WorldCamera();
  TitleUtils::ResetCameraProperties(camera, roofY);

  auto root = eng::Object::Create("TitleScene");
  auto& title = root->Add<TitleScreen>();
  title._app = &app;
  scene.Attach(root);

  // The world: the skin's background follows the view; the roof stands on the roof line.
  auto bg = eng::Object::Create("BgAnchor");
  bg->GetTransform().SetLocalPosition({camera.position.x, camera.position.y, 0});
  scene.Attach(bg);
  templates.Instantiate(roofSet.bgPrefab, *bg, InjectProject);
  auto roof = eng::Object::Create("RoofAnchor");
  roof->GetTransform().SetLocalPosition({0, roofY, 0});
  scene.Attach(roof);
  templates.Instantiate(roofSet.roofPrefab, *roof, InjectProject);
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
  // The screen machinery over it: popups on a canvas of their own above the UI, and the quit prompt
  // at the bottom of the back key's road.
  auto popups = eng::Object::Create("PopupCanvas", true);
  popups->SetLayer(eng::Canvas::kUiLayer);
  popups->Add<eng::Canvas>().sortingOrder = kPopupSortingOrder;
  popups->Add<eng::GraphicRaycaster>();
  scene.Attach(popups);
  // What the services build is injected with the project's services and theirs.
  auto self = std::make_shared<std::weak_ptr<SystemServices>>();
  title._inject = [self](eng::Component& c) {
    InjectProject(c);
    if (auto s = self->lock()) s->InjectInto(c);
  };
  auto services = std::make_shared<SystemServices>(title._inject, *popups, *canvas, nullptr,
                                                   PendingBackKeyDispatcher(), PendingSpinner());
  *self = services;
  title._services = services;
  auto quit = eng::Object::Create("QuitPopupDaemon");
  title._inject(quit->Add<QuitPopupDaemon>());
  scene.Attach(quit);

  auto& ui = templates.Instantiate(kTitleUi, *canvas, InjectProject).GetRequired<TitleUI>();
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
      const CatMask cats = TitleUtils::SampleCatsOnRoof(_app->GetPlayer().Data().CatRepo.Mask());
      TitleUtils::ShowCatsOnRoof(cats, _app->GetTemplates(), *anchors, _catInstances);
    }
  }
  co_await eng::Delay(0.2);
  if (_ui) _ui->PlayReady();
  if (_raycaster) _raycaster->SetEnabled(true);
}

}  // namespace zintra
