/*
 * Builds a scene's services and hands them to components by type. The constructor passes each
 * finished service into those that need it, and InjectInto walks the injections a component's type
 * declares and assigns the matching service.
 */
#include "modules/framework/system_services.h"

namespace zintra {

SystemServices::SystemServices(ScreenBuilder build, eng::Object& popupRoot, eng::Object& hudRoot,
                               eng::Object* activityRoot,
                               std::shared_ptr<BackKeyDispatcher> backKeyDispatcher,
                               std::shared_ptr<Spinner> spinner) {
  // The order here is a dependency order. The provider map goes into the activity manager and the
  // opener, the stack into the opener and the pools, the pools into the global opener; a line
  // moved up would pass on an empty pointer.
  instanceProviders = std::make_shared<InstanceProviderMap>(build);
  activities =
      std::make_shared<ActivityManager>(build, instanceProviders, activityRoot, spinner, backKeyDispatcher);
  popupStack = std::make_shared<PopupStack>(popupRoot, backKeyDispatcher, build);
  popupOpener = std::make_shared<PopupOpener>(popupStack, instanceProviders, spinner);
  popupPools =
      std::make_shared<PopupPoolFactory>(popupStack, spinner, PopupPoolFactory::CreateStage(hudRoot));
  globalPopups = std::make_shared<GlobalPopupOpener>(popupPools);
  sharedPopupBg = std::make_shared<SharedPopupBgManager>(popupRoot);
}

void SystemServices::InjectInto(eng::Component& component) const {
  for (const auto* inject : component.Type().Injected()) {
    auto offer = [&](const auto& service) {
      using T = typename std::decay_t<decltype(service)>::element_type;
      // A field whose type none of the services has is left as it was, and so is one whose service
      // is empty.
      if (inject->service == eng::TypeIdOf<T>() && service) inject->assign(&component, service);
    };
    offer(sceneObjects);
    offer(instanceProviders);
    offer(tapLock);
    offer(tapMask);
    offer(quitLock);
    offer(activities);
    offer(popupStack);
    offer(popupOpener);
    offer(popupPools);
    offer(globalPopups);
    offer(sharedPopupBg);
  }
}

}  // namespace zintra
