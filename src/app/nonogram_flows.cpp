// The level's flows bound for the whole run: the start of a level (from the tower's play button,
// the result screen and the gallery), the way out of it, and the builder of its activity.
#include "app/nonogram_level.h"
#include "engine/io/folders.h"
#include "engine/render/camera.h"
#include "features/nonogram_game/flow/level_builder.h"
#include "features/nonogram_game/flow/level_exit.h"
#include "features/nonogram_game/flow/level_start_flow.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/save_flag.h"
#include "modules/game_services/user_pref.h"

namespace zintra {

namespace {

using namespace nonogram;

// The builder reads the level pictures from the packaged data and hands each level the services
// bound here, resolved when the level is built.
class AppLevelBuilder final : public INonogramLevelBuilder {
 public:
  explicit AppLevelBuilder(wirra::Container& c)
      : _c(c),
        _folders(c.Resolve<eng::Folders>()),
        _data(c.Resolve<UserData>()),
        _inner(
            *c.Resolve<eng::Loop>(), *c.Resolve<eng::Templates>(), *c.Resolve<eng::Camera>("HudCamera"),
            NonogramLevelLoader([folders = _folders](const std::string& path) -> std::optional<std::string> {
              try {
                return folders->ReadPackaged("Resources/" + path);
              } catch (const std::exception&) {
                return std::nullopt;  // an optional file (an easier picture, a list of crosses)
              }
            }),
            NonogramLevelBuilder::Player{[this] { return LevelServicesFrom(_c, *_folders); },
                                         [this] {
                                           const int skin =
                                               _c.Resolve<UserPref>()->SelectedNonogramSkin.Get();
                                           return skin >= 0 && skin < NonogramSkinKeyUtils::Count
                                                      ? static_cast<NonogramSkinKey>(skin)
                                                      : NonogramSkinKey::SkyDay;
                                         },
                                         [this]() -> std::optional<int> {
                                           const auto& progress = _data->NonogramProgress;
                                           if (progress.IsEasySwitchOn()) return std::nullopt;
                                           return progress.EasySwitchOffLevel;
                                         }}) {}
  static void DescribeService(wirra::ServiceBuilder<AppLevelBuilder>& s) {
    s.Implements<INonogramLevelBuilder>().Constructor<wirra::Container&>();
  }
  bool SnapshotExists(NonogramLevelKey key) const override { return _inner.SnapshotExists(key); }
  PreparedLevel Prepare(NonogramLevelKey key) override { return _inner.Prepare(key); }
  void SaveSnapshot(const PreparedLevel& level) override { _inner.SaveSnapshot(level); }
  // The tower stays hidden behind the level from its build to its close.
  NonogramGameContext& Build(const PreparedLevel& level, bool isReplay) override {
    auto cover = _c.Resolve<INonogramTowerSide>()->CoverTower();
    auto& context = _inner.Build(level, isReplay);
    std::vector<std::shared_ptr<INonogramLevelAddOn>> addOns;
    _c.ResolveAll(addOns);
    for (auto& addOn : addOns) addOn->OnLevelBuilt(context);
    // Other features read how many levels this run has started.
    ++_c.Resolve<SessionStore>()->NonogramGameStartCount;
    context.adFree = UserDataExtensions::HasPurchaseRemoveAds(*_data) || _data->PencilState.IsInfinite();
    _cover = std::move(cover);
    return context;
  }
  void Show(NonogramGameContext& context) override { _inner.Show(context); }
  NonogramGameContext* Current() override { return _inner.Current(); }
  void Close() override {
    _inner.Close();
    _cover.Release();
  }

 private:
  wirra::Container& _c;
  std::shared_ptr<eng::Folders> _folders;
  std::shared_ptr<UserData> _data;
  NonogramLevelBuilder _inner;
  eng::Scope _cover;
};

const wirra::RegisterInstaller flows{"project", "nonogram level flows", [](wirra::Container& c) {
                                       c.BindInterfacesTo<AppLevelBuilder>();
                                       c.BindInterfacesTo<NonogramGameStartFlow>();
                                       c.BindInterfacesTo<NonogramStagedLevelFlow>();
                                       c.BindInterfacesTo<NonogramGameExit>();
                                     }};

}  // namespace

}  // namespace zintra
