#include "app/game_app.h"

#include "app/cloud/conflict_question.h"
#include "app/fault_screen.h"
#include "app/owned_cats.h"
#include "app/sdk_tip_panel.h"
#include "app/title/title_screen.h"
#include "app/tower/tower_screen.h"
#include "engine/core/errors.h"

#include <chrono>

#include "engine/animation/animation_library.h"
#include "engine/core/log.h"
#include "engine/device/app_focus.h"
#include "engine/device/device.h"
#include "engine/device/random.h"
#include "engine/input/event_pump.h"
#include "engine/render/sprite_field.h"
#include "lib/asset_loader/catalog_source.h"
#include "lib/asset_loader/vantor.h"
#include "lib/core/camera_registry.h"
#include "lib/core/global_stage.h"
#include "lib/core/time_scale.h"
#include "lib/sdk_bridge/sdk_manager.h"
#include "modules/framework/popup_sfx.h"
#include "modules/framework/quit_prompt.h"
#include "modules/framework/regional_widgets.h"
#include "modules/framework/scene_transition.h"
#include "modules/framework/screen_installers.h"
#include "modules/game_asset/cat_clip_cache.h"
#include "modules/game_asset/shared_catalogs.h"
#include "modules/game_data/table_container.h"
#include "modules/localization/text_mapper.h"
#include "modules/tower_shell/scene_loader.h"

namespace zintra {

GameApp::GameApp(AppOptions options, std::unique_ptr<PlatformBackend> platform)
    : _options(std::move(options)) {
  if (_options.data.empty()) _options.data = eng::Folders::DefaultPackaged();
  _folders = _options.home ? eng::Folders::ForHome(*_options.home, _options.data)
                           : eng::Folders::FromXdg(_options.data);
  _folders.Create();
  _loop = std::make_unique<eng::Loop>();
  _platform = InstallPlatform(std::move(platform), _options, _folders, *_loop);
  _renderer = std::make_unique<eng::Renderer>(_platform->backend->Window(_options));
  eng::LogInfo("renderer: {}", _renderer->Description());
  _input = std::make_unique<eng::Input>(*_loop);
  _input->SetScreen(_renderer->Screen());
  // Touches reach the canvases first; what no UI takes goes on to the world's gestures.
  _events = std::make_unique<eng::EventSystem>(*_input);
  InstallAssets();
  InstallDrawing();
  InstallSound();
  InstallTexts();
  LoadTables();
  // The publisher SDK is asked for the cloud copy at once; its answer comes on a later frame.
  _sdk = std::make_shared<SdkManager>(
      _platform->sdk, [loop = &*_loop](float scale) { loop->SetTimeScale(scale); },
      [tips = _tipPanel] { tips->Show("暂时没有广告！"); });
  auto storage = std::make_shared<SdkCloudStorage>(_sdk);
  storage->Initialize();
  _cloud = std::make_shared<CloudSaveManager>(storage);
  // The player's state before any screen: loaded or recovered, or a new player's.
  _player = std::make_unique<PlayerSave>(
      _folders, std::shared_ptr<eng::PrefStore>(std::shared_ptr<void>(), _platform->preferences.get()),
      *_loop, _cloud, _tables);
  _focusSentinel = std::make_unique<AppFocusSentinel>(
      *_loop, _player->SharedData(), _player->SharedPref(), *_localization,
      [] { eng::LogInfo("[AppFocusSentinel] back after a long absence"); });
  // The composition root: what the app made is bound first, then every registered installer.
  _project = std::make_unique<wirra::ProjectContext>(*_loop);
  _project->Install({[this](wirra::Container& c) { BindPlatform(c); }});
  // A conflict with the cloud copy is put to the player in the tower; the copy chosen
  // takes the state's place and the tower is built again with it.
  _player->Saves().SetConflictHandlers(
      [this](std::shared_ptr<UserData> local, std::shared_ptr<UserData> cloud) {
        // Asked once the tower has opened: its camera walk holds the touches.
        auto towerShown = [this] {
          for (auto& scene : _loop->Scenes())
            for (auto& root : scene->Roots())
              if (auto* tower = root->Get<TowerScreen>()) return !tower->Walking();
          return false;
        };
        return AskWhichSaveToKeep(*_project, towerShown, std::move(local), std::move(cloud));
      },
      [this](std::shared_ptr<UserData> chosen) {
        _player->Adopt(*chosen);
        (void)Project().Resolve<ISceneLoader>()->LoadTowerSceneAsync(true);
      });
  // Confirming the quit prompt ends the game in order, after the frame in progress.
  _hooks.push_back(QuitManager::Bind([this] { RequestQuit(); }));
  ShowTitle();
}

namespace {
// The scenes' road as the app carries it out: a request, acted on after the frame, whose task
// completes once the new tower is built; with the veil over the change when asked.
class AppSceneLoader final : public ISceneLoader {
 public:
  AppSceneLoader(std::vector<eng::TaskSource<>>& requests, std::shared_ptr<SceneTransition> veil)
      : _requests(requests), _veil(std::move(veil)) {}
  eng::Task<> LoadTowerSceneAsync(bool transition) override {
    auto veil = transition ? _veil : nullptr;
    if (veil) co_await veil->EnterAsync();
    // The closing popups of the scene that goes make no sound.
    PopupSfxPlayBehaviour::SuppressPlayCloseForTime(0.3f);
    auto& request = _requests.emplace_back();
    auto built = request.GetTask();
    co_await built;
    if (veil) veil->Exit();
  }

 private:
  std::vector<eng::TaskSource<>>& _requests;
  std::shared_ptr<SceneTransition> _veil;
};

// The container hands out views of what the app owns and destroys in its own order.
template <typename T>
std::shared_ptr<T> Owned(T& owned) {
  return std::shared_ptr<T>(std::shared_ptr<void>(), &owned);
}
}  // namespace

void GameApp::BindPlatform(wirra::Container& c) {
  c.Bind(Owned(*_loop));
  c.Bind(Owned(*_platform));
  c.Bind(Owned(*_platform->preferences));  // the stored switches of the whole program
  c.Bind(Owned(*_renderer));
  c.Bind(Owned(*_drawPass));
  c.Bind(Owned(*_input));
  c.Bind(Owned(*_sound));
  c.Bind(Owned(*_texts));
  c.Bind(Owned(*_events));
  c.Bind(Owned(*_templates));
  c.Bind(std::make_shared<eng::Folders>(_folders));
  c.Bind(Owned(_worldCamera), "WorldCamera");
  c.Bind(Owned(_hudCamera), "HudCamera");
  auto cameras = std::make_shared<CameraRegistry>();
  cameras->Register(CameraType::World, &_worldCamera);
  cameras->Register(CameraType::HUD, &_hudCamera);
  c.Bind(cameras);
  // The hidden stage where objects are parked and copied without waking, for the whole run.
  c.Bind(std::make_shared<GlobalStage>(_loop->Persistent()));
  c.Bind(std::make_shared<TimeScale>([loop = &*_loop](float scale) { loop->SetTimeScale(scale); }));
  c.Bind(_platform->sdk);
  c.Bind(_sdk);
  c.Bind(_tipPanel);
  c.Bind(std::shared_ptr<ICloudSaveManager>(_cloud));
  c.Bind(_platform->web);
  c.Bind(Owned(_platform->settings));
  c.Bind(Owned(*_localization));
  c.Bind(Owned(*_langPackUpdater));
  c.Bind(std::shared_ptr<ISocialPlatformManager>(std::make_shared<SocialPlatformManagerDummy>()));
  // The design tables, read once at start, for every scene. The container binds mutable types; every
  // table it holds is const.
  if (_tables) c.Bind(std::const_pointer_cast<TableContainer>(_tables));
  c.Bind(Owned(*_player));
  _player->Bind(c);
  c.Bind(Owned(eng::TheDevice().haptics));
  c.Bind(Owned(eng::GlobalRandom()));  // the engine's one generator, seeded by --seed
  // Templates name sprites by address; without a baked atlas nothing is bound and they stay empty.
  if (auto* sprites = eng::SharedSprites()) c.Bind(Owned(*sprites));
  c.BindInterfacesTo(std::make_shared<PlayersCats>(*_player));
  // One veil for the whole run, over every change of scene and of activity.
  auto veil = std::make_shared<SceneTransition>(
      std::shared_ptr<eng::Templates>(std::shared_ptr<void>(), _templates.get()));
  c.Bind(veil);
  c.Bind(std::shared_ptr<ISceneLoader>(std::make_shared<AppSceneLoader>(_towerRequests, veil)));
}

void GameApp::ShowTitle() {
  auto& scene = _loop->CreateScene("Title");
  // The title shows popups: its scene gets the screen machinery over a popup canvas of its own.
  auto& context = wirra::SceneContext::Create(
      scene, *_project, "title", {[&scene](wirra::Container& c) { InstallSystemServices(c, scene); }});
  // Without baked templates (tests that bring no data) the game still runs, with nothing on screen.
  // A service that nobody bound is a fault of the build: the title says so instead of crashing.
  try {
    TitleScreen::Show(context.GetContainer(), scene);
  } catch (const eng::MissingAssetError& e) {
    if (_bundled)
      eng::LogError("no title screen: {}", e.what());  // the packaged data is damaged
    else
      eng::LogWarning("no title screen: {}", e.what());
  } catch (const wirra::ResolveError& e) {
    eng::LogError("the title cannot be shown: {}", e.what());
    ShowFault(scene, *_templates, e.what());
  }
}

void GameApp::ShowTower() {
  while (!_loop->Scenes().empty()) _loop->UnloadScene(*_loop->Scenes().back());
  auto& scene = _loop->CreateScene("Tower");
  auto& context = wirra::SceneContext::Create(
      scene, *_project, "tower", {[&scene](wirra::Container& c) { InstallSystemServices(c, scene); }});
  try {
    TowerScreen::Show(context.GetContainer(), scene);
  } catch (const eng::MissingAssetError& e) {
    eng::LogWarning("no tower: {}", e.what());
  } catch (const wirra::ResolveError& e) {
    eng::LogError("the tower cannot be shown: {}", e.what());
    ShowFault(scene, *_templates, e.what());
  }
}

void GameApp::InstallAssets() {
  // Assets are found by address through the catalog of bundles; data baked without one (tests that
  // write a few loose files) is read as it lies.
  // The caches hold loads of this installation: they are emptied before it ends.
  ClearAssetCaches();
  _hooks.push_back(
      eng::Scope([loader = std::make_shared<eng::Scope>(vantor::Vantor::Install(_options.data))] {
        ClearAssetCaches();
        loader->Release();
      }));
  std::error_code error;
  _bundled = std::filesystem::exists(vantor::PathConfig::CatalogBin(_options.data), error) ||
             std::filesystem::exists(_options.data / "aa" / "00", error);
  _templates = _bundled ? std::make_unique<eng::Templates>(vantor::MakeCatalogSource())
                        : std::make_unique<eng::Templates>(_options.data);
  // The first coin and the first shared sound should not wait for their bundles.
  if (_bundled) GlobalAssetPrewarm::Prewarm();
  // Bundle reads asked for during a frame finish at the start of the next.
  _hooks.push_back(
      _loop->AddHook(eng::Phase::Update, -100000, [](const eng::FrameTime&) { vantor::Vantor::Update(); }));
}

void GameApp::LoadTables() {
  // The design tables are read once, before anything that may ask for a row.
  _hooks.push_back(Tables::Install([folders = _folders, bundled = _bundled] {
    if (bundled)
      return ReadTableContainer(vantor::Vantor::LoadAsset<vantor::AssetBytes>("TableContainer").bytes,
                                "TableContainer");
    return ReadTableContainer(folders.ReadPackaged("Resources/TableContainer.bytes"),
                              "Resources/TableContainer.bytes");
  }));
  try {
    Tables::Initialize();
    // Loaded for the run: handed to whoever reads them, shared without being owned.
    _tables = std::shared_ptr<const TableContainer>(std::shared_ptr<void>(), &Tables::Instance());
  } catch (const std::exception& e) {
    std::error_code error;
    if (_bundled || std::filesystem::exists(_options.data / "aa" / "templates", error))
      eng::LogError("{}", e.what());
    else
      eng::LogWarning("no design tables: {}", e.what());  // tests that bring no data
  }
}

GameApp::~GameApp() {
  // Scenes end first, disposing their services, while everything they may use still exists; then
  // the project's services, which outlive every scene; then the player's last write, while the
  // loop and the folders still exist.
  _focusSentinel.reset();
  while (!_loop->Scenes().empty()) _loop->UnloadScene(*_loop->Scenes().back());
  _project.reset();
  _player.reset();
  _cloud.reset();
  _sdk.reset();
  _hooks.clear();
  _ui.reset();
  _drawPass.reset();
  _platform->hooks.clear();
  _events.reset();
  _input.reset();
  _loop.reset();  // every scene unloads while the renderer, the sound, the texts and the platform still exist
  _sound.reset();
  _langPackUpdater.reset();
  _localizationCurrent = {};
  _languageChanged = {};
  _localization.reset();
  _texts.reset();
  _platform.reset();
  _renderer.reset();
  eng::Canvas::SetScreenCamera(nullptr);
  eng::Canvas::SetWorldCamera(nullptr);
}

void GameApp::InstallDrawing() {
  // The world camera is 18 units wide; the HUD camera shares its scale, since jump heights of
  // effects that cross between them are in world units.
  _worldCamera.halfHeight = eng::Camera::kWorldWidth * 0.5f *
                            (eng::LogicalScreen::kCanvasHeight / eng::LogicalScreen::kCanvasWidth);
  _worldCamera.order = 0;
  _worldCamera.clear = eng::Color::Hex("#BFE6F5");
  _hudCamera = _worldCamera;
  _hudCamera.order = 10;
  _hudCamera.clear.reset();
  // The canvases draw on the UI layer, which only the HUD camera shows.
  _worldCamera.cullingMask = ~(1u << eng::Canvas::kUiLayer);
  _hudCamera.cullingMask = 1u << eng::Canvas::kUiLayer;
  eng::Canvas::SetScreenCamera(&_hudCamera);
  eng::Canvas::SetWorldCamera(&_worldCamera);

  // The draw pass rebuilds dirty meshes in the layout phase, then draws every live renderer through
  // these two cameras and the camera components of the scenes.
  _drawPass = std::make_unique<eng::DrawPass>(*_renderer, *_loop);
  _drawPass->AddCamera(&_worldCamera);
  _drawPass->AddCamera(&_hudCamera);
  _drawPass->present = _platform->backend->PresentsFrames();
  // The canvases lay out in the layout phase and submit their graphics in the draw phase.
  _ui = std::make_unique<eng::UiSystem>(*_loop, _renderer.get());

  // Templates name sprites by address; they resolve in the baked atlas. Without one the game still
  // starts, its sprites empty: quietly when nothing was baked (tests that bring no data), as an error
  // when the rest of the data is there and the table is missing or damaged.
  try {
    eng::SetSharedSprites(_bundled ? std::make_shared<eng::SpriteAtlas>(vantor::MakeCatalogSource())
                                   : std::make_shared<eng::SpriteAtlas>(_options.data));
  } catch (const eng::SpriteError& e) {
    eng::SetSharedSprites(nullptr);
    std::error_code error;
    if (_bundled || std::filesystem::exists(_options.data / "aa" / "templates", error))
      eng::LogError("{}", e.what());
    else
      eng::LogWarning("{}", e.what());
  }
  // Animators and directors find their clips, states and timelines by address in the baked data.
  eng::AnimationLibrary::SetShared(_bundled
                                       ? std::make_shared<eng::AnimationLibrary>(vantor::MakeCatalogSource())
                                       : std::make_shared<eng::AnimationLibrary>(_options.data));
}

void GameApp::InstallSound() {
  // The platform's output: the sound card, or the driver's loopback device mixed on its clock.
  auto output = _platform->backend->Audio();
  _sound = _bundled ? std::make_unique<eng::Sound>(output, vantor::MakeCatalogSource())
                    : std::make_unique<eng::Sound>(output, _options.data / "aa" / "audio");
  // The levels the game's sound settings start from: music a little below the effects, and the
  // listener below full scale, as when no mute holds.
  eng::SetSharedSound(_sound.get());
  auto& mixer = _sound->Mixer();
  mixer.SetFloat("BgmVolume", -1.5f);
  mixer.SetFloat("SfxVolume", 0.f);
  mixer.SetListenerVolume(0.8f);
  // Last in the late update, so that what the frame started is mixed in the same frame.
  _hooks.push_back(_loop->AddHook(eng::Phase::LateUpdate, 100000,
                                  [this](const eng::FrameTime& t) { _sound->Update(t.unscaledTime); }));
  // The window and the driver's `focus` both report through the app's focus.
  _hooks.push_back(
      eng::TheAppFocus().changed.Connect([this](bool focused) { _sound->Mixer().NotifyFocus(focused); }));
  // A finger held while the window loses focus never comes up here: the touch ends as cancelled, so
  // a drag cannot leave the tower's camera held past its limits.
  _hooks.push_back(eng::TheAppFocus().changed.Connect([this](bool focused) {
    if (!focused) _input->CancelTouch();
  }));
}

void GameApp::InstallTexts() {
  // Nunito for the Latin letters, Noto Sans CJK (its Simplified Chinese face) behind it.
  _texts = _bundled ? std::make_unique<eng::TextSystem>(vantor::MakeCatalogSource())
                    : std::make_unique<eng::TextSystem>(_folders.packaged / "aa" / "fonts");
  _texts->AddStyle("Interface", {{"Nunito_800ExtraBold.ttf"}, {"NotoSansCJK-Bold.ttc", 2}});
  _hooks.push_back(_texts->Attach(*_loop, _renderer.get()));

  // The words: the player's language (or the one --lang names, for this run only), the packaged
  // pack, or a downloaded one registered in the preferences.
  _languages = std::make_unique<LanguageProvider>(*_platform->preferences, eng::TheDevice().locale.language);
  if (auto forced = GameLanguageUtils::FromTag(_options.language)) _languages->UseForThisRun(*forced);
  loc::LocalizationSetup words{_folders.packaged / "Resources" / "LangPack",
                               _folders.packaged / "aa" / "fonts", _platform->preferences.get(),
                               _languages.get()};
  if (_bundled) words.themeSource = vantor::MakeCatalogSource();
  _localization = std::make_unique<loc::Localization>(std::move(words));
  _localizationCurrent = _localization->MakeCurrent();
  _localization->SetProviderFactory(loc::CreateGameTextProvider);
  // Newer words from the storage address, once the start-up flow names this version's pack.
  _langPackUpdater = std::make_unique<loc::LangPackUpdater>(
      _platform->web, _platform->settings.String("langPack.storage"), _folders.persistent, *_localization);
  _hooks.push_back(
      _loop->AddHook(eng::Phase::Update, 0, [this](const eng::FrameTime&) { _langPackUpdater->Poll(); }));
  EnsureFontStyles();
  // Before any text hears of a new language, its fonts are there to draw it.
  _languageChanged = _localization->LanguageChanged().Connect([this] { EnsureFontStyles(); });
}

void GameApp::EnsureFontStyles() {
  // The CJK collection's faces: 0 Japanese, 1 Korean, 2 Simplified Chinese, 3 Traditional Chinese.
  static const std::pair<const char*, int> kStyles[] = {
      {"Interface", 2}, {"Interface_JP", 0}, {"Interface_KR", 1}, {"Interface_TC", 3}};
  const auto& theme = _localization->Theme();
  for (const auto* style : {&theme.header, &theme.mainText}) {
    if (_texts->FindStyle(style->font)) continue;
    for (const auto& [name, face] : kStyles)
      if (style->font == name)
        _texts->AddStyle(name, {{"Nunito_800ExtraBold.ttf"}, {"NotoSansCJK-Bold.ttc", face}});
    if (!_texts->FindStyle(style->font)) eng::LogError("font theme: no font style {}", style->font);
  }
  _texts->SetLanguage(std::string(GameLanguageUtils::ToTag(_localization->Language())));
}

void GameApp::Step(double seconds) {
  _loop->Frame(seconds);
  if (!_towerRequests.empty()) {
    auto requests = std::move(_towerRequests);
    _towerRequests.clear();
    ShowTower();
    for (auto& request : requests) request.TrySetResult();
  }
}

int GameApp::Run() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  eng::WatchAudioDevices();
  while (!_quit) {
    auto now = Clock::now();
    double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    auto events = eng::PumpEvents(*_input);
    if (events.quit) break;  // the window closed: end in order, after the frame in progress
    if (events.focusLost) eng::TheAppFocus().Set(false);
    if (events.focusGained) eng::TheAppFocus().Set(true);
    if (events.audioOutputChanged) _sound->Mixer().NotifyOutputDeviceChanged();
    Step(std::min(seconds, 0.1));  // a long stall (a dragged window) is not a leap in game time
  }
  return 0;
}

}  // namespace zintra
