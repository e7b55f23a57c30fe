// The field types the engine knows: numbers, text, vectors, colours, enumerations with registered
// names, lists, and Refs to objects and components of the same template.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/reflect/enum_desc.h"
#include "engine/reflect/field_type.h"

namespace eng {

namespace detail {
void ReadNumber(const Node& node, double& out, ReadContext& context);
void ReadFloats(const Node& node, float* out, int count, ReadContext& context);
void ReadColor(const Node& node, Color& out, ReadContext& context);
bool ReadEnum(const Node& node, const std::vector<std::pair<std::string, std::int64_t>>& names,
              std::int64_t& out, ReadContext& context);

// The static is built once per T, so the name and n of the first call stay for the run and one T
// cannot serve two names. T has to consist of packed floats and nothing else, because reading and
// both channel accessors treat its address as a float array. Callers keep ch below n.
template <typename T>
const FieldType& MakeFloats(const char* name, int n) {
  static const FieldType type{name,
                              [](const Node& node, void* f, ReadContext& c) {
                                // The count comes from the size of T: a glm::vec3 of 12 bytes
                                // gives 12 / 4 = 3 floats, which has to agree with the n passed
                                // for its channels.
                                ReadFloats(node, reinterpret_cast<float*>(f), sizeof(T) / 4, c);
                              },
                              [](const void* from, void* to, const CopyContext&) {
                                *static_cast<T*>(to) = *static_cast<const T*>(from);
                              },
                              n,
                              [](const void* f, int ch) { return reinterpret_cast<const float*>(f)[ch]; },
                              [](void* f, int ch, float v) { reinterpret_cast<float*>(f)[ch] = v; },
                              nullptr};
  return type;
}
}  // namespace detail

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
  // A bool reports 0 channels, which marks it as not animatable; the other arithmetic types report
  // one, and their value passes through float on its way in and out.
  static const FieldType& Get() {
    static const FieldType type{
        std::string(TypeName<T>()),
        [](const Node& node, void* f, ReadContext& c) {
          if constexpr (std::is_same_v<T, bool>) {
            // There is no conversion from numbers such as 0 or 1, and on a fault the field keeps
            // the value it had.
            if (node.GetKind() != Node::Kind::Bool) return c.Fail(node, "expected true or false");
            *static_cast<T*>(f) = node.AsBool();
          } else {
            double v = 0;
            // The number arrives as a double and the cast below drops any fraction, so a v of 2.7
            // would store 2 in an int field. Animation rounds instead, see the channel setter.
            detail::ReadNumber(node, v, c);
            *static_cast<T*>(f) = static_cast<T>(v);
          }
        },
        [](const void* from, void* to, const CopyContext&) {
          *static_cast<T*>(to) = *static_cast<const T*>(from);
        },
        std::is_same_v<T, bool> ? 0 : 1,
        [](const void* f, int) { return static_cast<float>(*static_cast<const T*>(f)); },
        [](void* f, int, float v) {
          // A bool turns true only above 0.5. Integers round to the nearest, halves away from
          // zero: 2.5 + 0.5 gives 3 and -2.5 - 0.5 gives -3. With the bare cast, an animated 2.9
          // would show as 2.
          if constexpr (std::is_same_v<T, bool>)
            *static_cast<T*>(f) = v > 0.5f;
          else if constexpr (std::is_integral_v<T>)
            *static_cast<T*>(f) = static_cast<T>(v + (v < 0 ? -0.5f : 0.5f));
          else
            *static_cast<T*>(f) = static_cast<T>(v);
        },
        nullptr};
    return type;
  }
};

template <>
struct FieldTraits<std::string> {
  static const FieldType& Get();
};
template <>
struct FieldTraits<glm::vec2> {
  static const FieldType& Get() { return detail::MakeFloats<glm::vec2>("vec2", 2); }
};
template <>
struct FieldTraits<glm::vec3> {
  static const FieldType& Get() { return detail::MakeFloats<glm::vec3>("vec3", 3); }
};
template <>
struct FieldTraits<glm::vec4> {
  static const FieldType& Get() { return detail::MakeFloats<glm::vec4>("vec4", 4); }
};
template <>
struct FieldTraits<Color> {
  static const FieldType& Get();
};

template <typename E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const FieldType& Get() {
    // The members after copy keep their defaults, so an enumeration has 0 channels and is not
    // animated.
    static const FieldType type{std::string(TypeName<E>()),
                                [](const Node& node, void* f, ReadContext& c) {
                                  std::int64_t v = 0;
                                  // The field is written only when ReadEnum reports success;
                                  // otherwise it keeps its earlier value.
                                  if (detail::ReadEnum(node, EnumNames<E>(), v, c))
                                    *static_cast<E*>(f) = static_cast<E>(v);
                                },
                                [](const void* from, void* to, const CopyContext&) {
                                  *static_cast<E*>(to) = *static_cast<const E*>(from);
                                }};
    return type;
  }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
  static const FieldType& Get() {
    // The name is built from the element's, so a list of glm::vec2 is called "list of vec2".
    // Asking for it also builds the element's field type first.
    static const FieldType type{"list of " + FieldTraits<T>::Get().name,
                                [](const Node& node, void* f, ReadContext& c) {
                                  auto& list = *static_cast<std::vector<T>*>(f);
                                  if (node.GetKind() != Node::Kind::List)
                                    return c.Fail(node, "expected a list");
                                  // The size is set once, before any element is read, because a
                                  // Ref element hands out its own address to be filled later;
                                  // resizing the list before then would leave that address
                                  // dangling. Elements already there are kept up to the new size,
                                  // so a value that its reader leaves alone survives.
                                  list.resize(node.Size());
                                  // Elements are read in place; references resolve into them after the whole
                                  // tree exists.
                                  for (std::size_t i = 0; i < list.size(); ++i)
                                    FieldTraits<T>::Get().read(*node.At(i), &list[i], c);
                                },
                                [](const void* from, void* to, const CopyContext& c) {
                                  auto& src = *static_cast<const std::vector<T>*>(from);
                                  auto& dst = *static_cast<std::vector<T>*>(to);
                                  dst.resize(src.size());
                                  // Each element goes through its own copy function, since
                                  // assigning the whole vector would leave Refs inside pointing at
                                  // the original tree.
                                  for (std::size_t i = 0; i < src.size(); ++i)
                                    FieldTraits<T>::Get().copy(&src[i], &dst[i], c);
                                }};
    return type;
  }
};

// Declared ahead because type.h, which defines TypeDesc, itself includes this header.
class TypeDesc;
template <typename T>
const TypeDesc& TypeOf();

template <typename T>
struct FieldTraits<Ref<T>> {
  static const FieldType& Get() {
    // The target type is given as a function, not as a ready pointer. Calling TypeOf<T>() while
    // this static is built would make two types that refer to each other enter each other's
    // unfinished initialisation.
    static const FieldType type{
        "Ref<" + std::string(TypeName<T>()) + ">",
        [](const Node& node, void* f, ReadContext& c) {
          auto* ref = static_cast<Ref<T>*>(f);
          // A null node leaves the Ref as it stands and asks for no resolving.
          if (node.IsNull()) return;
          // The callback holds the raw address of the field, so the owner must stay in place until
          // references are resolved. The static_cast checks nothing; the entity passed in has to
          // be a T, which is why the wanted type goes along.
          c.ResolveRef(node, &TypeOf<T>(), [ref](Entity* e) { *ref = Ref<T>(static_cast<T*>(e)); });
        },
        [](const void* from, void* to, const CopyContext& c) {
          // An empty Ref copies as an empty one and never reaches Map. Otherwise Map gives the
          // counterpart in the copied tree, or the same object when the target lies outside it.
          T* target = static_cast<const Ref<T>*>(from)->Get();
          *static_cast<Ref<T>*>(to) = target ? Ref<T>(static_cast<T*>(c.Map(target))) : Ref<T>();
        },
        0,
        nullptr,
        nullptr,
        [] { return &TypeOf<T>(); }};
    return type;
  }
};

}  // namespace eng
