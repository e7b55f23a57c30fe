#include "app/tower/tower_screen.h"

#include "app/owned_cats.h"
#include "app/title/title_utils.h"
#include "app/tower/tower_scene.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/random.h"
#include "engine/input/gestures.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raycaster.h"
#include "features/tower_widgets/quest_widget.h"
#include "features/tower_widgets/tower_widget_controller.h"
#include "features/tower_widgets/tower_widget_rules.h"
#include "features/tower_widgets/widget_visibility_daemon.h"
#include "features/world_objects/box_cover_manager.h"
#include "features/world_objects/cat_anchor_shuffler.h"
#include "features/world_objects/cat_clip_player.h"
#include "features/world_objects/move_in_box.h"
#include "features/world_objects/tower_layout_calculator.h"
#include "features/world_objects/tower_lobby.h"
#include "features/world_objects/tower_skin_slots.h"
#include "features/world_objects/world_bg.h"
#include "lib/container/container.h"
#include "lib/ui_canvas_kit/audio/bgm_player.h"
#include "modules/framework/camera_ownership.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/quit_prompt.h"
#include "modules/game_asset/tower_skin_cache.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/user_pref.h"
#include "modules/tower_shell/tower_dimmed_layer.h"
#include "modules/tower_shell/tower_exit_scope.h"

namespace zintra {

namespace {
constexpr std::string_view kMoveInBox = "tower/move_in_box";
// The tower's tune, on the music stack while the tower is shown.
constexpr std::string_view kTowerMusic = "Bgm_TowerScene";
constexpr std::uint32_t kMusicToken = 0x51A7E0B1;
constexpr std::string_view kWorldTaps = "tower/world_taps";
constexpr std::string_view kHeart = "effects/heart";
const eng::RegisterType<TowerScreen> registered;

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
      .InjectOptional<&TowerScreen::_ownership>("ownership")
      .InjectOptional<&TowerScreen::_anchorShuffleFlag>("anchorShuffleFlag")
      .InjectOptional<&TowerScreen::_catHideFlag>("catHideFlag")
      .InjectOptional<&TowerScreen::_dimmed>("dimmed")
      .InjectOptional<&TowerScreen::_userPref>("userPref")
      .InjectOptional<&TowerScreen::_sound>("sound");
}

TowerSkinKey TowerScreen::SelectedSkin(const UserPref* pref) {
  if (!pref) return TowerSkinKey::Day;
  const std::int32_t value = pref->SelectedTowerSkin.Get();
  for (TowerSkinKey skin : TowerSkinKeyUtils::All)
    if (static_cast<std::int32_t>(skin) == value) return skin;
  eng::LogWarning("[TowerScreen] the selected tower skin {} is none the game has: the day's is shown", value);
  return TowerSkinKey::Day;
}

TowerScreen& TowerScreen::Show(wirra::Container& container, eng::Scene& scene) {
  auto root = eng::Object::Create("TowerScene");
  root->SetActive(false);  // wakes once built, with its services
  auto& tower = root->Add<TowerScreen>();
  container.Inject(tower);
  tower._drag = eng::Ref<eng::Gesture>(root->Add<eng::DragGesture>());
  scene.Attach(root);
  auto& templates = *tower._templates;
  const auto& roofSet = tower._skins->GetRoofSet(SelectedSkin(tower._userPref.get()));
  const TowerPlan plan = TowerPlan::For(tower._cats->Mask());
  tower._roofY = TowerLayoutCalculator::CalculateRoofWorldY(plan.RoofFloor());
  eng::Camera& camera = *tower._worldCamera;
  TitleUtils::ResetCameraProperties(camera, tower._roofY);

  auto bg = eng::Object::Create("BgAnchor");
  bg->GetTransform().SetLocalPosition({camera.position.x, camera.position.y, 0});
  bg->SetParent(root.get());
  tower._bg = eng::Ref<eng::Object>(*bg);

  // The tower's origin stands over the lobby; floors count up from it.
  auto body = eng::Object::Create("Tower");
  body->GetTransform().SetLocalPosition({0, TowerLayoutCalculator::kOriginHeight, 0});
  body->SetParent(root.get());
  auto& actor = body->Add<TowerActor>();
  tower._tower = eng::Ref<TowerActor>(actor);
  // Shown again after an activity, the cats take new spots, unless a flow keeps them in place.
  body->Add<CatAnchorShuffler>().Init(actor, tower._anchorShuffleFlag);
  if (tower._catHideFlag) tower._catHideFlag->Attach(actor);
  auto lobby = eng::Object::Create("LobbyAnchor");
  lobby->SetParent(body.get());
  TowerBoxFactory factory(templates, *tower._clipPlayers);
  auto& random = *tower._random;
  int floor = 0;
  for (CatType cat : plan.floors) {
    auto slot = eng::Object::Create("Floor_" + CatTypeUtils::ToResourceKeyString(cat));
    slot->GetTransform().SetLocalPosition({0, TowerLayoutCalculator::CalculateBoxLocalY(floor), 0});
    slot->SetParent(body.get());
    InteriorIndexMask interiors;
    if (const auto* model = tower._userData->CatRepo.TryGet(cat)) interiors = model->Interiors.GetMask();
    if (auto box = factory.Create(cat, *slot, random, interiors)) {
      if (box->controller)
        box->controller->onTapped = [&tower](eng::Object& cat) { tower.PlayCatTapped(cat); };
      actor.AddBox(std::move(*box));
      ++floor;
    } else {
      slot->Destroy();  // a cat the build has no box for: the floors above close the gap
    }
  }
  if (plan.moveInBox && templates.Has(kMoveInBox)) {
    auto slot = eng::Object::Create("Floor_MoveIn");
    slot->GetTransform().SetLocalPosition({0, TowerLayoutCalculator::CalculateBoxLocalY(floor), 0});
    slot->SetParent(body.get());
    auto& box = container.InstantiateTemplate(templates, kMoveInBox, *slot);
    auto& moveIn = box.Add<MoveInBoxActor>();
    container.Inject(moveIn);
    moveIn.Init(templates);
    ++floor;
  }
  // The roof over what was built, which may be lower than planned when a box was missing.
  tower._roofY = TowerLayoutCalculator::CalculateRoofWorldY(floor);
  TitleUtils::ResetCameraProperties(camera, tower._roofY);
  bg->GetTransform().SetLocalPosition({camera.position.x, camera.position.y, 0});
  auto roof = eng::Object::Create("RoofAnchor");
  roof->GetTransform().SetLocalPosition({0, tower._roofY, 0});
  roof->SetParent(root.get());
  actor.RegisterRoof(*roof);
  // The skin's sky, lobby and roof; a skin chosen while the tower is shown replaces the three.
  wirra::Container* scope = &container;
  auto slots = std::make_shared<TowerSkinSlots>(
      templates,
      [scope, &templates](std::string_view address, eng::Object& parent) -> eng::Object& {
        return scope->InstantiateTemplate(templates, address, parent);
      },
      camera,
      [sound = tower._sound] {
        if (sound) sound->PlayEffect("Sfx_Bush");
        eng::TheDevice().haptics.Impact(eng::HapticImpact::Light);
      });
  slots->Init(*bg, *lobby, *roof);
  slots->Switch(roofSet);
  container.Bind(slots);
  // Taps on the world reach the cats; the bubbles and the thoughts float over them.
  if (templates.Has(kWorldTaps)) container.InstantiateTemplate(templates, kWorldTaps, *root);
  tower._bubbles = TowerBubbles::Install(container, templates, actor, *root, random);
  // The veils the interior shop lays over the boxes it is not furnishing.
  auto covers = eng::Object::Create("BoxCovers");
  covers->SetParent(root.get());
  auto& coverManager = covers->Add<BoxCoverManager>();
  coverManager.Init(templates);
  coverManager.Sync(actor);
  container.Bind(std::static_pointer_cast<BoxCoverManager>(coverManager.shared_from_this()));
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
  eng::Ref<TowerScreen> self(tower);
  if (auto shell = tower._shell) {
    shell->visibility->AddVisible(*root);
    if (tower._hud) shell->visibility->AddVisible(*tower._hud);
    shell->floorOf = [self](CatType cat) { return self ? self->FloorOf(cat) : -1; };
    shell->floors = [self] { return self ? static_cast<int>(self->Boxes().size()) : 0; };
  }
  // The tower's own camera is the base of the camera's stack; shots and stories push theirs over it.
  tower._mainCamera = std::make_unique<MainCameraHandler>(
      tower._drag.Get(), [self] { return self ? self->_roofY : 0.f; }, tower._scrollLock);
  if (tower._ownership) tower._ownership->GiveOwnership(*tower._mainCamera);
  root->SetActive(true);
  return tower;
}

int TowerScreen::FloorOf(CatType cat) const {
  const auto& boxes = Boxes();
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i].cat == cat) return static_cast<int>(i);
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
  // Take-overs slide the HUD's edges away through the widget hide flag.
  auto& visibility = hud.Add<WidgetVisibilityDaemon>();
  container.Inject(visibility);
  auto rect = [&hud](std::string_view path) {
    eng::Object* o = hud.Find(path);
    return o ? dynamic_cast<eng::RectTransform*>(&o->GetTransform()) : nullptr;
  };
  // The quest cells follow the progression's quest lines; while nothing feeds them they stay hidden.
  auto quest = [&](std::string_view path, QuestLineType line, const char* provider) -> QuestWidget* {
    eng::Object* cell = hud.Find(path);
    if (!cell) return nullptr;
    auto& widget = cell->Add<QuestWidget>();
    container.Inject(widget);
    std::shared_ptr<IQuestProvider> feed;
    container.TryResolve(feed, wirra::Hasher::Hash(provider));
    widget.Init(line, feed);
    return &widget;
  };
  eng::Ref<QuestWidget> mainQuest(
      quest("Left/MainQuestSlot/QuestWidget_Main", QuestLineType::Main, "MainQuestProvider"));
  eng::Ref<QuestWidget> sideQuest(
      quest("Left/SideQuestSlot/QuestWidget_Side", QuestLineType::Side, "SideQuestProvider"));
  visibility.Init(rect("Top"), rect("Bottom"), rect("Right"), rect("Left"),
                  [mainQuest, sideQuest](bool blocked) {
                    if (mainQuest) mainQuest->SetMessagePopBlock(blocked);
                    if (sideQuest) sideQuest->SetMessagePopBlock(blocked);
                  });

  // Which buttons the player has earned, asked each time the HUD is shown; between, the events.
  TowerWidgetController* widgets = hud.Get<TowerWidgetController>();
  if (!widgets) widgets = &hud.Add<TowerWidgetController>();
  container.Inject(*widgets);
  TowerWidgetButtons buttons;
  buttons.levelWidget = hud.Find("Top/LevelWidget");
  buttons.interiorShop = hud.Find("Left/ShopSlot/InteriorShopButton");
  buttons.interiorShopFlag = hud.Find("Left/ShopSlot/InteriorShopButton/Flag");
  buttons.album = hud.Find("Right/AlbumSlot/AlbumButton");
  buttons.albumBadge = hud.Find("Right/AlbumSlot/AlbumButton/Badge");
  buttons.gallery = hud.Find("Right/GallerySlot/GalleryButton");
  buttons.playButton = hud.Find("Bottom/NonogramPlayButton");
  widgets->Init(buttons);
}

void TowerScreen::PlayCatTapped(eng::Object& cat) {
  if (_sound) _sound->PlayEffect("Sfx_CatQuorb");
  if (!_templates || !_templates->Has(kHeart)) return;
  auto* anchor = cat.Parent();
  const glm::vec3 at = (anchor ? anchor->GetTransform() : cat.GetTransform()).Position();
  auto& heart = _templates->Instantiate(kHeart, GetObject());
  heart.GetTransform().SetPosition({at.x, at.y + 1.6f, at.z - 1});
  eng::Ref<eng::Object> gone(heart);
  eng::Tweens::Interval(2.5f).SetTarget(heart).OnComplete([gone] {
    if (gone) gone->Destroy();
  });
}

void TowerScreen::OnEnable() {
  if (_music) _music->Push(std::string(kTowerMusic), kMusicToken);
  if (_loop)
    _tick = _loop->AddHook(eng::Phase::LateUpdate, 0, [this](const eng::FrameTime&) { FollowCamera(); });
}

void TowerScreen::OnDisable() {
  if (_music) _music->Remove(kMusicToken);
  _tick = {};
}

void TowerScreen::OnDestroy() {
  // The stack lives with the scene's container; the handler goes with the tower.
  if (_ownership && _mainCamera) _ownership->ReleaseOwnership(*_mainCamera);
}

void TowerScreen::FollowCamera() {
  if (!_worldCamera) return;
  const eng::Camera& camera = *_worldCamera;
  if (_bg) _bg->GetTransform().SetLocalPosition({camera.position.x, camera.position.y, 0});
  if (_dim) _dim->GetTransform().SetLocalPosition({camera.position.x, camera.position.y, -1});
}

}  // namespace zintra
