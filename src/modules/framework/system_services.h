// The screen machinery a scene gets: the object registry and the address providers, the tap lock and
// mask, the quit-prompt lock, the activity manager, the popup stack, opener and pools, the global
// prompts and the shared popup background, built on the app-wide back key and spinner.
#pragma once
#include <memory>

#include "engine/scene/object.h"
#include "engine/templates/templates.h"
#include "modules/framework/activity_manager.h"
#include "modules/framework/global_popup_opener.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/popup_opener.h"
#include "modules/framework/quit_prompt.h"
#include "modules/framework/scene_object_registry.h"
#include "modules/framework/screen_builder.h"
#include "modules/framework/shared_popup_bg.h"

namespace zintra {

struct SystemServices {
  // `build` makes what the services show (popups, activities) from the app's templates, injected by
  // the scene's container.
  SystemServices(ScreenBuilder build, eng::Object& popupRoot, eng::Object& hudRoot, eng::Object* activityRoot,
                 std::shared_ptr<BackKeyDispatcher> backKeyDispatcher, std::shared_ptr<Spinner> spinner);

  std::shared_ptr<SceneObjectRegistry> sceneObjects = std::make_shared<SceneObjectRegistry>();
  std::shared_ptr<InstanceProviderMap> instanceProviders;
  std::shared_ptr<GlobalTapGestureLock> tapLock = std::make_shared<GlobalTapGestureLock>();
  std::shared_ptr<GlobalTapGestureMask> tapMask = std::make_shared<GlobalTapGestureMask>();
  std::shared_ptr<QuitPopupLock> quitLock = std::make_shared<QuitPopupLock>();
  std::shared_ptr<ActivityManager> activities;
  std::shared_ptr<PopupStack> popupStack;
  std::shared_ptr<PopupOpener> popupOpener;
  std::shared_ptr<PopupPoolFactory> popupPools;
  std::shared_ptr<GlobalPopupOpener> globalPopups;
  std::shared_ptr<SharedPopupBgManager> sharedPopupBg;

  // Fills the component's injected fields that one of these services answers.
  void InjectInto(eng::Component& component) const;
};

}  // namespace zintra
