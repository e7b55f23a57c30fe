/*
 * Two helpers for reading authored maps: one treats a value of the wrong kind like an absent one,
 * the other reports stray keys.
 */
#include "engine/animation/authored.h"

#include <algorithm>

namespace eng::authored {

std::string Text(const Node& map, std::string_view key) {
  auto n = map.Get(key);
  return n && n->GetKind() == Node::Kind::String ? n->AsString() : std::string();
}

void CheckKeys(const Node& map, std::initializer_list<std::string_view> allowed, std::string_view where,
               ReadContext& c) {
  // The fault sits on the stray key's value, so it points at that entry rather than the whole map.
  for (auto& key : map.Keys())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      c.Fail(*map.Get(key), "unknown key \"" + key + "\" in " + std::string(where));
}

}  // namespace eng::authored
