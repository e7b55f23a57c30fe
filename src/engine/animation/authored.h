// Small readers shared by the clip, animator and timeline formats.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/reflect/field_type.h"

namespace eng::authored {

// The text under `key`, or empty when absent or not text.
std::string Text(const Node& map, std::string_view key);
// Faults every key of `map` that is not in `allowed`, naming `where` ("a clip").
void CheckKeys(const Node& map, std::initializer_list<std::string_view> allowed, std::string_view where,
               ReadContext& c);

}  // namespace eng::authored
