/*
 * Wires the screen machinery into the containers at two levels. The project installer creates the
 * locks, back key dispatcher and spinner that the whole app shares, and InstallSystemServices adds
 * a popup canvas and the services of one scene on top of them. The scene step resolves the
 * dispatcher and the spinner, so the project's bindings must already be reachable from its
 * container.
 */
#include "modules/framework/screen_installers.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "lib/container/kernel.h"
#include "lib/container/service_builder.h"
#include "lib/core/canvas_registry.h"
#include "lib/core/global_stage.h"
#include "modules/framework/noticer.h"
#include "modules/framework/screen_builder.h"
#include "modules/framework/system_services.h"
#include "modules/framework/tooltip.h"

namespace zintra {

namespace {

// Popups stay on top only while the scene's other canvases use a lower sorting order than this.
constexpr int kPopupSortingOrder = 30;

// Once a frame, the back key's press goes down the dispatcher's stack.
class BackKeyTicker final : public wirra::ITickable {
 public:
  BackKeyTicker(std::shared_ptr<BackKeyDispatcher> dispatcher, std::shared_ptr<eng::Input> input)
      : _dispatcher(std::move(dispatcher)), _input(std::move(input)) {}
  static void DescribeService(wirra::ServiceBuilder<BackKeyTicker>& s) { s.Implements<wirra::ITickable>(); }
  // The dispatcher is called every frame, with false when the key did not go down, so it can also
  // count on a regular tick.
  void Tick() override { _dispatcher->Tick(_input->KeyWentDown(eng::Key::Back)); }

 private:
  std::shared_ptr<BackKeyDispatcher> _dispatcher;
  std::shared_ptr<eng::Input> _input;
};

// The app-wide views that have no owner of their own (toasts, tooltips) are built from the app's
// templates while the project's container lives.
class AppViews final : public wirra::IDisposable {
 public:
  explicit AppViews(const std::shared_ptr<eng::Templates>& templates) {
    Noticer::Initialize(templates);
    Tooltipper::Instance().SetTemplates(templates);
  }
  static void DescribeService(wirra::ServiceBuilder<AppViews>& s) { s.Implements<wirra::IDisposable>(); }
  // Noticer and Tooltipper are reached through static calls, not through the container, so what
  // the constructor gave them has to be taken back explicitly.
  void Dispose() override {
    Noticer::Initialize(nullptr);
    Tooltipper::Instance().SetTemplates(nullptr);
  }
};

const wirra::RegisterInstaller project{
    "project", "screen services", [](wirra::Container& c) {
      auto templates = c.Resolve<eng::Templates>();
      c.BindInterfacesTo(std::make_shared<AppViews>(templates));
      // The order follows the dependencies, and the same instances are passed on and bound. The
      // dispatcher and InputLock share one BackKeyLock, and the spinner takes the very InputLock
      // and InterruptionLock that others resolve. A second instance of any of these would split
      // the state, and a lock set through one would go unseen by the other.
      auto backKeyLock = std::make_shared<BackKeyLock>();
      auto backKeys = std::make_shared<BackKeyDispatcher>(*backKeyLock);
      auto inputLock = std::make_shared<InputLock>(backKeyLock);
      auto interruptions = std::make_shared<InterruptionLock>();
      c.Bind(backKeyLock);
      c.Bind(backKeys);
      c.Bind(inputLock);
      c.Bind(interruptions);
      c.Bind(std::make_shared<Spinner>(inputLock, interruptions, templates));
      c.BindInterfacesTo(std::make_shared<BackKeyTicker>(backKeys, c.Resolve<eng::Input>()));
    }};

// The scene's effect and popup canvases: the popup canvas made here, those its templates mark, and
// for a canvas none marks, one made on the stage under the scene's HUD root (or over the popups).
std::shared_ptr<CanvasRegistry> MakeCanvasRegistry(wirra::Container& c, eng::Scene& scene,
                                                   eng::Object& popups) {
  // The stage is optional and looked up once, here: without one the registry is still made, and
  // only creating a canvas fails. One bound later is not picked up.
  std::shared_ptr<GlobalStage> stage;
  c.TryResolve(stage);
  // The callbacks keep a plain pointer to the scene, so the scene must outlive the registry.
  eng::Scene* in = &scene;
  eng::Ref<eng::Object> fallback(popups);
  auto canvases = std::make_shared<CanvasRegistry>(
      [in](CanvasRegistry& registry) {
        for (const auto& root : in->Roots()) {
          std::vector<CanvasRegisterBehaviour*> marked;
          root->GetAllInChildren(marked, true);
          for (auto* marker : marked)
            registry.Register(static_cast<CanvasType>(marker->canvasType), &marker->GetObject());
        }
      },
      [in, stage, fallback](int sortingOrder) -> eng::Object& {
        // The popup canvas is the starting choice, and a HUD root found in the scene replaces it.
        // The search does not stop at the first match: if two root objects hold one, the later
        // root wins, with the first HUDRoot found inside it.
        eng::Object* hud = fallback.Get();
        for (const auto& root : in->Roots()) {
          std::vector<HUDRoot*> roots;
          root->GetAllInChildren(roots, true);
          if (!roots.empty()) hud = &roots.front()->GetObject();
        }
        if (!stage || !hud) throw std::logic_error("no stage or HUD root to make a canvas on");
        return CanvasFactory::Create(*stage, *hud, sortingOrder);
      });
  // The popup canvas is registered directly, as it is created in code and gets no marker component
  // here.
  canvases->Register(CanvasType::Popup, &popups);
  return canvases;
}

}  // namespace

void InstallSystemServices(wirra::Container& c, eng::Scene& scene) {
  // Popups draw on a canvas of their own over the scene's other canvases.
  auto& popups = scene.CreateObject("PopupCanvas", nullptr, true);
  popups.SetLayer(eng::Canvas::kUiLayer);
  popups.Add<eng::Canvas>().sortingOrder = kPopupSortingOrder;
  popups.Add<eng::GraphicRaycaster>();
  // The injection callback holds this pointer and runs whenever a copy is built, long after this
  // function returns, so the container must outlive the builder.
  wirra::Container* container = &c;
  auto s = std::make_shared<SystemServices>(
      ScreenBuilder(c.Resolve<eng::Templates>(),
                    [container](eng::Component& component) { container->Inject(component); }),
      popups, popups, ActivityRoot::Instance(), c.Resolve<BackKeyDispatcher>(), c.Resolve<Spinner>());
  // The services are bound one by one, and SystemServices itself is not, so a service added to it
  // can be resolved only after getting a line here.
  c.Bind(s->sceneObjects);
  c.Bind(s->instanceProviders);
  c.Bind(s->tapLock);
  c.Bind(s->tapMask);
  c.Bind(s->quitLock);
  c.Bind(s->activities);
  c.Bind(s->popupStack);
  c.Bind(s->popupOpener);
  c.Bind(s->popupPools);
  c.Bind(s->globalPopups);
  c.Bind(s->sharedPopupBg);
  c.Bind(MakeCanvasRegistry(c, scene, popups));
}

}  // namespace zintra
