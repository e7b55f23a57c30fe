/*
 * Translates text keys between their names, their numbers and the field reader. The set and key
 * lists of text_sets.h are expanded into two constant tables, which the lookups scan from the
 * front; ToStringFast expands the set list into a switch instead. ParseTextKey reads both written
 * forms, and AsField puts it to use for authored data.
 */
#include "modules/localization/text_key.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "engine/reflect/field_traits.h"

namespace zintra::loc {

namespace {

struct SetName {
  TextSetType set;
  std::string_view name;
};
// Each name is the enumerator's own spelling, made by the macro's # operator, so renaming a set
// also changes what FindTextSet accepts.
constexpr SetName kSets[] = {
#define ZINTRA_SET_NAME(S) {TextSetType::S, #S},
    ZINTRA_TEXT_SETS(ZINTRA_SET_NAME)
#undef ZINTRA_SET_NAME
};
// AllTextSets hands out a bare pointer, so callers depend on this count to know where the sets
// end.
static_assert(std::size(kSets) == kTextSetCount);

struct KeyName {
  TextSetType set;
  std::string_view name;
  std::uint32_t subKey;
};
// One row for each fixed key, with the sub-key taken from the set's own enum.
constexpr KeyName kKeys[] = {
#define ZINTRA_KEY_NAME(S, K) {TextSetType::S, #K, static_cast<std::uint32_t>(S::K)},
    ZINTRA_TEXT_KEYS(ZINTRA_KEY_NAME)
#undef ZINTRA_KEY_NAME
};
static_assert(std::size(kKeys) == kFixedKeyCount);

const std::array<TextSetType, kTextSetCount> kAll = [] {
  std::array<TextSetType, kTextSetCount> all{};
  for (int i = 0; i < kTextSetCount; ++i) all[static_cast<std::size_t>(i)] = kSets[i].set;
  return all;
}();

}  // namespace

std::string_view ToStringFast(TextSetType set) {
  switch (set) {
#define ZINTRA_SET_CASE(S) \
  case TextSetType::S:     \
    return #S;
    ZINTRA_TEXT_SETS(ZINTRA_SET_CASE)
#undef ZINTRA_SET_CASE
    default:
      break;
  }
  // Not a set: its number, kept per thread so the view stays valid until the next such call.
  thread_local std::string number;
  // Overwrites the text behind a view returned earlier on this thread; copy the first result
  // before asking for a second unknown set.
  number = std::to_string(static_cast<std::uint32_t>(set));
  return number;
}

std::optional<TextSetType> FindTextSet(std::string_view name) {
  for (const auto& s : kSets)
    if (s.name == name) return s.set;
  return std::nullopt;
}

const TextSetType* AllTextSets() {
  return kAll.data();
}

std::optional<TextKey> ParseTextKey(std::string_view text) {
  // The colon form takes any 32-bit number without checking it against the fixed keys:
  // "Common:145515825" gives set Common and sub-key 145515825.
  if (auto colon = text.find(':'); colon != std::string_view::npos) {
    auto set = FindTextSet(text.substr(0, colon));
    auto digits = text.substr(colon + 1);
    std::uint32_t sub = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), sub);
    // The whole rest must be digits: "Common:", "Common:12x", "Common:-1" and a number above
    // 4294967295 all give none.
    if (!set || digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
      return std::nullopt;
    return TextKey(*set, sub);
  }
  auto dot = text.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  auto set = FindTextSet(text.substr(0, dot));
  if (!set) return std::nullopt;
  auto name = text.substr(dot + 1);
  // The set has to match as well, since two sets may use the same key name.
  for (const auto& k : kKeys)
    if (k.set == *set && k.name == name) return TextKey(k.set, k.subKey);
  return std::nullopt;
}

std::string_view FixedKeyName(TextSetType set, std::uint32_t subKey) {
  // If two names of a set shared a sub-key, the one declared first would be returned.
  for (const auto& k : kKeys)
    if (k.set == set && k.subKey == subKey) return k.name;
  return {};
}

void ForEachFixedKey(TextSetType set, void (*fn)(std::string_view, std::uint32_t, void*), void* user) {
  for (const auto& k : kKeys)
    if (k.set == set) fn(k.name, k.subKey, user);
}

std::string TextKey::ToString() const {
  // For a value that is no set this gives "number:number", which ParseTextKey does not read back.
  return std::string(ToStringFast(set)) + ":" + std::to_string(subKey);
}

const eng::FieldType& TextKey::AsField() {
  static const eng::FieldType type{"TextKey",
                                   [](const eng::Node& node, void* f, eng::ReadContext& c) {
                                     // A null node leaves the field at the value it already had,
                                     // and so does a text that fails to parse.
                                     if (node.IsNull()) return;
                                     if (node.GetKind() != eng::Node::Kind::String)
                                       return c.Fail(node, "expected a text key such as Common.Ask_Quit");
                                     auto key = ParseTextKey(node.AsString());
                                     if (!key)
                                       return c.Fail(node,
                                                     "unknown text key " + std::string(node.AsString()));
                                     *static_cast<TextKey*>(f) = *key;
                                   },
                                   [](const void* from, void* to, const eng::CopyContext&) {
                                     *static_cast<TextKey*>(to) = *static_cast<const TextKey*>(from);
                                   }};
  return type;
}

}  // namespace zintra::loc
