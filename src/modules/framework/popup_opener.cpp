/*
 * Turns an address into a popup wired into the PopupStack, by one of three routes: a registered
 * provider, a packaged template, or a pool of reusable instances. Each route gets a container from
 * the stack, puts the popup in it and calls ActivatePopup, and the provider and pool routes
 * destroy that container themselves if they fail on the way. The spinner is optional and is held
 * for as long as a scope lives. PopupOpenButton starts the first two routes from a click.
 */
#include "modules/framework/popup_opener.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/scheduler.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/framework/exit_handlers.h"

namespace zintra {

PopupOpener::PopupOpener(std::shared_ptr<PopupStack> popupStack,
                         std::shared_ptr<InstanceProviderMap> instanceProviders,
                         std::shared_ptr<Spinner> spinner)
    : _popupStack(std::move(popupStack)),
      _instanceProviders(std::move(instanceProviders)),
      _spinner(std::move(spinner)) {}

eng::Task<eng::Ref<eng::Object>> PopupOpener::OpenAsync(std::string address) {
  std::unique_ptr<InstanceProvider> provider;
  if (_instanceProviders && _instanceProviders->TryGet(address, provider)) {
    eng::Ref<eng::Object> container(_popupStack->PreparePopupContainer());
    auto provided = provider->ProvideDeactivatedAsync(container);
    // A provider that finished at once skips the spinner and the extra frame. One that finished by
    // failing goes to AwaitProvided instead, whose catch destroys the container.
    if (provided.Done() && !provided.Failed()) {
      auto popup = provided.Result();
      // The container is still inactive here, so the popup wakes only when ActivatePopup turns the
      // container on, after the wiring.
      popup->SetActive(true);
      _popupStack->ActivatePopup(*popup, *container);
      co_return popup;
    }
    co_return co_await AwaitProvided(std::move(provided), container);
  }
  // Templates are read at once from the packaged data: a known address opens within the call.
  if (!_popupStack->Builder().Has(address)) {
    eng::LogError("[PopupOpener] no popup at address \"{}\"", address);
    throw eng::MissingAssetError(address);
  }
  co_return eng::Ref<eng::Object>(OpenWithTemplate(address));
}

eng::Task<eng::Ref<eng::Object>> PopupOpener::AwaitProvided(eng::Task<eng::Ref<eng::Object>> provided,
                                                            eng::Ref<eng::Object> container) {
  // Held in a local, so the spinner ends with this coroutine on success and on failure alike.
  auto held = _spinner ? _spinner->Scope() : eng::Scope();
  try {
    auto popup = co_await provided;
    co_await eng::NextFrame();
    // Either object may have been destroyed during the waits, so both references are tested again
    // before use.
    if (!popup || !container) throw std::runtime_error("the popup went before it was shown");
    popup->SetActive(true);
    _popupStack->ActivatePopup(*popup, *container);
    co_return popup;
  } catch (...) {
    // A popup that was never shown leaves no empty container behind.
    if (container) container->Destroy();
    throw;
  }
}

eng::Object& PopupOpener::OpenWithTemplate(std::string_view address) {
  return PopupStackUtils::OpenTemplate(*_popupStack, address);
}

PopupPool::PopupPool(std::string address, std::shared_ptr<PopupStack> stack, std::shared_ptr<Spinner> spinner,
                     eng::Object& stage)
    : _popupStack(std::move(stack)), _spinner(std::move(spinner)) {
  const ScreenBuilder& build = _popupStack->Builder();
  if (!build.Has(address)) eng::LogError("[PopupPool] no popup at address \"{}\"", address);
  _pool = std::make_shared<ObjectPool>(std::move(address), stage,
                                       [build](ObjectPool& pool, eng::Object& parent) -> eng::Object& {
                                         auto& popup = build.Build(pool.Address(), parent);
                                         // Without a handler here, ActivatePopup would add
                                         // ExitHandlerImmediate to the pooled popup.
                                         if (!popup.Get<IExitHandler>()) popup.Add<ExitHandlerDoNothing>();
                                         // A weak pointer, so that a popup does not keep its own
                                         // pool alive.
                                         popup.Add<ExitObserverReturnToPool>().pool = pool.weak_from_this();
                                         return popup;
                                       });
}

// Nothing in the body is awaited, so the spinner is held only while the popup is rented and wired.
// The container is made active by the wiring, but the popup itself is left for the caller to
// activate.
eng::Task<eng::Ref<eng::Object>> PopupPool::OpenDeactivatedAsync() {
  if (!_pool) throw std::logic_error("a popup pool used before it was made");
  auto held = _spinner ? _spinner->Scope() : eng::Scope();
  eng::Ref<eng::Object> container(_popupStack->PreparePopupContainer());
  try {
    eng::Ref<eng::Object> popup(_pool->Rent(*container));
    _popupStack->ActivatePopup(*popup, *container);
    co_return popup;
  } catch (...) {
    if (container) container->Destroy();
    throw;
  }
}

PopupPool PopupPoolFactory::CreatePool(std::string address) const {
  if (!_stage) throw std::logic_error("the popup stage has gone");
  return PopupPool(std::move(address), _popupStack, _spinner, *_stage);
}

eng::Object& PopupPoolFactory::CreateStage(eng::Object& parent) {
  auto tree = eng::Object::Create("PopupSingletons", true);
  auto& rect = static_cast<eng::RectTransform&>(tree->GetTransform());
  // With the anchors on the parent's corners, sizeDelta is added to the parent's size: zero over a
  // 1080 by 1920 parent gives 1080 by 1920.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return eng::Place(tree, &parent, nullptr, {}, eng::Activation::Inactive);
}

void PopupOpenButton::Describe(eng::TypeBuilder<PopupOpenButton>& t) {
  t.Base<eng::Component>()
      .Field<&PopupOpenButton::_address>("address", eng::AssetAddress)
      .Inject<&PopupOpenButton::_popupOpener>("popupOpener");
}

namespace {
const eng::RegisterType<PopupOpenButton> openButton;
}

void PopupOpenButton::Awake() {
  // Without a Clickable on the same object the button stays unconnected. The connection is kept in
  // a member because the handler captures this.
  if (auto* clickable = GetObject().Get<Clickable>())
    _clicked = clickable->clicked.Connect([this] {
      if (_popupOpener) [[maybe_unused]]
        auto task = _popupOpener->OpenAsync(_address);
    });
}

}  // namespace zintra
