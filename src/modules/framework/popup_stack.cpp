/*
 * Carries a popup from container to exit. PreparePopupContainer supplies an inactive container,
 * ActivatePopup adds the touch block, exit components and back-key receiver and then turns the
 * container on, and the exit observer later calls InternalOnBeforeExitPopup. That step cuts off
 * input and starts a per-frame watch, which parks the container once it is empty. Much of the code
 * finds the popup by position, as child 1 behind the touch block, so the order of children must be
 * kept.
 */
#include "modules/framework/popup_stack.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raycaster.h"
#include "modules/framework/back_key_receiver.h"
#include "modules/framework/exit_handlers.h"
#include "modules/framework/touch_block_pool.h"

namespace zintra {

namespace {

// A popup always uses the back key, whether or not it exits, so the key never reaches what lies
// below it.
class PopupBackKeyDelegate final : public IBackKeyDelegate {
 public:
  PopupBackKeyDelegate(eng::Object& container, bool exit, std::shared_ptr<IBackKeyDelegate> own)
      : _container(container), _exit(exit), _own(std::move(own)) {}
  bool Invoke() override {
    // The popup's own delegate goes first, and a press it uses does not start the exit below.
    if (_own && _own->Invoke()) return true;
    if (_exit) PopupStack::ExitOnBackKey(_container);
    return true;
  }

 private:
  // A reference that can become empty, since the container may be destroyed before the key is
  // pressed; ExitOnBackKey tests it.
  eng::Ref<eng::Object> _container;
  bool _exit;
  std::shared_ptr<IBackKeyDelegate> _own;
};

const eng::RegisterType<PopupConfigProvider> configProvider;
const eng::RegisterType<PopupExitObserver> exitObserver;

}  // namespace

// On each container the stack made: where it goes back to once empty, and the sorting it came with.
class PopupContainerReturn final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<PopupContainerReturn>& t) { t.Base<eng::Component>(); }

  // Parks the empty container for the next popup; destroys it when its stack has gone.
  void Release() {
    eng::Object& container = GetObject();
    auto containers = _containers.lock();
    // The weak pointer fails once the stack is gone, and the park may have been destroyed on its
    // own; in both cases there is nowhere to wait.
    if (!containers || !containers->park) {
      container.Destroy();
      return;
    }
    container.SetActive(false);
    // Undoes what the last popup changed, since the next one may set nothing: a canvas that came
    // with order 0 and was raised to 50 goes back to 0. The raycast settings below were turned off
    // as the exit began and would leave the next popup deaf to input.
    if (auto* canvas = container.Get<eng::Canvas>()) {
      canvas->overrideSorting = _overrideSorting;
      canvas->sortingOrder = _sortingOrder;
    }
    if (auto* group = container.Get<eng::CanvasGroup>()) group->blocksRaycasts = true;
    if (auto* raycaster = container.Get<eng::GraphicRaycaster>()) raycaster->SetEnabled(true);
    container.SetParent(&*containers->park);
    containers->parked.emplace_back(container);
  }

  std::weak_ptr<PopupStack::Containers> _containers;
  bool _overrideSorting = false;
  int _sortingOrder = 0;
};

namespace {

const eng::RegisterType<PopupContainerReturn> containerReturn;

// Once a frame: the container leaves when its popup and touch block have both left it.
eng::Task<> CleanUpWhenEmpty(eng::Ref<eng::Object> container) {
  // The reference becomes empty if something else destroys the container, which ends the watch.
  while (container) {
    if (container->Children().empty()) {
      if (auto* back = container->Get<PopupContainerReturn>()) {
        back->Release();
      } else {
        // Containers made while the root had no scene carry no PopupContainerReturn and are
        // destroyed instead of parked.
        container->Destroy();
      }
      co_return;
    }
    co_await eng::NextFrame();
  }
}

}  // namespace

void PopupConfigProvider::Describe(eng::TypeBuilder<PopupConfigProvider>& t) {
  t.Base<eng::Component>()
      .Field<&PopupConfigProvider::_sortingOrder>("sortingOrder")
      .Field<&PopupConfigProvider::_isTouchBlockVisible>("isTouchBlockVisible")
      .Field<&PopupConfigProvider::_exitOnBackKey>("exitOnBackKey");
}

void PopupExitObserver::Describe(eng::TypeBuilder<PopupExitObserver>& t) {
  t.Base<eng::Component>();
}

void PopupExitObserver::Before(eng::Object& target) {
  PopupStack::InternalOnBeforeExitPopup(target);
}

PopupStack::PopupStack(eng::Object& root, std::shared_ptr<BackKeyDispatcher> backKeyDispatcher,
                       ScreenBuilder build)
    : _root(root), _backKeyDispatcher(std::move(backKeyDispatcher)), _build(std::move(build)) {}

eng::Object& PopupStack::PreparePopupContainer() {
  if (!_root) throw std::logic_error("popups opened after their canvas has gone");
  auto& parked = _containers->parked;
  while (!parked.empty()) {
    eng::Ref<eng::Object> container = parked.back();
    parked.pop_back();
    // Parked containers can be destroyed while they wait, so dead entries are dropped until a live
    // one is found or the list runs out.
    if (!container || container->IsDestroyed()) continue;
    container->SetParent(&*_root);
    return *container;
  }
  // Built inactive, so that nothing in it wakes before the wiring ends.
  auto& container = _build.BuildPlain(kContainerAddress, *_root);
  ++_containers->made;
  if (eng::Scene* scene = _root->GetScene()) {
    // The park is made once, with the first container that needs it, and is kept inactive so that
    // nothing under it runs.
    if (!_containers->park) {
      auto& park = scene->CreateObject("PopupContainerPark", nullptr, true);
      park.SetActive(false);
      _containers->park = eng::Ref<eng::Object>(park);
    }
    auto& back = container.Add<PopupContainerReturn>();
    back._containers = _containers;
    // Read before any popup has touched the canvas, so these are the values Release restores.
    if (const auto* canvas = container.Get<eng::Canvas>()) {
      back._overrideSorting = canvas->overrideSorting;
      back._sortingOrder = canvas->sortingOrder;
    }
  }
  return container;
}

void PopupStack::ActivatePopup(eng::Object& popup, eng::Object& container) {
  const auto* provider = popup.Get<PopupConfigProvider>();
  const PopupConfig config = provider ? provider->Get() : PopupConfig::Default();
  TouchBlockPool::Instance(_build.Templates()).Rent(config.isTouchBlockVisible, container);
  // The back key closes a popup through its IExitHandler; with none, ExitOnBackKey would find
  // nothing to call.
  if (!popup.Get<IExitHandler>()) popup.Add<ExitHandlerImmediate>();
  // A pooled popup comes through here at each showing. A second observer would return the touch
  // block and start the clean-up twice.
  if (!popup.Get<PopupExitObserver>()) popup.Add<PopupExitObserver>();
  auto own = BackKeyReceiver::FindTargetDelegate(popup);
  auto& receiver = container.GetRequired<BackKeyReceiver>();
  // Connected before the container is turned on, so the popup already owns the back key when it
  // appears.
  receiver.Connect(_backKeyDispatcher,
                   std::make_shared<PopupBackKeyDelegate>(container, config.exitOnBackKey, std::move(own)));
  container.SetActive(true);
  // With -1 the canvas is left alone; with 50, say, it leaves its parent's sorting and is drawn at
  // order 50.
  if (config.sortingOrder != -1)
    if (auto* canvas = container.Get<eng::Canvas>()) {
      canvas->overrideSorting = true;
      canvas->sortingOrder = config.sortingOrder;
    }
}

void PopupStack::Open(eng::Object& popup) {
  auto& container = PreparePopupContainer();
  // The popup must be in the container before ActivatePopup wires it.
  popup.SetParent(&container);
  ActivatePopup(popup, container);
  popup.SetActive(true);
}

eng::Object* PopupStack::FindOpened(const std::function<bool(eng::Object&)>& match) const {
  if (!_root) return nullptr;
  const auto& containers = _root->Children();
  // Walks from the last child back, so that the newest match wins.
  for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
    const auto& children = (*it)->Children();
    if (children.size() > 1 && !children[1]->IsDestroyed() && match(*children[1])) return children[1].get();
  }
  return nullptr;
}

eng::Object* PopupStack::FindOpenedByName(std::string_view name) const {
  return FindOpened([name](eng::Object& p) { return p.Name() == name; });
}

std::size_t PopupStack::OpenedCount() const {
  std::size_t count = 0;
  if (!_root) return 0;
  for (const auto& container : _root->Children()) {
    auto* receiver = container->Get<BackKeyReceiver>();
    // A closing popup has its receiver disconnected first, so it stops counting at once, even
    // while it is still in its container.
    if (container->Children().size() > 1 && receiver && receiver->Connected()) ++count;
  }
  return count;
}

void PopupStack::ExitOnBackKey(eng::Ref<eng::Object> ref) {
  if (!ref) {
    eng::LogError("[PopupStack] 주어진 팝업이 이미 파괴된 상태입니다.");
    return;
  }
  eng::Object& container = *ref;
  const auto& children = container.Children();
  eng::Object* target = nullptr;
  // With fewer than two children, a lone child that has an exit handler is taken for the popup and
  // closed normally. Otherwise no popup is left to close and the container is destroyed.
  if (children.size() > 1) {
    target = children[1].get();
  } else {
    eng::LogError("[PopupStack] 주어진 팝업의 자식이 2개가 아닙니다: {}", container.Name());
    if (!children.empty() && children[0]->Get<IExitHandler>()) {
      target = children[0].get();
    } else {
      container.Destroy();
      return;
    }
  }
  if (auto* handler = target->Get<IExitHandler>()) handler->Exit(*target);
}

void PopupStack::InternalOnBeforeExitPopup(eng::Object& popup) {
  eng::Object* container = popup.Parent();
  if (!container) return;
  if (auto* raycaster = container->Get<eng::GraphicRaycaster>()) raycaster->SetEnabled(false);
  // The raycaster of the canvas above would otherwise answer for the closing popup.
  if (auto* group = container->Get<eng::CanvasGroup>()) group->blocksRaycasts = false;
  // From here on a back press goes to another receiver, not to the popup that is already closing.
  if (auto* receiver = container->Get<BackKeyReceiver>()) receiver->Disconnect();
  if (!container->Children().empty()) {
    auto& block = *container->Children()[0];
    // If the touch block is missing, the popup itself may be child 0, and it must not be handed to
    // the touch block pool.
    if (auto* pool = TouchBlockPool::Existing(); pool && &block != &popup) pool->Return(block);
  }
  // The popup may stay for a while as it closes, so the container is not released here but by the
  // watch, once both children have left.
  [[maybe_unused]] auto cleanUp = CleanUpWhenEmpty(eng::Ref<eng::Object>(*container));
}

eng::Object& PopupStackUtils::OpenTemplateDeactivated(PopupStack& stack, std::string_view address) {
  auto& container = stack.PreparePopupContainer();
  eng::Object* popup = nullptr;
  try {
    // Built into a container that is still inactive, so nothing in the popup wakes before
    // ActivatePopup has wired it.
    popup = &stack.Builder().Build(address, container);
    stack.ActivatePopup(*popup, container);
  } catch (...) {
    // A popup that could not be made or wired leaves no empty container behind.
    container.Destroy();
    throw;
  }
  return *popup;
}

eng::Object& PopupStackUtils::OpenTemplate(PopupStack& stack, std::string_view address) {
  auto& popup = OpenTemplateDeactivated(stack, address);
  popup.SetActive(true);
  return popup;
}

}  // namespace zintra
