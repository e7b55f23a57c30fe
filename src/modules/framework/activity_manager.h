// Activities are full-screen screens over the world (a level, a shop, a mini-game). Each starts in a
// fresh container under the activity root, takes the back key, and closes through the exit protocol;
// closing destroys its container.
#pragma once
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/framework/exit_handler.h"
#include "modules/framework/instance_providers.h"
#include "modules/framework/screen_builder.h"
#include "modules/framework/spinner.h"

namespace zintra {

class ActivityManager {
 public:
  static constexpr const char* kContainerAddress = "ActivityContainer";

  ActivityManager(ScreenBuilder build, std::shared_ptr<InstanceProviderMap> instanceProviders,
                  eng::Object* parent, std::shared_ptr<Spinner> spinner,
                  std::shared_ptr<BackKeyDispatcher> backKeyDispatcher);

  // Injected and inactive, in an active container: the caller fills it, then activates it.
  eng::Object& StartDeactivated(std::string_view address);
  eng::Object& Start(std::string_view address);
  // Through a provider registered for the address, or the template there. A failed start leaves no
  // container behind.
  eng::Task<eng::Ref<eng::Object>> StartAsync(std::string address);
  eng::Object* FindByName(std::string_view name) const;

  eng::Object& PrepareContainer(std::string_view name);
  void ConnectInstance(eng::Object& activity, eng::Object& container);
  static void InternalOnBeforeExitActivity(eng::Object& container);
  static void InternalOnAfterExitActivity(eng::Object& container);

 private:
  ScreenBuilder _build;
  std::shared_ptr<InstanceProviderMap> _instanceProviders;
  eng::Ref<eng::Object> _parent;
  std::shared_ptr<Spinner> _spinner;
  std::shared_ptr<BackKeyDispatcher> _backKeyDispatcher;
};

// Where activities open; its object is published while it lives.
class ActivityRoot final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<ActivityRoot>& t);
  static eng::Object* Instance() { return _instance.Get(); }

 protected:
  void Awake() override { _instance = eng::Ref<eng::Object>(GetObject()); }
  void OnDestroy() override;

 private:
  static inline eng::Ref<eng::Object> _instance;
};

class ActivityExitObserver final : public eng::Component, public IExitObserver {
 public:
  static void Describe(eng::TypeBuilder<ActivityExitObserver>& t);
  void Before(eng::Object& target) override;
  void After(eng::Object& target) override;

 private:
  eng::Ref<eng::Object> _container;
};

// Starts the activity at its address on a click.
class ActivityStartButton final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<ActivityStartButton>& t);

 protected:
  void Awake() override;

 private:
  std::string _address;
  std::shared_ptr<ActivityManager> _activityManager;
  eng::Scope _clicked;
};

}  // namespace zintra
