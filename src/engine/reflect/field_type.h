// How one C++ type of field is read from authored data, copied between live objects and animated.
// FieldTraits<T> provides the FieldType of T; the built-in ones are in field_traits.h.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/entity.h"
#include "engine/core/type_name.h"
#include "engine/reflect/node.h"

namespace eng {

class TypeDesc;

// What reading needs from the loader: references inside the template, and names the bake checks.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  // A fault in authored data; the bake collects these, the game throws.
  virtual void Fail(const Node& at, const std::string& message) = 0;
  // Resolves a reference to an object or component of the same template, after all exist.
  virtual void ResolveRef(const Node& at, const TypeDesc* wanted, std::function<void(Entity*)> assign) = 0;
  // Names the bake checks against the content: text keys, asset addresses, event codes.
  virtual void CheckName(const Node& at, std::string_view kind, const std::string& name) {}
};

// What copying a live object needs: where a copied reference inside the copied tree now points.
class CopyContext {
 public:
  virtual ~CopyContext() = default;
  virtual Entity* Map(Entity* original) const = 0;  // the copy, or the original when outside
};

struct FieldType {
  std::string name;
  void (*read)(const Node& node, void* field, ReadContext& context) = nullptr;
  void (*copy)(const void* from, void* to, const CopyContext& context) = nullptr;
  // Animation: how many float channels the value has (0: not animatable), and access to them.
  int channels = 0;
  float (*getChannel)(const void* field, int channel) = nullptr;
  void (*setChannel)(void* field, int channel, float value) = nullptr;
  // For references: the type they point at (checked when a template is loaded).
  const TypeDesc* (*refTarget)() = nullptr;
};

template <typename T, typename Enable = void>
struct FieldTraits;  // specialise with: static const FieldType& Get();

// A value struct of our own names its field type itself, beside its members:
//   struct Burst { ...; static const FieldType& AsField(); };
template <typename T>
struct FieldTraits<T, std::void_t<decltype(&T::AsField)>> {
  static const FieldType& Get() { return T::AsField(); }
};

}  // namespace eng
