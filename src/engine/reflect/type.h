// One short description per type: its name, base, authored fields, injected fields and named
// methods. It serves the template loader, copying of live objects, property animation, animation
// and UI events, and the container. A type describes itself in a static Describe(TypeBuilder<T>&)
// and registers with a static RegisterType<T> in its .cpp file.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/type_name.h"
#include "engine/reflect/field_traits.h"

namespace eng {

// AssetAddress and TextKey mark text fields (or lists of them) whose values the bake checks against
// the baked assets and texts.
enum FieldFlags : unsigned { NoFlags = 0, Required = 1, Hidden = 2, AssetAddress = 4, TextKey = 8 };

struct FieldDesc {
  std::string name;
  const FieldType* type = nullptr;
  void* (*address)(Entity* owner) = nullptr;
  unsigned flags = NoFlags;
  void (*changed)(Entity* owner) = nullptr;  // after animation or copying writes the field
};

// A field the container fills: a shared pointer to a service of the given type, bound under the
// identifier text (empty: none). An optional field keeps its value when nothing is bound.
struct InjectDesc {
  std::string name;
  TypeId service = nullptr;
  std::string_view serviceName;
  void (*assign)(Entity* owner, std::shared_ptr<void> service) = nullptr;
  std::string id;
  bool optional = false;
};

// A method called by name: from an animation event, a UI event route or a timeline marker.
struct MethodArg {
  float number = 0;
  std::string text;
  Entity* object = nullptr;
};
struct MethodDesc {
  std::string name;
  void (*invoke)(Entity* owner, const MethodArg& arg) = nullptr;
};

class TypeDesc {
 public:
  std::string_view Name() const { return _name; }
  TypeId Id() const { return _id; }
  const TypeDesc* Base() const { return _base; }
  bool IsA(const TypeDesc& other) const;
  bool IsAbstract() const { return _create == nullptr; }
  std::shared_ptr<Entity> Create() const;

  std::span<const FieldDesc> OwnFields() const { return _fields; }
  std::vector<const FieldDesc*> Fields() const;  // bases first
  const FieldDesc* FindField(std::string_view name) const;
  std::vector<const InjectDesc*> Injected() const;
  bool HasInjected() const;  // fields or an after-inject method, without making the list
  // Called once the container filled the injected fields, before the object wakes.
  using AfterInjectFn = void (*)(Entity*);
  AfterInjectFn AfterInject() const;  // the nearest one along the bases, or none
  const MethodDesc* FindMethod(std::string_view name) const;

  // The registry, by the name templates use.
  static const TypeDesc* Find(std::string_view name);
  static std::vector<const TypeDesc*> All();

 private:
  template <typename T>
  friend class TypeBuilder;
  std::string _name;
  TypeId _id = nullptr;
  const TypeDesc* _base = nullptr;
  std::shared_ptr<Entity> (*_create)() = nullptr;
  std::vector<FieldDesc> _fields;
  std::vector<InjectDesc> _injected;
  std::vector<MethodDesc> _methods;
  void (*_afterInject)(Entity*) = nullptr;
};

template <typename T>
const TypeDesc& TypeOf();

void RegisterTypeDesc(const TypeDesc& (*get)());

}  // namespace eng

#include "engine/reflect/type_builder.h"
