// A text's address: a text set and a sub-key inside it, passed around as one 64-bit value with the
// set in the low half. Written in data as "Set.Key" for a fixed key or "Set:number" for a computed one.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/field_type.h"
#include "modules/localization/text_sets.h"

namespace zintra::loc {

struct TextKey {
  TextSetType set = TextSetType::None;
  std::uint32_t subKey = 0;

  constexpr TextKey() = default;
  constexpr TextKey(TextSetType set, std::uint32_t subKey) : set(set), subKey(subKey) {}
  static constexpr TextKey FromPacked(std::uint64_t v) {
    return {static_cast<TextSetType>(static_cast<std::uint32_t>(v)), static_cast<std::uint32_t>(v >> 32)};
  }
  constexpr std::uint64_t Packed() const {
    return (std::uint64_t{subKey} << 32) | static_cast<std::uint32_t>(set);
  }
  constexpr bool IsValid() const { return set != TextSetType::None; }
  constexpr bool operator==(const TextKey&) const = default;
  // "Common:145515825": for logs.
  std::string ToString() const;

  static const eng::FieldType& AsField();
};

// The key of a fixed key of a screen's set: TK(Common::Button_Confirm).
template <typename K>
constexpr TextKey TK(K key)
  requires std::is_enum_v<K> && requires { SetOf(key); }
{
  return {SetOf(key), static_cast<std::uint32_t>(key)};
}

// The set's own name, or its decimal number when it is no set; allocates nothing for the sets.
std::string_view ToStringFast(TextSetType set);
std::optional<TextSetType> FindTextSet(std::string_view name);
// Every set, in name order.
const TextSetType* AllTextSets();
// The fixed key "Set.Key" or the computed key "Set:number"; none when the name is unknown.
std::optional<TextKey> ParseTextKey(std::string_view text);
// The name of a fixed key of a set ("Button_Confirm"), or empty when the sub-key is not one.
std::string_view FixedKeyName(TextSetType set, std::uint32_t subKey);
// Calls fn(name, subKey) for each fixed key of the set, in declaration order.
void ForEachFixedKey(TextSetType set, void (*fn)(std::string_view name, std::uint32_t subKey, void* user),
                     void* user);

static_assert(TK(Common::Button_Confirm).Packed() == 0x08AC6531AC3EECDCull);

}  // namespace zintra::loc
