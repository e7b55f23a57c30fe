/*
 * Turns a level key and a skin into a running level. Start is the whole path in one call: Prepare
 * settles which board is played, Start stores it if it is fresh, and Build assembles canvas,
 * activity and skin in a new scene. A caller may run Prepare and Build itself, in that order, but
 * then storing a fresh board is left to that caller. No pointer to the open level is kept here:
 * Current and Close find it again by its scene's name.
 */
#include "features/nonogram_game/level/nonogram_level_starter.h"

#include <algorithm>
#include <cctype>

#include "engine/core/address_uses.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "features/nonogram_game/board/board_config_asset.h"
#include "features/nonogram_game/level/nonogram_game.h"
#include "features/nonogram_game/skins/skin_controllers.h"

namespace zintra::nonogram {

namespace {

// Lists the activity and one address per skin value from 0 to Count - 1, so the enum's values must
// run from 0 without gaps.
const eng::UsesAddresses uses("the nonogram level", [] {
  std::vector<std::string> out{NonogramLevelStarter::kActivity};
  for (int s = 0; s < NonogramSkinKeyUtils::Count; ++s)
    out.push_back(NonogramLevelStarter::SkinAddress(static_cast<NonogramSkinKey>(s)));
  return out;
});

eng::Scene* FindScene(eng::Loop& loop) {
  for (auto& s : loop.Scenes())
    if (s->Name() == NonogramLevelStarter::kSceneName) return s.get();
  return nullptr;
}

}  // namespace

std::string NonogramLevelStarter::SkinAddress(NonogramSkinKey skin) {
  // SkyDay -> sky_day, GinghamCheck_Pink -> gingham_check_pink
  std::string name(NonogramSkinKeyUtils::ToStringFast(skin)), out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    // The underscore is dropped because the capital after it brings its own; keeping it would turn
    // GinghamCheck_Pink into gingham_check__pink. A part that began in lower case after an
    // underscore would run into the part before it.
    if (c == '_') continue;
    // The test on i keeps a leading capital from giving "_sky_day". The cast matters too: isupper
    // is undefined for a negative char.
    if (std::isupper(static_cast<unsigned char>(c)) && i > 0) out += '_';
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return "nonogram/skins/" + out;
}

// Null when no level scene is open or none of its roots holds a context. The pointer is borrowed
// from the scene's tree, so it must not be used after Close.
NonogramGameContext* NonogramLevelStarter::Current(eng::Loop& loop) {
  auto* scene = FindScene(loop);
  if (!scene) return nullptr;
  for (auto& root : scene->Roots())
    if (auto* context = root->GetInChildren<NonogramGameContext>(true)) return context;
  return nullptr;
}

void NonogramLevelStarter::Close(eng::Loop& loop) {
  // With no level open this does nothing, which lets Build call it every time.
  if (auto* scene = FindScene(loop)) loop.UnloadScene(*scene);
}

PreparedLevel NonogramLevelStarter::Prepare(const NonogramLevelLoader& loader, NonogramLevelKey key,
                                            std::optional<int> easySwitchOffLevel,
                                            const GameSnapshotIO* snapshots) {
  std::shared_ptr<const LevelData> level = NonogramLevelDataFactory::Create(loader, key, easySwitchOffLevel);
  // A snapshot that does not fit the level is not used: the level starts afresh and keeps that.
  std::optional<GameSnapshot> snapshot;
  if (snapshots) snapshot = snapshots->TryLoad(key);
  if (snapshot && !snapshot->IsValid(*level)) {
    eng::LogWarning("NonogramLevelStarter: the snapshot of {} is not this level's board; starting afresh",
                    key.ToString());
    snapshot.reset();
  }
  if (snapshot) return {key, level, std::move(*snapshot), false};
  GameSnapshot fresh(*level);
  return {key, level, std::move(fresh), true};
}

NonogramGameContext& NonogramLevelStarter::Start(eng::Loop& loop, eng::Templates& templates, eng::Camera& hud,
                                                 const NonogramLevelLoader& loader,
                                                 const NonogramLevelStart& start, LevelServices services) {
  auto prepared = Prepare(loader, start.key, start.easySwitchOffLevel, services.snapshots.get());
  // This has to come before the return below, which moves services away. A resumed board is not
  // written again.
  if (prepared.fresh && services.snapshots) services.snapshots->Save(start.key, prepared.snapshot.Bytes());
  return Build(loop, templates, hud, prepared, start.skin, start.isReplay, std::move(services));
}

NonogramGameContext& NonogramLevelStarter::Build(eng::Loop& loop, eng::Templates& templates, eng::Camera& hud,
                                                 const PreparedLevel& prepared, NonogramSkinKey skinKey,
                                                 bool isReplay, LevelServices services) {
  const auto& level = prepared.level;
  BoardConfigRepo configs(templates);
  const auto& config = configs.Get(level->Size());
  // Checked before Close, so a board size without a layout throws while the level already open is
  // still on screen.
  if (!config) throw std::runtime_error("No board layout for a board of " + std::to_string(level->Size()));
  Close(loop);
  auto& scene = loop.CreateScene(kSceneName);
  auto canvas = eng::Object::Create("NonogramCanvas", true);
  canvas->SetLayer(eng::Canvas::kUiLayer);
  auto& c = canvas->Add<eng::Canvas>();
  c.SetCamera(&hud);
  // A full-screen activity: over the screen it was opened from, under the popups, the toasts and the
  // veil, which must cover it on the way in and out.
  c.overrideSorting = true;
  c.sortingOrder = kCanvasSortingOrder;
  canvas->Add<eng::GraphicRaycaster>();
  scene.Attach(canvas);

  // The tree is built detached and becomes active only when it is placed on the canvas further
  // down. Filling the context has to stay between those two steps, or components could wake to an
  // empty one.
  auto tree = templates.Build(kActivity, /*underRect=*/true);
  auto& context = tree->GetRequired<NonogramGameContext>();
  const bool autoX = services.prefs ? services.prefs->AutoLaneX() : true;
  const bool smart = services.prefs ? services.prefs->SmartClueCompletion() : false;
  context.gameModel = std::make_shared<GameModel>(prepared.key, level, prepared.snapshot, autoX, smart);
  context.themeLevelKey = NonogramLevelConverter::ToThemeLevelKey(prepared.key);
  context.skin = skinKey;
  context.boardLayout = {level->Size(), *config};
  context.isReplay = isReplay;
  context.stopwatch = std::make_unique<NonogramGameStopwatch>(*services.prefs, prepared.key);
  // Overwrites whatever the caller put in this field, and must precede the move on the next line.
  // From there on the services are reached through the context only.
  services.templates = &templates;
  context.services = std::move(services);

  // The skin: its chipset stays on the activity; its background goes under the level's anchor.
  auto skin = templates.Build(SkinAddress(skinKey), /*underRect=*/true);
  auto* chipset = skin->Get<ColorChipset>();
  if (!chipset) throw std::runtime_error(SkinAddress(skinKey) + " has no ColorChipset");
  context.chipset = eng::Ref<ColorChipset>(*chipset);
  // Fetched while tree still owns the objects: the next line moves it away, and only references
  // taken earlier, such as this one and context, can be used.
  auto& game = tree->GetRequired<NonogramGame>();
  eng::Object& activity = eng::Place(std::move(tree), canvas.get(), nullptr, {}, eng::Activation::Active);
  // An activity without this anchor gets the skin directly under its root instead.
  auto* anchor = activity.Find("BgAnchor");
  eng::Place(std::move(skin), anchor ? anchor : &activity, nullptr, {}, eng::Activation::Active);
  // Runs after the skin is placed, so the binders inside the skin are coloured along with the
  // activity's own. They are gathered into a list first and applied afterwards. Objects created
  // later are not covered and must apply the chipset themselves, as the wrong guess bubble does.
  for (auto* binder : [&] {
         std::vector<ColorChipBinder*> all;
         activity.GetAllInChildren(all, true);
         return all;
       }())
    binder->Apply(*chipset);
  // Comes last of the required steps: the model, layout, services and chipset are all in the
  // context by now.
  game.SetUp(context);
  if (auto* effects = activity.Find("BoardOrigin/BoardView/Effects"))
    NonogramSkinFillEffectController::AddControllerIfNecessary(context, *effects);
  return context;
}

}  // namespace zintra::nonogram
