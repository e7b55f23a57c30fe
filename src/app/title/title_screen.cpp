#include "app/title/title_screen.h"

#include "app/sdk_tip_panel.h"

#include <chrono>

#include "app/owned_cats.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/input/gestures.h"
#include "engine/io/settings.h"
#include "engine/net/web_client.h"
#include "engine/tasks/scheduler.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "features/world_objects/cat_clip_player.h"
#include "features/world_objects/tower_layout_calculator.h"
#include "lib/container/container.h"
#include "lib/sdk_bridge/sdk_manager.h"
#include "modules/framework/popup_stack.h"
#include "modules/framework/quit_prompt.h"
#include "modules/framework/regional_widgets.h"
#include "modules/framework/version_config.h"
#include "modules/game_asset/tower_skin_cache.h"
#include "modules/localization/lang_pack_updater.h"
#include "modules/localization/localization.h"
#include "modules/tower_shell/scene_loader.h"

namespace zintra {

namespace {
constexpr std::string_view kTitleUi = "title/title_ui";
constexpr std::string_view kTitleMusic = "Bgm_TowerScene";
constexpr std::string_view kGameStartSfx = "Sfx_Title_GameStart";
// The title fades and its cats hop down before the tower takes the screen.
constexpr double kExitTime = 0.8;

// The remote configuration may name a newer language pack for this version; it installs in the
// background for the next use. Any failure is logged and changes nothing.
eng::Task<> RunVersionConfigFlow(std::shared_ptr<eng::WebClient> web,
                                 std::shared_ptr<loc::LangPackUpdater> langPacks, std::string url) {
  try {
    auto config = co_await VersionConfigFetcher::FetchAsync(*web, url);
    const std::string version = loc::LocalizationSetup{}.appVersion;
    std::string pack;
    if (!config)
      eng::LogInfo(
          "[VersionConfigInitializationFlow] no version configuration; the packaged language pack stays");
    else if (!config->TryGetLangPack(version, pack))
      eng::LogInfo(
          "[VersionConfigInitializationFlow] no language pack for version {}; the packaged one stays",
          version);
    else if (langPacks)
      langPacks->DeferredUpdate(pack);
  } catch (const std::exception& e) {
    eng::LogError("[VersionConfigInitializationFlow] {}", e.what());
  }
}
}  // namespace

void TitleScreen::Describe(eng::TypeBuilder<TitleScreen>& t) {
  t.Base<eng::Component>()
      .Inject<&TitleScreen::_container>("container")
      .Inject<&TitleScreen::_templates>("templates")
      .Inject<&TitleScreen::_music>("music")
      .Inject<&TitleScreen::_effects>("effects")
      .Inject<&TitleScreen::_worldCamera>("worldCamera", "WorldCamera")
      .Inject<&TitleScreen::_skins>("skins")
      .Inject<&TitleScreen::_cats>("cats")
      .Inject<&TitleScreen::_clipPlayers>("clipPlayers")
      .Inject<&TitleScreen::_random>("random")
      .InjectOptional<&TitleScreen::_sceneLoader>("sceneLoader")
      .InjectOptional<&TitleScreen::_sdk>("sdk")
      .InjectOptional<&TitleScreen::_web>("web")
      .InjectOptional<&TitleScreen::_settings>("settings")
      .InjectOptional<&TitleScreen::_langPacks>("langPacks")
      .InjectOptional<&TitleScreen::_social>("social")
      .InjectOptional<&TitleScreen::_tipPanel>("tipPanel")
      .InjectOptional<&TitleScreen::_loop>("loop");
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
  // The tower's tune is the title's, and the default music beneath every screen's from then on.
  title._music->SetDefault(std::string(kTitleMusic));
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
  return title;
}

void TitleScreen::Start() {
  Run(Boot());
}

eng::Routine TitleScreen::Boot() {
  // Two frames after the title exists, the three tasks start side by side; none is awaited here.
  co_await eng::NextFrame();
  co_await eng::NextFrame();
  (void)Counted("services", InitializeServicesAsync());
  (void)Counted("world", InitializeWorldAsync());
  (void)Counted("UI", InitializeUIAsync());
}

eng::Task<> TitleScreen::Counted(const char* name, eng::Task<> task) {
  try {
    co_await task;
  } catch (const eng::CancelledError&) {
    co_return;  // the title went first
  } catch (const std::exception& e) {
    eng::LogError("[TitleScene] the {} initialisation failed: {}", name, e.what());
  }
  ReadyOne();
}

eng::Task<> TitleScreen::InitializeServicesAsync() {
  // The social sign-in of this edition reports itself signed in at once; nothing waits for it.
  if (_social) {
    _social->Initialize();
    (void)_social->AuthenticateAsync(false);
  }
  // Notifications an earlier run scheduled are withdrawn: the player is back.
  if (auto notifications = eng::TheDevice().notifications; notifications && notifications->Initialize())
    notifications->CancelAll();
  // Offline (no address in settings.json) nothing is asked.
  if (_web && _settings) {
    (void)RunVersionConfigFlow(_web, _langPacks, VersionConfigFetcher::UrlFrom(*_settings));
  }
  co_return;
}

eng::Task<> TitleScreen::InitializeWorldAsync() {
  // The world settles first; then the cats pop up on the roof.
  co_await eng::Delay(0.4);
  if (IsDestroyed()) co_return;
  if (_roofAnchor && !_roofAnchor->Children().empty()) {
    if (auto* anchors = _roofAnchor->Children().front()->Find("@CatAnchors")) {
      const CatMask cats = TitleUtils::SampleCatsOnRoof(_cats->Mask(), *_random);
      TitleUtils::ShowCatsOnRoof(cats, *_templates, *_clipPlayers, *_random, *anchors, _catInstances);
    }
  }
  co_await eng::Delay(0.2);
}

eng::Task<> TitleScreen::InitializeUIAsync() {
  if (!_ui) co_return;
  const auto& roofSet = _skins->GetRoofSet(TowerSkinKey::Day);
  _ui->PlayEnter();
  _ui->SwitchLogo(roofSet);
  co_return;
}

void TitleScreen::ReadyOne() {
  if (IsDestroyed()) return;
  if (++_readyCount == 3) Ready();
}

void TitleScreen::Ready() {
  InitializeSdk();
  if (_ui) _ui->PlayReady();
  if (_raycaster) _raycaster->SetEnabled(true);
  // A tap anywhere the title's buttons do not take starts the game; so do 2 s without one.
  if (_sceneLoader) {
    auto& tap = GetObject().Add<eng::TapGesture>();
    _tapped = tap.tapped.Connect([this](glm::vec2) { StartGame(); });
    Run(AutoStart(_startCount));
  }
}

void TitleScreen::InitializeSdk() {
  if (!_sdk) return;
  // The game waits for no login outcome; each is written to the log.
  auto& handlers = _sdk->Interface().handlers;
  handlers.OnInitSdkSuccessful = [] { eng::LogInfo("[SdkInitializer] the publisher SDK started"); };
  handlers.OnInitSdkFail = [] { eng::LogWarning("[SdkInitializer] the publisher SDK did not start"); };
  handlers.OnLoginSuccess = [](const std::string&) { eng::LogInfo("[SdkInitializer] logged in"); };
  handlers.OnLoginFail = [] { eng::LogWarning("[SdkInitializer] the login failed"); };
  handlers.OnLoginOut = [] { eng::LogInfo("[SdkInitializer] logged out"); };
  _sdk->Login();
  // The panel on which the SDK tells the player things, kept for the rest of the run.
  if (_tipPanel && _loop) _tipPanel->Instantiate(*_templates, *_loop);
}

eng::Routine TitleScreen::AutoStart(int start) {
  // A popup up when the time comes holds the start; once the player has answered it, the title
  // waits its whole time again.
  co_await eng::Delay(kAutoStartDelay);
  while (PopupOpen()) {
    co_await eng::WaitUntil([this] { return !PopupOpen(); });
    co_await eng::Delay(kAutoStartDelay);
  }
  if (start == _startCount) StartGame();  // no start came first
}

bool TitleScreen::PopupOpen() const {
  std::shared_ptr<PopupStack> popups;
  if (_container && _container->TryResolve(popups) && popups && popups->OpenedCount() > 0) return true;
  return _ui && _ui->NoticeOpen();
}

void TitleScreen::StartGame() {
  ++_startCount;  // a tapped start stops the automatic one
  if (_loadingScene) {
    eng::LogWarning("[TitleScene] Scene is already being loaded.");
    return;
  }
  if (!_sceneLoader) return;
  if (_raycaster) _raycaster->SetEnabled(false);
  _effects->LoadAndPlay(kGameStartSfx);
  _loadingScene = true;
  (void)LoadSceneAsync();
}

eng::Task<> TitleScreen::LoadSceneAsync() {
  const auto started = std::chrono::steady_clock::now();
  auto loader = _sceneLoader;
  if (_ui) _ui->PlayExit();
  TitleUtils::HideCatsOnRoof(_catInstances, *_random);
  co_await eng::Delay(kExitTime);
  co_await loader->LoadTowerSceneAsync(false);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  eng::LogInfo("[TitleScene] the tower loaded {:.2f} s after the start", seconds);
}

}  // namespace zintra
