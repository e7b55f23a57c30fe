/*
 * Turns references set on scene components into container bindings. An entry hashes its
 * identifier, picks its target and calls a static Bind, which wraps the target in a pointer that
 * owns nothing. Component types registered beforehand bring their interfaces; the others get a
 * bare description made on demand. Bound objects must outlive their use through the container.
 */
#include "lib/container/scene_bindings.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/reflect/enum_desc.h"
#include "engine/scene/object.h"

namespace wirra {

namespace {

const eng::RegisterEnum<BindTypes> bindTypes({{"Self", BindTypes::Self},
                                              {"AllInterfaces", BindTypes::AllInterfaces},
                                              {"AllInterfacesAndSelf", BindTypes::AllInterfacesAndSelf}});
const eng::RegisterType<WirraBinding> binding;
const eng::RegisterType<WirraBindingMulti> multi;
const eng::RegisterType<WirraBindingCollection> collection;

// A function-local static exists by its first use, so BindableComponent objects in other files can
// register during static initialization in whatever order they run.
std::unordered_map<eng::TypeId, Any (*)(eng::Component&)>& Bindable() {
  static std::unordered_map<eng::TypeId, Any (*)(eng::Component&)> bindable;
  return bindable;
}

// A component type that registered no description is known by its name alone, so it can be bound
// as itself and nothing else. Components keep eng::Component as their first base, so the object's
// address is its own type's.
const TypeInfo& PlainTypeOf(const eng::TypeDesc& desc) {
  // One description per type, kept for the whole run, so pointers to it held by bindings stay
  // valid.
  static std::unordered_map<const eng::TypeDesc*, std::unique_ptr<TypeInfo>> plain;
  auto& info = plain[&desc];
  if (!info) {
    info = std::make_unique<TypeInfo>();
    info->id = desc.Id();
    info->name = std::string(desc.Name());
  }
  return *info;
}

// Scene objects are owned by their scene; a binding only points at them.
template <typename T>
std::shared_ptr<T> Unowned(T& object) {
  // The aliasing constructor with an empty owner gives a non-null pointer with use_count 0 that
  // never deletes; weak pointers made from it count as expired at once.
  return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

}  // namespace

void RegisterBindableComponent(eng::TypeId id, Any (*wrap)(eng::Component&)) {
  Bindable()[id] = wrap;
}

std::int32_t WirraBindingBase::IdOf(const std::string& identifier) {
  // 0 is the identifier resolutions use by default, so an unnamed binding answers a plain Resolve.
  return identifier.empty() ? 0 : Hasher::Hash(identifier);
}

void WirraBindingBase::Bind(Container& container, eng::Object& target, BindTypes bindType, std::int32_t id) {
  switch (bindType) {
    case BindTypes::Self:
      container.Bind(Unowned(target), id);
      return;
    case BindTypes::AllInterfaces:
      container.BindInterfacesTo(Unowned(target), id);
      return;
    case BindTypes::AllInterfacesAndSelf:
      container.BindInterfacesAndSelfTo(Unowned(target), id);
      return;
  }
  throw std::out_of_range("bindType");
}

void WirraBindingBase::Bind(Container& container, eng::Component& target, BindTypes bindType,
                            std::int32_t id) {
  Any self;
  // The lookup takes the exact runtime type: registering a base class does not cover a class
  // derived from it.
  if (auto it = Bindable().find(target.Type().Id()); it != Bindable().end()) {
    self = it->second(target);
  } else {
    self = Any{Unowned(target), &PlainTypeOf(target.Type())};
  }
  const TypeInfo& type = *self.type;
  // The enums number their cases differently, so a cast would be wrong: AllInterfaces is 1, and
  // flag 1 is Primary, while Interfaces is 2.
  switch (bindType) {
    case BindTypes::Self:
      container.BindInstance(type, self, BindFlag::Primary, id);
      return;
    case BindTypes::AllInterfaces:
      container.BindInstance(type, self, BindFlag::Interfaces, id);
      return;
    case BindTypes::AllInterfacesAndSelf:
      container.BindInstance(type, self, BindFlag::PrimaryAndInterfaces, id);
      return;
  }
  throw std::out_of_range("bindType");
}

void WirraBinding::Describe(eng::TypeBuilder<WirraBinding>& t) {
  t.Base<WirraBindingBase>()
      .Field<&WirraBinding::target>("target")
      .Field<&WirraBinding::component>("component")
      .Field<&WirraBinding::identifier>("identifier")
      .Field<&WirraBinding::bindType>("bindType");
}

void WirraBinding::Bind(Container& container) {
  const std::int32_t id = IdOf(identifier);
  // With neither reference set, nothing is bound and no error is raised.
  if (component) {
    WirraBindingBase::Bind(container, *component, bindType, id);
  } else if (target) {
    WirraBindingBase::Bind(container, *target, bindType, id);
  }
}

void WirraBindingMulti::Describe(eng::TypeBuilder<WirraBindingMulti>& t) {
  t.Base<WirraBindingBase>()
      .Field<&WirraBindingMulti::components>("components")
      .Field<&WirraBindingMulti::identifier>("identifier")
      .Field<&WirraBindingMulti::bindType>("bindType");
}

void WirraBindingMulti::Bind(Container& container) {
  const std::int32_t id = IdOf(identifier);
  // Components of the same type share one key, and the first in the list answers a single
  // resolution.
  for (auto& c : components)
    if (c) WirraBindingBase::Bind(container, *c, bindType, id);
}

void WirraBindingCollection::Describe(eng::TypeBuilder<WirraBindingCollection>& t) {
  t.Base<eng::Component>().Field<&WirraBindingCollection::bindings>("bindings");
}

void WirraBindingCollection::Bind(Container& container) {
  // Emptied before any entry binds, so a second or nested call finds nothing and no entry is bound
  // twice.
  auto entries = std::move(bindings);
  bindings.clear();
  for (auto& entry : entries)
    if (entry) entry->Bind(container);
}

bool WirraBindingCollection::TryBind(eng::Object& object, Container& container) {
  auto* on = object.Get<WirraBindingCollection>();
  if (!on) return false;
  on->Bind(container);
  return true;
}

}  // namespace wirra
