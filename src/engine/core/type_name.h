// Compile-time type names without RTTI: "eng::Sprite" for eng::Sprite.
#pragma once
#include <string_view>

namespace eng {

template <typename T>
constexpr std::string_view TypeName() {
  std::string_view f = __PRETTY_FUNCTION__;  // "... TypeName() [T = eng::Sprite]"
  auto start = f.find("T = ") + 4;
  auto end = f.find_first_of(";]", start);
  return f.substr(start, end - start);
}

// A unique identity per type, comparable and hashable, usable as a map key.
using TypeId = const void*;
template <typename T>
TypeId TypeIdOf() {
  static const char id = 0;
  return &id;
}

}  // namespace eng
