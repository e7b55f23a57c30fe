// Names of an enumeration's values, so that authored data names enumerators and the bake can refuse
// an unknown one. Register once in a .cpp: `static const eng::RegisterEnum<EaseType> e({{"Linear",
// EaseType::Linear},
// ...});`
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

template <typename E>
std::vector<std::pair<std::string, std::int64_t>>& EnumNames() {
  static std::vector<std::pair<std::string, std::int64_t>> names;
  return names;
}

template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
  for (auto& [n, v] : EnumNames<E>())
    if (n == name) return static_cast<E>(v);
  return std::nullopt;
}

template <typename E>
std::string_view EnumName(E value) {
  for (auto& [n, v] : EnumNames<E>())
    if (v == static_cast<std::int64_t>(value)) return n;
  return {};
}

template <typename E>
struct RegisterEnum {
  RegisterEnum(std::initializer_list<std::pair<const char*, E>> values) {
    for (auto& [n, v] : values) EnumNames<E>().emplace_back(n, static_cast<std::int64_t>(v));
  }
};

}  // namespace eng
