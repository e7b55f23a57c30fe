#include "lib/container/type_info.h"

#include <algorithm>
#include <cctype>

namespace wirra {

std::shared_ptr<void> TypeInfo::CastTo(const std::shared_ptr<void>& self, eng::TypeId target) const {
  if (target == id) return self;
  for (const auto& up : interfaces) {
    const TypeInfo& to = up.target();
    if (auto cast = to.CastTo(up.cast(self), target)) return cast;
  }
  return nullptr;
}

bool TypeInfo::Is(eng::TypeId target) const {
  if (target == id) return true;
  for (const auto& up : interfaces)
    if (up.target().Is(target)) return true;
  return false;
}

std::string ShortName(std::string_view typeName) {
  std::string plain(typeName);
  for (std::string_view anonymous = "(anonymous namespace)::";;) {
    auto at = plain.find(anonymous);
    if (at == std::string::npos) break;
    plain.erase(at, anonymous.size());
  }
  std::string out;
  std::string_view rest = plain;
  // Keep only the last part of each qualified name, inside template arguments too.
  while (!rest.empty()) {
    auto cut = rest.find_first_of("<>, ");
    std::string_view word = rest.substr(0, cut);
    if (auto colon = word.rfind("::"); colon != std::string_view::npos) word = word.substr(colon + 2);
    out += word;
    if (cut == std::string_view::npos) break;
    out += rest[cut];
    rest = rest.substr(cut + 1);
  }
  return out;
}

void SortFields(std::vector<InjectedField>& fields) {
  auto lower = [](std::string s) {
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  // Insertion: stable, and a type has a handful of fields.
  for (std::size_t i = 1; i < fields.size(); ++i)
    for (std::size_t j = i; j > 0 && lower(fields[j].name) < lower(fields[j - 1].name); --j)
      std::swap(fields[j], fields[j - 1]);
}

}  // namespace wirra
