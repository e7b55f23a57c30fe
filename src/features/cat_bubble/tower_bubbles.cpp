#include "features/cat_bubble/tower_bubbles.h"

#include "engine/scene/rect_transform.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "features/cat_bubble/cat_bubble_daemons.h"
#include "features/cat_bubble/cat_bubble_manager.h"
#include "features/cat_bubble/cat_bubble_views.h"
#include "features/cat_bubble/cat_random_thought_daemon.h"
#include "features/world_objects/tower_actor.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "lib/core/ui_layers.h"
#include "modules/framework/input_locks.h"
#include "modules/game_base/flag_scopes.h"

namespace zintra {

namespace {
constexpr std::string_view kThought = "tower/cat_thought";

// The manager holds its views by this: the scene owns the component, which may go first.
class ViewsRef final : public ICatBubbleSceneObjectManager {
 public:
  explicit ViewsRef(CatBubbleSceneObjectManager& views) : _views(views) {}
  ICatBubble* Spawn(CatBubblePrefabType look, CatType cat, std::uint8_t param, bool active) override {
    return _views ? _views->Spawn(look, cat, param, active) : nullptr;
  }
  void Despawn(ICatBubble& bubble) override {
    if (_views) _views->Despawn(bubble);
  }

 private:
  eng::Ref<CatBubbleSceneObjectManager> _views;
};
}  // namespace

TowerBubbles TowerBubbles::Install(wirra::Container& container, eng::Templates& templates, TowerActor& tower,
                                   eng::Object& parent, eng::Random& random) {
  TowerBubbles b;
  auto canvas = eng::Object::Create("AUICanvas", true);
  const int layer = static_cast<int>(LayerIndex::AUI);
  canvas->SetLayer(layer);
  auto& rect = static_cast<eng::RectTransform&>(canvas->GetTransform());
  rect.sizeDelta = {0, 0};
  rect.SetLocalScale(glm::vec3(1 / CatBubbleSceneObjectManager::kCanvasUnitsPerWorldUnit));
  canvas->Add<eng::Canvas>().renderMode = eng::CanvasRenderMode::World;
  canvas->Add<eng::GraphicRaycaster>();
  canvas->SetParent(&parent);
  b.canvas = eng::Ref<eng::Object>(*canvas);

  auto views = eng::Object::Create("CatBubbles", true);
  views->SetLayer(layer);
  views->SetParent(canvas.get());
  auto& v = views->Add<CatBubbleSceneObjectManager>();
  v.Init(templates, tower);
  b.views = eng::Ref<CatBubbleSceneObjectManager>(v);
  b.manager = std::make_shared<CatBubbleManager>(std::make_shared<ViewsRef>(v));
  container.Bind(b.manager);
  // The daemons that ask for hearts and chores, and the handler of taps on bubbles.
  auto& daemons = canvas->Add<CatBubbleDelayedInitializer>();
  container.Inject(daemons);
  daemons.Init(tower, b.manager, random);

  // The passing thoughts keep to an object of their own, so that what hides the bubbles (a story, a
  // take-over) stills them too: their daemon stops with it and starts again after.
  eng::Ref<eng::Object> thoughts;
  if (templates.Has(kThought)) {
    auto holder = eng::Object::Create("CatThoughts", true);
    holder->SetLayer(layer);
    static_cast<eng::RectTransform&>(holder->GetTransform()).sizeDelta = {0, 0};
    holder->SetParent(canvas.get());
    auto& thought = templates.Instantiate(kThought, *holder);
    thought.SetLayer(layer);
    auto& daemon = holder->Add<CatRandomThoughtDaemon>();
    container.Inject(daemon);
    daemon.Init(thought, b.manager, tower, random);
    b.thoughts = eng::Ref<CatRandomThoughtDaemon>(daemon);
    thoughts = eng::Ref<eng::Object>(*holder);
  }

  std::shared_ptr<BubbleDeactivateFlag> hide;
  if (container.TryResolve(hide) && hide) {
    eng::Ref<eng::Object> object(*views);
    b.showViews = std::make_shared<std::function<void(bool)>>([object, thoughts](bool active) {
      if (object) object->SetActive(active);
      if (thoughts) thoughts->SetActive(active);
    });
    hide->ConnectSceneObject(b.showViews);
  }
  return b;
}

}  // namespace zintra

namespace zintra {
namespace {
// Which world layers a tap may reach, and the lock cut-scenes hold over world taps: the tower's,
// bound before the tower shell that takes them.
const wirra::RegisterInstaller worldTaps{"tower", "tap routing", [](wirra::Container& c) {
                                           c.Bind(std::make_shared<GlobalTapGestureMask>());
                                           c.Bind(std::make_shared<GlobalTapGestureLock>());
                                         }};
}  // namespace
}  // namespace zintra
