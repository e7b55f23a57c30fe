/*
 * Each activity is built under a container of its own, wired for exit and the back key, and only
 * then switched on. The container carries the address as its name for lookups and holds the back
 * key receiver. On exit, the observer on the activity finds that container through the parent,
 * cuts it off from input before the exit and destroys it afterwards.
 */
#include "modules/framework/activity_manager.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/raycaster.h"
#include "modules/framework/back_key_receiver.h"
#include "modules/framework/exit_handlers.h"

namespace zintra {

namespace {
// Objects at namespace scope, so the types are registered during static initialization.
const eng::RegisterType<ActivityRoot> root;
const eng::RegisterType<ActivityExitObserver> observer;
const eng::RegisterType<ActivityStartButton> startButton;
}  // namespace

ActivityManager::ActivityManager(ScreenBuilder build, std::shared_ptr<InstanceProviderMap> instanceProviders,
                                 eng::Object* parent, std::shared_ptr<Spinner> spinner,
                                 std::shared_ptr<BackKeyDispatcher> backKeyDispatcher)
    : _build(std::move(build)),
      _instanceProviders(std::move(instanceProviders)),
      _parent(parent),
      _spinner(std::move(spinner)),
      _backKeyDispatcher(std::move(backKeyDispatcher)) {}

eng::Object& ActivityManager::PrepareContainer(std::string_view name) {
  if (!_parent) throw std::logic_error("activities started without an activity root");
  // Activated only once its activity is wired.
  auto& container = _build.BuildPlain(kContainerAddress, *_parent);
  // FindByName searches by this name, not by the activity's own.
  container.SetName(std::string(name));
  return container;
}

eng::Object& ActivityManager::StartDeactivated(std::string_view address) {
  auto& container = PrepareContainer(address);
  try {
    auto& activity = _build.Build(address, container);
    activity.SetName(std::string(address));
    ConnectInstance(activity, container);
    // The activity itself stays inactive, which leaves the caller time to fill it before
    // activating it.
    container.SetActive(true);
    return activity;
  } catch (...) {
    container.Destroy();
    throw;
  }
}

eng::Object& ActivityManager::Start(std::string_view address) {
  auto& activity = StartDeactivated(address);
  activity.SetActive(true);
  return activity;
}

// The address is taken by value: the coroutine needs its own copy after it suspends, when a
// caller's string may be gone.
eng::Task<eng::Ref<eng::Object>> ActivityManager::StartAsync(std::string address) {
  // Held in the coroutine's frame, so the spinner's scope lasts until the start succeeds or
  // throws.
  auto held = _spinner ? _spinner->Scope() : eng::Scope();
  // Kept as a Ref because the container can be destroyed during the wait; it is tested again
  // afterwards and before the cleanup.
  eng::Ref<eng::Object> container(PrepareContainer(address));
  try {
    auto activity = co_await _instanceProviders->ProvideDeactivatedAsync(address, container);
    if (!activity || !container)
      throw std::runtime_error("the activity " + address + " went before it started");
    ConnectInstance(*activity, *container);
    activity->SetActive(true);
    // Activated last, after the activity is wired and switched on inside it.
    container->SetActive(true);
    co_return activity;
  } catch (...) {
    // A failed start leaves no empty container named after the address.
    if (container) container->Destroy();
    throw;
  }
}

// Returns the first child of the first container with that name. Containers with no child are
// passed over, so one still waiting for its activity is not found.
eng::Object* ActivityManager::FindByName(std::string_view name) const {
  if (!_parent) return nullptr;
  for (auto& container : _parent->Children())
    if (container->Name() == name && !container->Children().empty()) return container->Children()[0].get();
  return nullptr;
}

void ActivityManager::ConnectInstance(eng::Object& activity, eng::Object& container) {
  // Defaults are added only where the activity brings no exit handler or observer of its own.
  if (!activity.Get<IExitHandler>()) activity.Add<ExitHandlerImmediate>();
  if (!activity.Get<ActivityExitObserver>()) activity.Add<ActivityExitObserver>();
  std::shared_ptr<IBackKeyDelegate> delegate = BackKeyReceiver::FindTargetDelegate(activity);
  // An activity without a delegate still gets one, so the receiver is connected in either case.
  if (!delegate) delegate = BackKeyDelegateConsume::Instance;
  container.GetRequired<BackKeyReceiver>().Connect(_backKeyDispatcher, std::move(delegate));
}

void ActivityManager::InternalOnBeforeExitActivity(eng::Object& container) {
  // Renamed so that FindByName no longer returns a closing activity, even when the same address is
  // started again before the exit ends.
  container.SetName("WILL_BE_DESTROYED");
  if (auto* raycaster = container.Get<eng::GraphicRaycaster>()) raycaster->SetEnabled(false);
  if (auto* group = container.Get<eng::CanvasGroup>()) group->blocksRaycasts = false;
  if (auto* receiver = container.Get<BackKeyReceiver>()) receiver->Disconnect();
}

void ActivityManager::InternalOnAfterExitActivity(eng::Object& container) {
  container.Destroy();
}

void ActivityRoot::Describe(eng::TypeBuilder<ActivityRoot>& t) {
  t.Base<eng::Component>();
}

void ActivityRoot::OnDestroy() {
  // Only the published root clears the reference; one that was already replaced leaves its
  // successor in place.
  if (_instance.Get() == &GetObject()) _instance = nullptr;
}

void ActivityExitObserver::Describe(eng::TypeBuilder<ActivityExitObserver>& t) {
  t.Base<eng::Component>();
}

void ActivityExitObserver::Before(eng::Object& target) {
  if (!target.Parent()) return;
  // Remembered here because After works from this reference and ignores its argument. A target
  // without a parent never sets it, so nothing is destroyed for it.
  _container = eng::Ref<eng::Object>(*target.Parent());
  ActivityManager::InternalOnBeforeExitActivity(*_container);
}

void ActivityExitObserver::After(eng::Object&) {
  if (_container) ActivityManager::InternalOnAfterExitActivity(*_container);
}

void ActivityStartButton::Describe(eng::TypeBuilder<ActivityStartButton>& t) {
  t.Base<eng::Component>()
      .Field<&ActivityStartButton::_address>("address", eng::AssetAddress)
      .Inject<&ActivityStartButton::_activityManager>("activityManager");
}

void ActivityStartButton::Awake() {
  // Without a Clickable on the same object no connection is made and the button stays inert.
  if (auto* clickable = GetObject().Get<Clickable>())
    _clicked = clickable->clicked.Connect([this] {
      if (_activityManager) [[maybe_unused]]
        auto task = _activityManager->StartAsync(_address);
    });
}

}  // namespace zintra
