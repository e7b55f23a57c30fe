// Field types for plain structs authored as maps inside a component's fields (a tween profile, a
// binding of a track to an object): each member is read by its own field type, an unknown key is a
// fault, and copying copies the struct. References inside resolve like the component's own.
//
//   const FieldType& Entry::AsField() {
//     return StructFieldType<Entry>("Entry", {ENG_STRUCT_MEMBER(Entry, profile), ENG_STRUCT_MEMBER(Entry,
//     start)});
//   }
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/reflect/field_type.h"

namespace eng {

struct StructMember {
  const char* name;
  const FieldType* type;
  std::size_t offset;
};

#define ENG_STRUCT_MEMBER(S, m)                                    \
  ::eng::StructMember {                                            \
    #m, &::eng::FieldTraits<decltype(S::m)>::Get(), offsetof(S, m) \
  }

namespace detail {
void ReadStruct(const Node& node, void* out, const std::vector<StructMember>& members, ReadContext& c);
void CopyStruct(const void* from, void* to, const std::vector<StructMember>& members, const CopyContext& c);
}  // namespace detail

// One FieldType per S for the run (the first call's members are kept).
template <typename S>
const FieldType& StructFieldType(const char* name, std::vector<StructMember> members) {
  static const std::vector<StructMember> kept = std::move(members);
  static const FieldType type{
      name, [](const Node& node, void* f, ReadContext& c) { detail::ReadStruct(node, f, kept, c); },
      [](const void* from, void* to, const CopyContext& c) { detail::CopyStruct(from, to, kept, c); }};
  return type;
}

}  // namespace eng
