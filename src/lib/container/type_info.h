// What the container knows of a type: its identity and short name, the interfaces it can be bound
// and cast to, whether it is a list of services, and how to build and inject it. A service states
// all of this at build time in a static DescribeService(wirra::ServiceBuilder<T>&); a type without
// one is bound and resolved as itself only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_name.h"

namespace wirra {

class Container;
class ArgumentArray;
struct TypeInfo;

// An object the container holds: a pointer to it as its own type, and that type.
struct Any {
  std::shared_ptr<void> ptr;
  const TypeInfo* type = nullptr;
  explicit operator bool() const { return ptr != nullptr; }
};

struct Upcast {
  const TypeInfo& (*target)();
  std::shared_ptr<void> (*cast)(const std::shared_ptr<void>& self);
};

// A field filled after construction, or a parameter, in the order the container visits them.
struct InjectedField {
  std::string name;
  const TypeInfo& (*type)();
  std::int32_t id = 0;
  bool optional = false;
  void (*assign)(void* self, const Any& value) = nullptr;
};

struct TypeInfo {
  eng::TypeId id = nullptr;
  std::string name;                   // short and readable: "PopupStack", "ITickable[]"
  std::vector<Upcast> interfaces;     // what BindInterfacesTo binds it under
  const TypeInfo* element = nullptr;  // a list of services: std::vector<std::shared_ptr<E>>
  Any (*makeList)(const std::vector<Any>& items) = nullptr;
  Any (*construct)(Container& container, const ArgumentArray& extra) = nullptr;
  std::vector<InjectedField> fields;  // sorted by name, letter case ignored
  void (*afterInject)(void* self, Container& container, const ArgumentArray& extra) = nullptr;

  bool IsList() const { return element != nullptr; }
  bool NeedsInjection() const { return !fields.empty() || afterInject; }
  // The same object seen as `target` (itself or one of its interfaces, at any depth); empty if not.
  std::shared_ptr<void> CastTo(const std::shared_ptr<void>& self, eng::TypeId target) const;
  bool Is(eng::TypeId target) const;
};

template <typename T>
const TypeInfo& TypeOf();

// The readable short name of a C++ type name: namespaces dropped, "a::B<c::D>" as "B<D>".
std::string ShortName(std::string_view typeName);
// Visits fields in ascending name order, ignoring letter case.
void SortFields(std::vector<InjectedField>& fields);

}  // namespace wirra
