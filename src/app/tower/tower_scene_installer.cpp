// The tower scene's composition root for its shell: the gateway and what it stands on, the enters,
// the take-over flags and the reloader. Features register their own tower services under the same
// context name ("tower") in files of their own.
#include "app/tower/tower_camera_placement.h"
#include "app/tower/tower_scene.h"
#include "engine/scene/loop.h"
#include "features/world_objects/cat_anchor_shuffler.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "lib/container/kernel.h"
#include "lib/container/service_builder.h"
#include "modules/framework/camera_ownership.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/interruption_lock.h"
#include "modules/framework/quit_prompt.h"
#include "modules/game_base/flag_scopes.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/save_flag.h"
#include "modules/tower_shell/ad_sentinel.h"
#include "modules/tower_shell/scene_loader.h"
#include "modules/tower_shell/tower_camera_target.h"
#include "modules/tower_shell/tower_dimmed_layer.h"
#include "modules/tower_shell/tower_enters.h"
#include "modules/tower_shell/tower_exit_scope.h"
#include "modules/tower_shell/tower_flags.h"

namespace zintra {

namespace {

// Ends the sentinel's loop and subscriptions with the scene's container.
class AdSentinelDisposal final : public wirra::IDisposable {
 public:
  explicit AdSentinelDisposal(std::shared_ptr<AdSentinel> sentinel) : _sentinel(std::move(sentinel)) {}
  static void DescribeService(wirra::ServiceBuilder<AdSentinelDisposal>& s) {
    s.Implements<wirra::IDisposable>();
  }
  void Dispose() override { _sentinel->Dispose(); }

 private:
  std::shared_ptr<AdSentinel> _sentinel;
};

// Once a frame, the top camera handler drives the world camera with the scaled frame time.
class CameraOwnershipTicker final : public wirra::ITickable {
 public:
  CameraOwnershipTicker(std::shared_ptr<CameraOwnership> ownership, std::shared_ptr<eng::Loop> loop)
      : _ownership(std::move(ownership)), _loop(std::move(loop)) {}
  static void DescribeService(wirra::ServiceBuilder<CameraOwnershipTicker>& s) {
    s.Implements<wirra::ITickable>();
  }
  void Tick() override { _ownership->Tick(_loop->Time().deltaTime); }

 private:
  std::shared_ptr<CameraOwnership> _ownership;
  std::shared_ptr<eng::Loop> _loop;
};

template <typename T>
std::shared_ptr<T> Optional(wirra::Container& c) {
  std::shared_ptr<T> found;
  c.TryResolve(found);
  return found;
}

void InstallTowerShell(wirra::Container& c) {
  auto shell = std::make_shared<TowerSceneShell>();
  c.Bind(shell);
  auto inputLock = c.Resolve<InputLock>();
  // The world camera's stack of handlers: the tower's own at the base, shots and stories over it.
  auto cameraLock = std::make_shared<CameraUpdateLock>();
  auto ownership = std::make_shared<CameraOwnership>(c.Resolve<CameraRegistry>()->World(), cameraLock);
  c.Bind(cameraLock);
  c.Bind(ownership);
  c.BindInterfacesTo(std::make_shared<CameraOwnershipTicker>(ownership, c.Resolve<eng::Loop>()));
  c.Bind(std::make_shared<SceneReloader>(c.Resolve<ISceneLoader>(), inputLock, cameraLock));

  // The tower's visibility: what the tower scene lists, and the world camera.
  auto visibility = std::make_shared<TowerSceneVisibilityList>();
  shell->visibility = visibility;
  c.Bind(visibility);
  auto cameraFlag = std::make_shared<WorldCameraDisableFlag>(*c.Resolve<CameraRegistry>());
  c.Bind(cameraFlag);
  auto visibilitySwitch = std::make_shared<TowerVisibilitySwitch>(visibility, cameraFlag);
  c.Bind(visibilitySwitch);

  // The enters reach the features that are bound in this scene; the gateway fetches them.
  wirra::Container* scope = &c;
  auto provider = std::make_shared<TowerEnterProvider>(std::function<TowerEnterServices()>([scope] {
    return TowerEnterServices{Optional<IInteriorShopStarter>(*scope),
                              Optional<INonogramGalleryPopupOpener>(*scope),
                              Optional<IWaitForUpdateNotice>(*scope), Optional<ITowerFollowUps>(*scope)};
  }));
  c.Bind(std::shared_ptr<ITowerEnterProvider>(provider));
  auto holder = std::make_shared<TowerEnterHolder>(provider);
  c.Bind(holder);
  c.Bind(std::make_shared<TowerExitGrip>());
  // The floors are the tower's, known once it is built.
  std::weak_ptr<TowerSceneShell> weakShell = shell;
  auto placement = std::make_shared<TowerCameraPlacement>(
      c.Resolve<eng::Camera>("WorldCamera"),
      [weakShell](CatType cat) {
        auto s = weakShell.lock();
        return s && s->floorOf ? s->floorOf(cat) : -1;
      },
      [weakShell] {
        auto s = weakShell.lock();
        return s && s->floors ? s->floors() : 0;
      },
      [scope] { return Optional<ITowerCameraQuests>(*scope); });
  c.Bind(std::shared_ptr<ITowerCameraPlacement>(placement));
  c.Bind(std::make_shared<TowerGateway>(holder, visibilitySwitch, placement, inputLock));

  // The take-over flags, one of each in the scene.
  auto widgets = std::make_shared<WidgetHideFlag>();
  auto bubbles = std::make_shared<BubbleDeactivateFlag>();
  auto toasts = std::make_shared<AchievementToastLock>();
  auto scroll = std::make_shared<CameraScrollLockFlag>();
  c.Bind(widgets);
  c.Bind(bubbles);
  c.Bind(toasts);
  c.Bind(scroll);
  c.Bind(std::make_shared<CatAnchorShuffleFlag>());
  auto catHide = std::make_shared<CatActorHideFlag>(bubbles);
  c.Bind(catHide);
  c.Bind(std::shared_ptr<ICatActorHideFlag>(catHide));
  c.Bind(std::make_shared<AUIDisableFlag>());
  c.Bind(std::make_shared<HideOnInteriorShopFlag>());
  c.Bind(std::make_shared<TowerDimmedLayer>());
  LongtakeFlag::Services longtake{Optional<GlobalTapGestureMask>(c),
                                  Optional<InterruptionLock>(c),
                                  widgets,
                                  Optional<QuitPopupLock>(c),
                                  scroll,
                                  bubbles,
                                  toasts};
  c.Bind(std::shared_ptr<ILongtakeFlag>(std::make_shared<LongtakeFlag>(std::move(longtake))));

  // The ad sentinel, when the game has ads to guard; it stops with the scene.
  if (auto ads = Optional<IAdServices>(c)) {
    auto sentinel =
        std::make_shared<AdSentinel>(ads, c.Resolve<UserData>(), c.Resolve<SessionStore>(), inputLock);
    sentinel->Start();
    c.Bind(sentinel);
    c.BindInterfacesTo(std::make_shared<AdSentinelDisposal>(sentinel));
  }
}

const wirra::RegisterInstaller installer{"tower", "tower shell", &InstallTowerShell};

}  // namespace

}  // namespace zintra
