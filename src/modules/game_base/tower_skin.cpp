/*
 * Converts tower skins and unlock condition types to and from their names and fixes the order in
 * which skins are listed. Names are looked up by numeric value, and parsing searches the same
 * table.
 */
#include "modules/game_base/tower_skin.h"

#include "modules/game_base/game_error.h"

namespace zintra {
namespace {
// The position is the skin's value; an empty entry marks a value that no skin uses.
constexpr std::array<std::string_view, 13> kNames = {"Day",        "Night",  "Sunset", "",        "",
                                                     "",           "Autumn", "Winter", "Holiday", "Space",
                                                     "SpringPond", "Island", "Snowcat"};
}

using T = TowerSkinKey;
const std::array<TowerSkinKey, 10> TowerSkinKeyUtils::All = {T::Day,    T::Night,   T::Sunset, T::Autumn,
                                                             T::Winter, T::Holiday, T::Space,  T::SpringPond,
                                                             T::Island, T::Snowcat};
// The same ten skins as All, rearranged, so a new skin has to be added to both.
const std::array<TowerSkinKey, 10> TowerSkinKeyUtils::Ordered = {
    T::Day,    T::Night,  T::Sunset, T::Space,   T::Snowcat,
    T::Autumn, T::Island, T::Winter, T::Holiday, T::SpringPond};

std::string_view TowerSkinKeyUtils::ToStringFast(TowerSkinKey skin) {
  auto i = unsigned(skin);
  if (i >= kNames.size() || kNames[i].empty()) ThrowOutOfRange("value", i);
  return kNames[i];
}

std::string_view TowerSkinKeyUtils::ToStringFast(TowerSkinElementType type) {
  if (unsigned(type) > 1) ThrowOutOfRange("value", unsigned(type));
  return type == TowerSkinElementType::RoofSet ? "RoofSet" : "Lobby";
}

// Skipping empty entries keeps an empty name from matching an unused value. On failure the output
// is left as it was.
bool TowerSkinKeyUtils::TryParse(std::string_view name, TowerSkinKey& skin) {
  for (unsigned i = 0; i < kNames.size(); ++i) {
    if (!kNames[i].empty() && kNames[i] == name) {
      skin = TowerSkinKey(i);
      return true;
    }
  }
  return false;
}

// A match's position becomes the enum value, so the names must keep the enum's order.
bool SkinUnlockCondition::TryParseType(std::string_view name, SkinUnlockConditionType& type) {
  static constexpr std::string_view kTypes[] = {"None", "CatCount", "IAP", "PremiumCatEvent", "FriendInvite"};
  for (unsigned i = 0; i < 5; ++i) {
    if (kTypes[i] == name) {
      type = SkinUnlockConditionType(i);
      return true;
    }
  }
  return false;
}

}  // namespace zintra

namespace zintra {

std::string TowerSkinBitField::ToString() const {
  std::string text(32, '0');
  // Bit 0 ends up as the last character.
  for (int i = 0; i < 32; ++i)
    if ((_data >> i) & 1u) text[31 - i] = '1';
  return text;
}

}  // namespace zintra
