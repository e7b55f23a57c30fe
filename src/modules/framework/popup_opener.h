// Features open popups by address and get the popup's root back once it is shown and stacked: from a
// provider registered for the address, else from the template at that address built through the
// stack's builder. Often-used popups are pooled: closed, they are parked and rented again.
#pragma once
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "modules/framework/instance_providers.h"
#include "modules/framework/object_pool.h"
#include "modules/framework/popup_stack.h"
#include "modules/framework/spinner.h"

namespace zintra {

class PopupOpener {
 public:
  PopupOpener(std::shared_ptr<PopupStack> popupStack, std::shared_ptr<InstanceProviderMap> instanceProviders,
              std::shared_ptr<Spinner> spinner);

  // Completes once the popup is active and wired, within the call when nothing must be waited for.
  // An unknown address is a logged error and a failed task.
  eng::Task<eng::Ref<eng::Object>> OpenAsync(std::string address);
  eng::Object& OpenWithTemplate(std::string_view address);
  PopupStack& Stack() const { return *_popupStack; }

 private:
  eng::Task<eng::Ref<eng::Object>> AwaitProvided(eng::Task<eng::Ref<eng::Object>> provided,
                                                 eng::Ref<eng::Object> container);

  std::shared_ptr<PopupStack> _popupStack;
  std::shared_ptr<InstanceProviderMap> _instanceProviders;
  std::shared_ptr<Spinner> _spinner;
};

// One popup template's instances, made once and reused. A default value is invalid; holders make it
// with the factory on first use and keep it.
class PopupPool {
 public:
  PopupPool() = default;
  PopupPool(std::string address, std::shared_ptr<PopupStack> stack, std::shared_ptr<Spinner> spinner,
            eng::Object& stage);

  bool IsInvalid() const { return !_pool; }
  // A pooled popup wired into the stack but not yet active: the caller fills it, then activates it.
  eng::Task<eng::Ref<eng::Object>> OpenDeactivatedAsync();
  const ObjectPool& Pool() const { return *_pool; }

 private:
  std::shared_ptr<PopupStack> _popupStack;
  std::shared_ptr<Spinner> _spinner;
  std::shared_ptr<ObjectPool> _pool;
};

class PopupPoolFactory {
 public:
  PopupPoolFactory(std::shared_ptr<PopupStack> stack, std::shared_ptr<Spinner> spinner, eng::Object& stage)
      : _popupStack(std::move(stack)), _spinner(std::move(spinner)), _stage(stage) {}

  PopupPool CreatePool(std::string address) const;
  // "PopupSingletons" under the parent: inactive, stretched over it; where pooled popups wait.
  static eng::Object& CreateStage(eng::Object& parent);

 private:
  std::shared_ptr<PopupStack> _popupStack;
  std::shared_ptr<Spinner> _spinner;
  eng::Ref<eng::Object> _stage;
};

// Opens the popup at its address on a click.
class PopupOpenButton final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<PopupOpenButton>& t);

 protected:
  void Awake() override;

 private:
  std::string _address;
  std::shared_ptr<PopupOpener> _popupOpener;
  eng::Scope _clicked;
};

}  // namespace zintra
