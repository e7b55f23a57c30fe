// Scene bindings: components that bind objects of a scene or a template into a context's container,
// so that a screen's roots (the dialog root, the dim layer) are found like any service. The
// collection on a context's object binds its entries, in order, when the context is filled.
//   components:
//     - {type: WirraBinding, target: Root, identifier: DialogRoot}
//     - {type: WirraBindingCollection, bindings: [.:WirraBinding]}
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "lib/container/container.h"

namespace wirra {

enum class BindTypes : std::int32_t { Self = 0, AllInterfaces = 1, AllInterfacesAndSelf = 2 };

class WirraBindingBase : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<WirraBindingBase>& t) { t.Base<eng::Component>(); }
  virtual void Bind(Container& container) = 0;

  // An object under eng::Object; a component under its own type, and its interfaces when its type
  // registered them (RegisterBindableComponent). std::out_of_range for a bind type out of range.
  static void Bind(Container& container, eng::Object& target, BindTypes bindType, std::int32_t id);
  static void Bind(Container& container, eng::Component& target, BindTypes bindType, std::int32_t id);
  // The identifier's hash, or 0 when it is empty.
  static std::int32_t IdOf(const std::string& identifier);
};

// One object, or one component, under an identifier.
class WirraBinding final : public WirraBindingBase {
 public:
  static void Describe(eng::TypeBuilder<WirraBinding>& t);
  void Bind(Container& container) override;

  eng::Ref<eng::Object> target;
  eng::Ref<eng::Component> component;  // bound instead of the object when set
  std::string identifier;
  BindTypes bindType = BindTypes::Self;
};

// Several components under one identifier.
class WirraBindingMulti final : public WirraBindingBase {
 public:
  static void Describe(eng::TypeBuilder<WirraBindingMulti>& t);
  void Bind(Container& container) override;

  std::vector<eng::Ref<eng::Component>> components;
  std::string identifier;
  BindTypes bindType = BindTypes::Self;
};

// The bindings of a context's object; used once.
class WirraBindingCollection final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<WirraBindingCollection>& t);
  void Bind(Container& container);
  // Binds through the collection on `object`, if it carries one.
  static bool TryBind(eng::Object& object, Container& container);

  std::vector<eng::Ref<WirraBindingBase>> bindings;
};

// A component type that scene bindings may bind under its interfaces (its DescribeService's).
void RegisterBindableComponent(eng::TypeId id, Any (*wrap)(eng::Component&));
template <typename T>
struct BindableComponent {
  BindableComponent() {
    RegisterBindableComponent(eng::TypeIdOf<T>(), [](eng::Component& c) {
      return Container::Wrap(std::shared_ptr<T>(std::shared_ptr<void>(), static_cast<T*>(&c)));
    });
  }
};

}  // namespace wirra
