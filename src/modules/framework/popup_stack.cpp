#include "modules/framework/popup_stack.h"

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raycaster.h"
#include "modules/framework/back_key_receiver.h"
#include "modules/framework/exit_handlers.h"
#include "modules/framework/screen_templates.h"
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
    if (_own && _own->Invoke()) return true;
    if (_exit) PopupStack::ExitOnBackKey(_container);
    return true;
  }

 private:
  eng::Ref<eng::Object> _container;
  bool _exit;
  std::shared_ptr<IBackKeyDelegate> _own;
};

// Once a frame: the container goes when its popup and touch block have both left it.
eng::Task<> CleanUpWhenEmpty(eng::Ref<eng::Object> container) {
  while (container) {
    if (container->Children().empty()) {
      container->Destroy();
      co_return;
    }
    co_await eng::NextFrame();
  }
}

const eng::RegisterType<PopupConfigProvider> configProvider;
const eng::RegisterType<PopupExitObserver> exitObserver;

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

PopupStack::PopupStack(eng::Object& root, std::shared_ptr<BackKeyDispatcher> backKeyDispatcher)
    : _root(root), _backKeyDispatcher(std::move(backKeyDispatcher)) {}

eng::Object& PopupStack::PreparePopupContainer() {
  // Built inactive, so that nothing in it wakes before the wiring ends.
  return ScreenTemplates().Instantiate(kContainerAddress, *_root, {}, eng::Activation::Inactive);
}

void PopupStack::ActivatePopup(eng::Object& popup, eng::Object& container) {
  const auto* provider = popup.Get<PopupConfigProvider>();
  const PopupConfig config = provider ? provider->Get() : PopupConfig::Default();
  TouchBlockPool::Instance().Rent(config.isTouchBlockVisible, container);
  if (!popup.Get<IExitHandler>()) popup.Add<ExitHandlerImmediate>();
  if (!popup.Get<PopupExitObserver>()) popup.Add<PopupExitObserver>();
  auto own = BackKeyReceiver::FindTargetDelegate(popup);
  auto& receiver = container.GetRequired<BackKeyReceiver>();
  receiver.Connect(_backKeyDispatcher,
                   std::make_shared<PopupBackKeyDelegate>(container, config.exitOnBackKey, std::move(own)));
  container.SetActive(true);
  if (config.sortingOrder != -1)
    if (auto* canvas = container.Get<eng::Canvas>()) {
      canvas->overrideSorting = true;
      canvas->sortingOrder = config.sortingOrder;
    }
}

void PopupStack::Open(eng::Object& popup) {
  auto& container = PreparePopupContainer();
  popup.SetParent(&container);
  ActivatePopup(popup, container);
  popup.SetActive(true);
}

eng::Object* PopupStack::FindOpened(const std::function<bool(eng::Object&)>& match) const {
  if (!_root) return nullptr;
  const auto& containers = _root->Children();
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
  if (auto* receiver = container->Get<BackKeyReceiver>()) receiver->Disconnect();
  if (!container->Children().empty()) {
    auto& block = *container->Children()[0];
    if (&block != &popup) TouchBlockPool::Instance().Return(block);
  }
  [[maybe_unused]] auto cleanUp = CleanUpWhenEmpty(eng::Ref<eng::Object>(*container));
}

eng::Object& PopupStackUtils::OpenTemplateDeactivated(PopupStack& stack, const eng::Injector& inject,
                                                      std::string_view address) {
  auto& container = stack.PreparePopupContainer();
  eng::Object* popup = nullptr;
  try {
    popup = &ScreenTemplates().Instantiate(address, container, inject, eng::Activation::Inactive);
    stack.ActivatePopup(*popup, container);
  } catch (...) {
    // A popup that could not be made or wired leaves no empty container behind.
    container.Destroy();
    throw;
  }
  return *popup;
}

eng::Object& PopupStackUtils::OpenTemplate(PopupStack& stack, const eng::Injector& inject,
                                           std::string_view address) {
  auto& popup = OpenTemplateDeactivated(stack, inject, address);
  popup.SetActive(true);
  return popup;
}

}  // namespace zintra
