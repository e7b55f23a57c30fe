// How the screen object for an address is made: by a provider registered for it (which may make the
// object itself, gather data while it loads, and complete it), or by default as the template at that
// address built through the container's injector. Popups and activities are opened by address here.
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/templates/templates.h"
#include "modules/framework/screen_builder.h"

namespace zintra {

// Data gathered for a new object while it is made; lists are pooled for the run.
class DependencyShelf {
 public:
  static DependencyShelf Rent();
  bool IsValid() const { return _data != nullptr; }
  void Add(std::any value) { _data->push_back(std::move(value)); }
  // The first value that is a T, taken off the shelf.
  template <typename T>
  bool TryPop(T& out) {
    for (auto it = _data->begin(); it != _data->end(); ++it)
      if (auto* v = std::any_cast<T>(&*it)) {
        out = std::move(*v);
        _data->erase(it);
        return true;
      }
    out = T{};
    return false;
  }
  void Return();

 private:
  std::vector<std::any>* _data = nullptr;
};

// A provider implements any of the three: it makes the object, collects data, or completes it.
class IInstanceProvideDelegate {
 public:
  virtual ~IInstanceProvideDelegate() = default;
  virtual bool Provides() const { return false; }
  virtual eng::Task<eng::Ref<eng::Object>> ProvideDeactivatedAsync(std::string address,
                                                                   eng::Ref<eng::Object> parent);
  virtual bool Collects() const { return false; }
  virtual eng::Task<> CollectAsync(std::string address, std::shared_ptr<DependencyShelf> result);
  virtual void Initialize(eng::Object&, DependencyShelf&) {}
};

class InstanceProvider {
 public:
  InstanceProvider(const ScreenBuilder* build, std::string address,
                   std::shared_ptr<IInstanceProvideDelegate> d)
      : _build(build), _address(std::move(address)), _delegate(std::move(d)) {}
  // The object, named after the address, still inactive.
  eng::Task<eng::Ref<eng::Object>> ProvideDeactivatedAsync(eng::Ref<eng::Object> parent) const;

 private:
  const ScreenBuilder* _build;
  std::string _address;
  std::shared_ptr<IInstanceProvideDelegate> _delegate;
};

class InstanceProviderMap {
 public:
  using Factory = std::function<std::shared_ptr<IInstanceProvideDelegate>()>;
  explicit InstanceProviderMap(ScreenBuilder build) : _build(std::move(build)) {}

  // An address already present is an error.
  void Add(std::string address, std::shared_ptr<IInstanceProvideDelegate> delegate);
  // Made on the address's first use, once.
  void Add(std::string address, Factory factory);
  bool TryGet(std::string_view address, std::unique_ptr<InstanceProvider>& out);
  eng::Task<eng::Ref<eng::Object>> ProvideDeactivatedAsync(std::string address, eng::Ref<eng::Object> parent);
  const ScreenBuilder& Builder() const { return _build; }

 private:
  struct Entry {
    std::shared_ptr<IInstanceProvideDelegate> delegate;
    Factory factory;
  };
  ScreenBuilder _build;
  std::unordered_map<std::string, Entry> _registry;
};

}  // namespace zintra
