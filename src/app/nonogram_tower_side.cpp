// What the level's flows hold of the screen they are opened over: the run's one veil, and while a
// tower scene is up, its gateway (hidden behind the level, entered again with the enter reserved
// for the occasion) and its HUD's widget groups.
#include "app/nonogram_tower_side.h"
#include "engine/tasks/scheduler.h"
#include "features/nonogram_game/difficulty/difficulty_selector.h"
#include "features/nonogram_game/flow/level_seams.h"
#include "features/nonogram_tutorial/tutorial_flow.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "lib/container/kernel.h"
#include "modules/framework/global_popup_opener.h"
#include "modules/framework/popup_opener.h"
#include "modules/framework/scene_transition.h"
#include "modules/game_base/flag_scopes.h"
#include "modules/tower_shell/tower_gateway.h"

namespace zintra {
namespace {

using namespace nonogram;

// Lives in the project container, so it is there with or without a tower scene. The gateway and
// the widget flag are held weakly and locked afresh in each call: with no tower up, the scopes
// come back empty, a reservation is dropped and IsEntering answers false. The veil is held
// strongly and works either way.
class TowerSideRelay final : public INonogramTowerSide {
 public:
  explicit TowerSideRelay(std::shared_ptr<SceneTransition> veil) : _veil(std::move(veil)) {}
  static void DescribeService(wirra::ServiceBuilder<TowerSideRelay>& s) {
    s.Implements<INonogramTowerSide>().Constructor<std::shared_ptr<SceneTransition>>();
  }
  void Attach(std::weak_ptr<TowerGateway> gateway, std::weak_ptr<WidgetHideFlag> widgets) {
    _gateway = std::move(gateway);
    _widgets = std::move(widgets);
  }
  // Clears the references only if they still belong to the caller's scene. If scene A attaches,
  // then B, and A is disposed last, the lock yields B's gateway, which differs from A's, so B
  // stays attached.
  void Detach(const TowerGateway* gateway) {
    if (_gateway.lock().get() == gateway) _gateway.reset(), _widgets.reset();
  }

  eng::Task<> VeilInAsync() override { co_await _veil->EnterAsync(); }
  void VeilOut() override { _veil->Exit(); }
  eng::Scope HideWidgets() override {
    auto widgets = _widgets.lock();
    if (!widgets) return {};
    widgets->SetAll();
    // The scope keeps its own weak copy, so the undo reaches the flag that was set even if another
    // tower has attached since, and does nothing once that flag is gone.
    return eng::Scope([weak = _widgets] {
      if (auto w = weak.lock()) w->UnsetAll();
    });
  }
  eng::Scope BlockEnter() override {
    auto gateway = _gateway.lock();
    if (!gateway) return {};
    gateway->BlockEnter();
    return eng::Scope([weak = _gateway] {
      if (auto g = weak.lock()) g->UnblockEnter();
    });
  }
  // The cast carries the number across unchanged, so both enums must keep equal values for the
  // same kind of enter.
  void ReserveEnter(NonogramTowerEnter enter, std::int32_t argument) override {
    if (auto gateway = _gateway.lock())
      gateway->Holder().Reserve(static_cast<TowerEnterType>(enter), argument);
  }
  bool IsEntering() const override {
    auto gateway = _gateway.lock();
    return gateway && gateway->IsEntering();
  }
  // The tower exits at once and enters again when the returned scope ends, so the caller has to
  // hold the scope for as long as the level covers it. An enter meant for that return must be
  // reserved before then.
  eng::Scope CoverTower() override {
    auto gateway = _gateway.lock();
    if (!gateway) return {};
    gateway->Exit();
    return eng::Scope([weak = _gateway] {
      if (auto g = weak.lock()) g->Enter();
    });
  }

 private:
  std::shared_ptr<SceneTransition> _veil;
  std::weak_ptr<TowerGateway> _gateway;
  std::weak_ptr<WidgetHideFlag> _widgets;
};

// Made once the tower scene's shell is bound; lets the relay go with the scene.
class TowerSideAttachment final : public wirra::IDisposable {
 public:
  TowerSideAttachment(std::shared_ptr<TowerSideRelay> relay, std::shared_ptr<TowerGateway> gateway,
                      std::shared_ptr<WidgetHideFlag> widgets, std::shared_ptr<TowerPrompts> prompts,
                      std::shared_ptr<GlobalPopupOpener> opener, std::shared_ptr<PopupOpener> popups)
      : _relay(std::move(relay)),
        _gateway(gateway.get()),
        _prompts(std::move(prompts)),
        _opener(opener.get()),
        _popups(popups.get()) {
    _relay->Attach(gateway, widgets);
    // The shared prompts object is filled in place rather than replaced, so everyone already
    // holding it sees the new scene's openers.
    _prompts->opener = opener;
    _prompts->popups = popups;
  }
  static void DescribeService(wirra::ServiceBuilder<TowerSideAttachment>& s) {
    s.Implements<wirra::IDisposable>()
        .Constructor<std::shared_ptr<TowerSideRelay>, std::shared_ptr<TowerGateway>,
                     std::shared_ptr<WidgetHideFlag>, std::shared_ptr<TowerPrompts>,
                     std::shared_ptr<GlobalPopupOpener>, std::shared_ptr<PopupOpener>>();
  }
  // Each reference is checked on its own and cleared only if it is still the one this scene put
  // there, so a scene disposed late leaves its successor's prompts alone.
  void Dispose() override {
    _relay->Detach(_gateway);
    if (_prompts->opener.lock().get() == _opener) _prompts->opener.reset();
    if (_prompts->popups.lock().get() == _popups) _prompts->popups.reset();
  }

 private:
  std::shared_ptr<TowerSideRelay> _relay;
  // Kept raw for comparing identity in Dispose and not dereferenced there, so it does not extend
  // the gateway's life.
  const TowerGateway* _gateway;
  std::shared_ptr<TowerPrompts> _prompts;
  const GlobalPopupOpener* _opener;
  const PopupOpener* _popups;
};

// The difficulty selector opens on the tower scene's popup stack.
class TowerDifficultySelectorOpener final : public INonogramDifficultySelectorOpener {
 public:
  explicit TowerDifficultySelectorOpener(std::shared_ptr<TowerPrompts> prompts)
      : _prompts(std::move(prompts)) {}
  static void DescribeService(wirra::ServiceBuilder<TowerDifficultySelectorOpener>& s) {
    s.Implements<INonogramDifficultySelectorOpener>().Constructor<std::shared_ptr<TowerPrompts>>();
  }
  // Returns without waiting for the popup, and does nothing while no tower's popup stack is
  // attached.
  void Open() override {
    if (auto popups = _prompts->popups.lock())
      eng::Forget(popups->OpenAsync(NonogramDifficultySelector::kAddress));
  }

 private:
  std::shared_ptr<TowerPrompts> _prompts;
};

const wirra::RegisterInstaller project{
    "project", "nonogram level tower side", [](wirra::Container& c) {
      // Bound as itself too, because the attachment needs Attach and Detach, which are not part of
      // the interface.
      c.BindInterfacesAndSelfTo<TowerSideRelay>();
      // One instance for the whole project: the tutorial's lambda below captures this same object
      // and locks the opener at each call, so it follows whichever tower is up.
      auto prompts = std::make_shared<TowerPrompts>();
      c.Bind(prompts);
      c.BindInterfacesTo<TowerDifficultySelectorOpener>();
      // The lessons ask their skip question on the tower's prompts too.
      c.Bind(std::make_shared<NonogramTutorialPrompts>(
          NonogramTutorialPrompts{[prompts] { return prompts->opener.lock(); }}));
    }};
// The attachment does its work in its constructor, so it is made eagerly; created lazily, it would
// leave the relay and the prompts empty until something asked for it.
const wirra::RegisterInstaller tower{"tower", "nonogram level tower side", [](wirra::Container& c) {
                                       c.BindInterfacesTo<TowerSideAttachment>(0, {}, {}, /*nonLazy=*/true);
                                     }};

}  // namespace
}  // namespace zintra
