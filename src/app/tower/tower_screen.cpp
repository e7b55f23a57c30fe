#include "app/tower/tower_screen.h"

#include "app/owned_cats.h"
#include "app/title/title_utils.h"
#include "app/tower/tower_scene.h"
#include "engine/core/log.h"
#include "engine/device/random.h"
#include "engine/input/gestures.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raycaster.h"
#include "features/tower_widgets/tower_widget_rules.h"
#include "features/world_objects/cat_clip_player.h"
#include "features/world_objects/tower_layout_calculator.h"
#include "lib/container/container.h"
#include "lib/ui_canvas_kit/audio/bgm_player.h"
#include "modules/framework/camera_ownership.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/quit_prompt.h"
#include "modules/game_asset/tower_skin_cache.h"
#include "modules/game_models/user_data.h"
#include "modules/tower_shell/tower_dimmed_layer.h"
#include "modules/tower_shell/tower_exit_scope.h"

namespace zintra {

namespace {
constexpr std::string_view kMoveInBox = "tower/move_in_box";
// The tower's tune, on the music stack while the tower is shown.
constexpr std::string_view kTowerMusic = "Bgm_TowerScene";
constexpr std::uint32_t kMusicToken = 0x51A7E0B1;
const eng::RegisterType<TowerScreen> registered;

// The skin's lobby stands beside its roof: "tower_skins/day_roof" has "tower_skins/day_lobby".
std::string LobbyOf(const TowerSkinRoofSet& set) {
  std::string address = set.roofPrefab;
  constexpr std::string_view kRoof = "_roof";
  if (address.ends_with(kRoof)) address.replace(address.size() - kRoof.size(), kRoof.size(), "_lobby");
  return address;
}
}  // namespace

TowerPlan TowerPlan::For(CatMask owned) {
  TowerPlan plan;
  for (CatType cat : CatTypeUtils::Ordered)
    if (owned[cat]) plan.floors.push_back(cat);
  plan.moveInBox = !owned.Contains(CatMask(CatTypeUtils::RegularMask));
  return plan;
}

void TowerScreen::Describe(eng::TypeBuilder<TowerScreen>& t) {
  t.Base<eng::Component>()
      .Inject<&TowerScreen::_loop>("loop")
      .Inject<&TowerScreen::_templates>("templates")
      .Inject<&TowerScreen::_worldCamera>("worldCamera", "WorldCamera")
      .Inject<&TowerScreen::_skins>("skins")
      .Inject<&TowerScreen::_cats>("cats")
      .Inject<&TowerScreen::_clipPlayers>("clipPlayers")
      .InjectOptional<&TowerScreen::_music>("music")
      .Inject<&TowerScreen::_random>("random")
      .Inject<&TowerScreen::_userData>("userData")
      .InjectOptional<&TowerScreen::_shell>("shell")
      .InjectOptional<&TowerScreen::_placement>("placement")
      .InjectOptional<&TowerScreen::_scrollLock>("scrollLock")
      .InjectOptional<&TowerScreen::_dimmed>("dimmed");
}

TowerScreen& TowerScreen::Show(wirra::Container& container, eng::Scene& scene) {
  auto root = eng::Object::Create("TowerScene");
  root->SetActive(false);  // wakes once built, with its services
  auto& tower = root->Add<TowerScreen>();
  container.Inject(tower);
  tower._drag = eng::Ref<eng::Gesture>(root->Add<eng::DragGesture>());
  scene.Attach(root);
  auto& templates = *tower._templates;
  const auto& roofSet = tower._skins->GetRoofSet(TowerSkinKey::Day);
  const TowerPlan plan = TowerPlan::For(tower._cats->Mask());
  tower._roofY = TowerLayoutCalculator::CalculateRoofWorldY(plan.RoofFloor());
  eng::Camera& camera = *tower._worldCamera;
  TitleUtils::ResetCameraProperties(camera, tower._roofY);

  auto bg = eng::Object::Create("BgAnchor");
  bg->GetTransform().SetLocalPosition({camera.position.x, camera.position.y, 0});
  bg->SetParent(root.get());
  tower._bg = eng::Ref<eng::Object>(*bg);
  container.InstantiateTemplate(templates, roofSet.bgPrefab, *bg);

  // The tower's origin stands over the lobby; floors count up from it.
  auto body = eng::Object::Create("Tower");
  body->GetTransform().SetLocalPosition({0, TowerLayoutCalculator::kOriginHeight, 0});
  body->SetParent(root.get());
  const std::string lobby = LobbyOf(roofSet);
  if (templates.Has(lobby)) container.InstantiateTemplate(templates, lobby, *body);
  TowerBoxFactory factory(templates, *tower._clipPlayers);
  auto& random = *tower._random;
  int floor = 0;
  for (CatType cat : plan.floors) {
    auto slot = eng::Object::Create("Floor_" + CatTypeUtils::ToResourceKeyString(cat));
    slot->GetTransform().SetLocalPosition({0, TowerLayoutCalculator::CalculateBoxLocalY(floor), 0});
    slot->SetParent(body.get());
    if (auto box = factory.Create(cat, *slot, random)) {
      tower._boxes.push_back(std::move(*box));
      ++floor;
    } else {
      slot->Destroy();  // a cat the build has no box for: the floors above close the gap
    }
  }
  if (plan.moveInBox && templates.Has(kMoveInBox)) {
    auto slot = eng::Object::Create("Floor_MoveIn");
    slot->GetTransform().SetLocalPosition({0, TowerLayoutCalculator::CalculateBoxLocalY(floor), 0});
    slot->SetParent(body.get());
    container.InstantiateTemplate(templates, kMoveInBox, *slot);
    ++floor;
  }
  // The roof over what was built, which may be lower than planned when a box was missing.
  tower._roofY = TowerLayoutCalculator::CalculateRoofWorldY(floor);
  TitleUtils::ResetCameraProperties(camera, tower._roofY);
  bg->GetTransform().SetLocalPosition({camera.position.x, camera.position.y, 0});
  auto roof = eng::Object::Create("RoofAnchor");
  roof->GetTransform().SetLocalPosition({0, tower._roofY, 0});
  roof->SetParent(root.get());
  container.InstantiateTemplate(templates, roofSet.roofPrefab, *roof);
  // The dark layer a flow may lay over the world, in front of every box, kept at the camera.
  constexpr std::string_view kDimmedLayer = "tower/dimmed_layer";
  if (tower._dimmed && templates.Has(kDimmedLayer)) {
    auto dim = eng::Object::Create("DimmedAnchor");
    dim->GetTransform().SetLocalPosition({camera.position.x, camera.position.y, -1});
    dim->SetParent(root.get());
    tower._dim = eng::Ref<eng::Object>(*dim);
    auto& layer = container.InstantiateTemplate(templates, kDimmedLayer, *dim);
    if (auto* renderer = layer.Get<eng::SpriteRenderer>()) tower._dimmed->Attach(*renderer);
  }
  tower.ShowHud(container, scene);
  // The back key that nothing else takes asks whether to quit, as on the title.
  auto quit = eng::Object::Create("QuitPopupDaemon");
  container.Inject(quit->Add<QuitPopupDaemon>());
  scene.Attach(quit);
  if (auto shell = tower._shell) {
    shell->visibility->AddVisible(*root);
    if (tower._hud) shell->visibility->AddVisible(*tower._hud);
    eng::Ref<TowerScreen> self(tower);
    shell->floorOf = [self](CatType cat) { return self ? self->FloorOf(cat) : -1; };
    shell->floors = [self] { return self ? static_cast<int>(self->Boxes().size()) : 0; };
  }
  root->SetActive(true);
  return tower;
}

int TowerScreen::FloorOf(CatType cat) const {
  for (std::size_t i = 0; i < _boxes.size(); ++i)
    if (_boxes[i].cat == cat) return static_cast<int>(i);
  return -1;
}

void TowerScreen::Start() {
  // The camera starts above the roof, where the title left it, and walks down to the floor of
  // interest; the HUD fades in near the end of the walk.
  if (_placement && _worldCamera)
    Run(PlayCameraWalk(_placement->ResolveY(_placement->ResolveTarget()), kCameraWalkTime));
  if (_hud)
    if (auto* group = _hud->Get<eng::CanvasGroup>()) {
      group->alpha = 0;
      eng::Tweens::Fade(*group, 1, 0.3f).SetDelay(kWidgetFadeDelay);
    }
}

eng::Routine TowerScreen::PlayCameraWalk(float cameraY, float duration) {
  // The locks are scopes of the routine: they go when the walk ends, and with the tower if it goes first.
  _walking = true;
  eng::Scope walking([this] { _walking = false; });
  eng::Scope touches = TouchLock::Lock();
  eng::Scope scroll;
  if (auto lock = _scrollLock) {
    lock->Set();
    scroll = eng::Scope([lock] { lock->Unset(); });
  }
  eng::Camera* camera = _worldCamera.get();
  auto walk = eng::Tweens::Value(camera->position.y, cameraY, duration - 0.2f,
                                 [camera](float y) { camera->position.y = y; })
                  .SetDelay(0.2f)
                  .SetEase(eng::EaseType::InOutQuad)
                  .SetTarget(*this);
  co_await walk.AwaitCompletion();
}

void TowerScreen::ShowHud(wirra::Container& container, eng::Scene& scene) {
  constexpr std::string_view kHud = "tower_hud/tower_widget_canvas";
  if (!_templates->Has(kHud)) return;
  auto canvas = eng::Object::Create("TowerHudCanvas", true);
  canvas->SetLayer(eng::Canvas::kUiLayer);
  canvas->Add<eng::Canvas>();
  // The HUD's buttons take their taps; a drag anywhere else reaches the tower.
  canvas->Add<eng::GraphicRaycaster>();
  scene.Attach(canvas);
  canvas->Add<eng::CanvasGroup>();
  _hud = eng::Ref<eng::Object>(*canvas);
  auto& hud = container.InstantiateTemplate(*_templates, kHud, *canvas);

  const UserData& data = *_userData;
  TowerWidgetFacts facts;
  facts.catCount = data.CatRepo.Count();
  if (const auto* normal = const_cast<UserData&>(data).CatRepo.TryGet(CatType::Normal))
    facts.normalCatHasInterior = normal->Interiors.Count() > 0;
  facts.tutorialMissionCompleted = data.MissionResult.IsCompletedTutorialMission();
  facts.gold = data.Wallet.RawGold();
  facts.normalPlayIndex = data.NonogramProgress.NormalLevel;
  facts.hardPlayIndex = data.NonogramProgress.HardLevel;
  facts.normalLevel11Completed = data.NonogramNormalModeResultRepo.IsCompleted(NonogramLevelIndex(11));
  facts.hardLevel7Completed = data.NonogramHardModeResultRepo.IsCompleted(NonogramLevelIndex(7));
  facts.mainMissionInProgress = data.MainMissionProgress.InProgress();
  const auto shown = TowerWidgetRules::Evaluate(facts);
  auto show = [&hud](std::string_view path, bool on) {
    if (auto* o = hud.Find(path)) o->SetActive(on);
  };
  show("Top/LevelWidget", shown.levelWidget);
  show("Left/ShopSlot/InteriorShopButton", shown.interiorShop);
  show("Right/AlbumSlot/AlbumButton", shown.album);
  show("Right/GallerySlot/GalleryButton", shown.gallery);
  show("Bottom/NonogramPlayButton", shown.playButton);
}

void TowerScreen::OnEnable() {
  if (_music) _music->Push(std::string(kTowerMusic), kMusicToken);
  if (_drag) _watcher.SubscribeGesture(*_drag);
  if (_loop)
    _tick = _loop->AddHook(eng::Phase::Update, 0,
                           [this](const eng::FrameTime& t) { Scroll(float(t.deltaTime)); });
}

void TowerScreen::OnDisable() {
  if (_music) _music->Remove(kMusicToken);
  _tick = {};
  _watcher.UnsubscribeGesture();
  _body.ResetVelocity();
}

void TowerScreen::Scroll(float dt) {
  if (!_worldCamera) return;
  eng::Camera& camera = *_worldCamera;
  const auto limits = MainCameraCalculator::Build(camera.halfHeight, _roofY);
  if (_walking || (_scrollLock && _scrollLock->IsLocked())) {
    _watcher.FetchScrollDelta();  // a drag during the walk is not kept for after it
    _body.ResetVelocity();
  } else if (_watcher.IsGrabbed) {
    if (_watcher.JustStarted) _body.ResetVelocity();  // a touch stops a fling at once
    // Canvas units grow up the screen, as the world's do.
    const float worldPerCanvas = 2 * camera.halfHeight / eng::LogicalScreen::kCanvasHeight;
    _body.Feed(limits, camera.position.y, _watcher.FetchScrollDelta() * worldPerCanvas, dt);
  } else {
    _body.Simulate(limits, camera.position.y, dt);
  }
  if (_bg) _bg->GetTransform().SetLocalPosition({camera.position.x, camera.position.y, 0});
  if (_dim) _dim->GetTransform().SetLocalPosition({camera.position.x, camera.position.y, -1});
}

}  // namespace zintra
