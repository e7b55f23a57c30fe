// The container: services bound by type, by their interfaces and by identifier, resolved from the
// nearest container up to the project's, each binding built once with the container it was bound
// in. Containers form a tree (project, scene, object) and are filled by installers, then only read.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "lib/container/errors.h"
#include "lib/container/provider_repo.h"

namespace eng {
class Component;
class Object;
class Scene;
class Templates;
}  // namespace eng

namespace wirra {

class SceneObjectContext;

class Container {
 public:
  Container(Container* parent, int capacity);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  Container* Parent() const { return _parent; }
  ProviderRepo& Repo() { return _repo; }

  // Ready objects, under their type, a given contract, or their interfaces (and themselves).
  template <typename T>
  void Bind(std::shared_ptr<T> instance, std::int32_t id = 0) {
    BindInstance(TypeOf<T>(), Wrap(std::move(instance)), BindFlag::Primary, id);
  }
  template <typename T>
  void Bind(std::shared_ptr<T> instance, std::string_view id) {
    Bind(std::move(instance), Hasher::Hash(id));
  }
  void Bind(const TypeInfo& contract, Any instance, std::int32_t id = 0);
  template <typename T>
  void BindInterfacesTo(std::shared_ptr<T> instance, std::int32_t id = 0) {
    BindInstance(TypeOf<T>(), Wrap(std::move(instance)), BindFlag::Interfaces, id);
  }
  template <typename T>
  void BindInterfacesAndSelfTo(std::shared_ptr<T> instance, std::int32_t id = 0) {
    BindInstance(TypeOf<T>(), Wrap(std::move(instance)), BindFlag::PrimaryAndInterfaces, id);
  }

  // Types, built on their first resolution (or by ResolveNonLazyProviders when nonLazy).
  void Bind(const TypeInfo& type, std::int32_t id = 0, ProvideDelegate provider = {},
            ArgumentArray arguments = {}, bool nonLazy = false);
  void BindInterfacesTo(const TypeInfo& type, std::int32_t id = 0, ProvideDelegate provider = {},
                        ArgumentArray arguments = {}, bool nonLazy = false);
  void BindInterfacesAndSelfTo(const TypeInfo& type, std::int32_t id = 0, ArgumentArray arguments = {},
                               bool nonLazy = false);
  template <typename T>
  void Bind(std::int32_t id = 0, ProvideDelegate provider = {}, ArgumentArray arguments = {},
            bool nonLazy = false) {
    Bind(TypeOf<T>(), id, std::move(provider), std::move(arguments), nonLazy);
  }
  template <typename T>
  void BindInterfacesTo(std::int32_t id = 0, ProvideDelegate provider = {}, ArgumentArray arguments = {},
                        bool nonLazy = false) {
    BindInterfacesTo(TypeOf<T>(), id, std::move(provider), std::move(arguments), nonLazy);
  }
  template <typename T>
  void BindInterfacesAndSelfTo(std::int32_t id = 0, ArgumentArray arguments = {}, bool nonLazy = false) {
    BindInterfacesAndSelfTo(TypeOf<T>(), id, std::move(arguments), nonLazy);
  }

  bool HasBinding(const TypeInfo& type, std::int32_t id = 0) const;
  // A list type collects every binding of its element (see ResolveAll) and always succeeds.
  bool TryResolve(const TypeInfo& type, std::int32_t id, Any& instance);
  // ResolveError "Failed to Resolve: <type>, <id>" when nothing is bound.
  Any Resolve(const TypeInfo& type, std::int32_t id = 0);
  // Every binding of the list's element along the chain, nearest container first; identifier 0
  // collects the bindings of every identifier.
  Any ResolveAll(const TypeInfo& listType, std::int32_t id = 0);
  void ResolveNonLazyProviders();

  template <typename T>
  std::shared_ptr<T> Resolve(std::int32_t id = 0) {
    return As<T>(Resolve(TypeOf<T>(), id));
  }
  template <typename T>
  std::shared_ptr<T> Resolve(std::string_view id) {
    return Resolve<T>(Hasher::Hash(id));
  }
  template <typename T>
  bool TryResolve(std::shared_ptr<T>& value, std::int32_t id = 0) {
    Any found;
    if (!TryResolve(TypeOf<T>(), id, found)) return false;
    value = As<T>(found);
    return true;
  }
  template <typename T>
  void ResolveAll(std::vector<std::shared_ptr<T>>& out, std::int32_t id = 0) {
    Collect(TypeOf<T>(), id, [&](const Any& a) { out.push_back(As<T>(a)); }, true);
  }
  // The same over this container's own bindings only (its kernel's view).
  template <typename T>
  void ResolveOwn(std::vector<std::shared_ptr<T>>& out) {
    Collect(TypeOf<T>(), 0, [&](const Any& a) { out.push_back(As<T>(a)); }, false);
  }

  // Builds (through the constructor hook or the type's described constructor) and injects.
  Any Instantiate(const TypeInfo& type, const ArgumentArray& extra = {});
  template <typename T>
  std::shared_ptr<T> Instantiate(const ArgumentArray& extra = {}) {
    return As<T>(Instantiate(TypeOf<T>(), extra));
  }
  void Inject(const Any& object, const ArgumentArray& extra = {});
  // A component's described fields in name order, then its after-inject method. A component under
  // an object context is injected by that context's container, which is filled first.
  void Inject(eng::Component& component, const ArgumentArray& extra = {});

  // A copy injected before any of its components wakes, left inactive, or then activated.
  eng::Object& InstantiateTemplateDeactivated(const eng::Object& original, eng::Object& parent,
                                              const ArgumentArray& extra = {});
  eng::Object& InstantiateTemplate(const eng::Object& original, eng::Object& parent,
                                   const ArgumentArray& extra = {});
  // The same from a packaged template, by address.
  eng::Object& InstantiateTemplateDeactivated(eng::Templates& templates, std::string_view address,
                                              eng::Object& parent, const ArgumentArray& extra = {});
  eng::Object& InstantiateTemplate(eng::Templates& templates, std::string_view address, eng::Object& parent,
                                   const ArgumentArray& extra = {});
  // A root of the scene.
  eng::Object& InstantiateTemplate(eng::Templates& templates, std::string_view address, eng::Scene& scene,
                                   const ArgumentArray& extra = {});

  // A ready object under its type, its interfaces, or both (the scene bindings' form).
  void BindInstance(const TypeInfo& type, Any instance, BindFlag flag, std::int32_t id);

  // Resolves the object to T: std::bad_cast when it is bound under T but is not one.
  template <typename T>
  static std::shared_ptr<T> As(const Any& any) {
    return std::static_pointer_cast<T>(CastOrThrow(any, TypeOf<T>()));
  }
  template <typename T>
  static Any Wrap(std::shared_ptr<T> object) {
    return Any{std::move(object), &TypeOf<T>()};
  }

 private:
  // The component's own fields, with this container.
  void InjectHere(eng::Component& component, const ArgumentArray& extra);
  // The container of an object context, filled first (under the context above it, or this one).
  Container& ContainerOf(SceneObjectContext& context, const ArgumentArray& extra);
  void BindType(const TypeInfo& type, BindFlag flag, std::int32_t id, ProvideDelegate provider,
                ArgumentArray arguments, bool nonLazy);
  template <typename F>
  void Collect(const TypeInfo& element, std::int32_t id, F&& add, bool chain);
  static std::shared_ptr<void> CastOrThrow(const Any& any, const TypeInfo& type);

  Container* _parent;
  ProviderRepo _repo;
  std::vector<ProviderRepo*> _chain;  // own first, then the ancestors'
  std::vector<int> _nonLazy;
};

template <typename F>
void Container::Collect(const TypeInfo& element, std::int32_t id, F&& add, bool chain) {
  for (ProviderRepo* repo : _chain) {
    // Read the count each step: building a service may bind more.
    for (int i = 0; i < repo->Count(); ++i) {
      const ProviderInfo& info = repo->At(i);
      if ((id != 0 && info.id != id) || !info.Answers(element.id)) continue;
      add(repo->Resolve(i));
    }
    if (!chain) break;
  }
}

}  // namespace wirra

#include "lib/container/service_builder.h"
