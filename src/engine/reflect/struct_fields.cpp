#include "engine/reflect/struct_fields.h"

namespace eng::detail {

void ReadStruct(const Node& node, void* out, const std::vector<StructMember>& members, ReadContext& c) {
  if (node.GetKind() != Node::Kind::Map) return c.Fail(node, "expected a map of fields");
  for (auto& key : node.Keys()) {
    auto value = node.Get(key);
    const StructMember* member = nullptr;
    for (auto& m : members)
      if (key == m.name) member = &m;
    if (!member) {
      c.Fail(*value, "unknown field \"" + key + "\"");
      continue;
    }
    member->type->read(*value, static_cast<char*>(out) + member->offset, c);
  }
}

// Member by member, so that references inside map to the copied tree like any other field.
void CopyStruct(const void* from, void* to, const std::vector<StructMember>& members, const CopyContext& c) {
  for (auto& m : members)
    m.type->copy(static_cast<const char*>(from) + m.offset, static_cast<char*>(to) + m.offset, c);
}

}  // namespace eng::detail
