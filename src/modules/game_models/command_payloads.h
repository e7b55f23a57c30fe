// One payload type per command type: the fields a command carries, packed into its two integers.
// The conversion back does not look at the type: convert only a command whose type was tested.
#pragma once
#include "lib/core/time_values.h"
#include "modules/game_base/cat_traits.h"
#include "modules/game_base/currency.h"
#include "modules/game_base/game_values.h"
#include "modules/game_base/interior_key.h"
#include "modules/game_base/mission_key.h"
#include "modules/game_base/nonogram_keys.h"
#include "modules/game_base/reward_data.h"
#include "modules/game_base/tower_skin.h"
#include "modules/game_models/command.h"

namespace zintra {

// A theme whose completion reward waits to be claimed; flat form difficulty x 256 + theme index.
struct NonogramThemeRewardKey {
  NonogramDifficulty Difficulty = NonogramDifficulty::Normal;
  NonogramThemeIndex ThemeIndex = 0;
  // The theme index must fit in eight bits, or it would carry into the difficulty. Difficulty 2
  // with theme 5 gives 2 x 256 + 5 = 517.
  constexpr std::uint16_t Flat() const { return std::uint16_t(unsigned(Difficulty) * 256 + ThemeIndex); }
  // Undoes Flat: 517 >> 8 is 2 and 517 & 255 is 5. The difficulty is a plain cast, with no check
  // that such an enumerator exists.
  static constexpr NonogramThemeRewardKey Unflat(std::uint16_t v) {
    return {NonogramDifficulty(v >> 8), NonogramThemeIndex(v & 255)};
  }
  constexpr bool operator==(const NonogramThemeRewardKey&) const = default;
};

namespace payload {
// Keeps the low eight bits, and the result is never negative: 300 becomes 44 and -1 becomes 255.
// Higher bits are dropped without notice, so a field read this way must fit in a byte when it is
// packed.
constexpr std::int32_t U8(std::int32_t v) {
  return v & 0xFF;
}
// The same for 16 bits: 65537 becomes 1 and -1 becomes 65535.
constexpr std::int32_t U16(std::int32_t v) {
  return v & 0xFFFF;
}
// For command types that carry no data. The template argument fixes the type, so payloads of two
// command types are different C++ types even when their shape is the same. The conversion to
// Command is implicit, which lets a payload be passed wherever a Command is expected.
template <CommandType T>
struct Empty {
  constexpr operator Command() const { return {T, 0, 0}; }
  static constexpr Empty From(const Command&) { return {}; }
};
// Int1 is used whole, without a mask, so a negative amount keeps its sign both ways. The braces in
// the conversion reject narrowing, so an amount type whose GetValue() returns something wider than
// 32 bits would not compile.
template <CommandType T, typename A>  // one 32-bit amount
struct Amount32 {
  A Amount;
  // Explicit, so a bare amount does not silently become a command. It also means there is no
  // default constructor: a variable handed to CommandCaster::As needs a starting amount.
  constexpr explicit Amount32(A amount) : Amount(amount) {}
  constexpr operator Command() const { return {T, Amount.GetValue(), 0}; }
  static constexpr Amount32 From(const Command& c) { return Amount32(A(c.Int1)); }
};
// The cat is written in full but read back from the low byte, so its value must lie in 0 to 255 to
// survive the round trip.
template <CommandType T>  // one cat
struct OfCat {
  CatType Cat;
  constexpr explicit OfCat(CatType cat) : Cat(cat) {}
  constexpr operator Command() const { return {T, std::int32_t(Cat), 0}; }
  static constexpr OfCat From(const Command& c) { return OfCat(CatType(U8(c.Int1))); }
};
// The key travels in its flat form and is cut to 16 bits before Unflat. These conversions are not
// constexpr, so a level command cannot be built in a constant expression.
template <CommandType T>  // a level key
struct OfLevel {
  NonogramLevelKey Key;
  operator Command() const { return {T, Key.Flat(), 0}; }
  static OfLevel From(const Command& c) { return {NonogramLevelKey::Unflat(std::uint16_t(U16(c.Int1)))}; }
};
// With the flat form above, theme 5 of difficulty 2 travels as Int1 = 517.
template <CommandType T>  // a theme reward key
struct OfRewardKey {
  NonogramThemeRewardKey Key;
  constexpr operator Command() const { return {T, Key.Flat(), 0}; }
  static constexpr OfRewardKey From(const Command& c) {
    return {NonogramThemeRewardKey::Unflat(std::uint16_t(U16(c.Int1)))};
  }
};
template <CommandType T>  // a mission key, canonical and sign-extended
struct OfMission {
  MissionKey Key;
  constexpr operator Command() const { return {T, std::int32_t(Key.ToCanonicalKey()), 0}; }
  static constexpr OfMission From(const Command& c) {
    // The cast to int16_t takes the low 16 bits together with their sign: an Int1 of -1 and one of
    // 65535 both arrive here as -1. U16 would turn both into 65535 and lose negative keys.
    return {MissionKeyUtils::ToMissionKey(MissionCanonicalKey(std::int16_t(c.Int1)))};
  }
};
// The explicit casts let V be an enum or an integer type. Values up to 255 round-trip; 256 would
// be packed whole and come back as 0.
template <CommandType T, typename V>  // one byte-sized value
struct OfByte {
  V Value;
  constexpr operator Command() const { return {T, std::int32_t(Value), 0}; }
  static constexpr OfByte From(const Command& c) { return {V(U8(c.Int1))}; }
};
}  // namespace payload

using GoldPlusCommand = payload::Amount32<CommandType::GoldPlus, Gold>;
using GoldMinusCommand = payload::Amount32<CommandType::GoldMinus, Gold>;
using GemPlusCommand = payload::Amount32<CommandType::GemPlus, Gem>;
using GemMinusCommand = payload::Amount32<CommandType::GemMinus, Gem>;
using PencilPlusCommand = payload::Amount32<CommandType::PencilPlus, Pencil>;
using HintItemUseCommand = payload::Empty<CommandType::HintItemUse>;
using ConsecutivePlayDaysIncreaseCommand = payload::Empty<CommandType::ConsecutivePlayDaysIncrease>;
using ConsecutivePlayDaysResetCommand = payload::Empty<CommandType::ConsecutivePlayDaysReset>;
using GiftSlotAddCommand = payload::Empty<CommandType::GiftSlotAdd>;
using GiftGaveIncreaseCommand = payload::Empty<CommandType::GiftGaveIncrease>;
using NonogramLevelChangeCommand = payload::OfLevel<CommandType::NonogramLevelChange>;
using NonogramThemeRewardSetCommand = payload::OfRewardKey<CommandType::NonogramThemeRewardSet>;
using NonogramThemeRewardUnsetCommand = payload::OfRewardKey<CommandType::NonogramThemeRewardUnset>;
using TowerSkinAddCommand = payload::OfByte<CommandType::TowerSkinAdd, TowerSkinKey>;
using NonogramSkinAddCommand = payload::OfByte<CommandType::NonogramSkinAdd, NonogramSkinKey>;
using MissionStartCommand = payload::OfMission<CommandType::MissionStart>;
using MissionCompleteCommand = payload::OfMission<CommandType::MissionComplete>;
using TotemStateSetCatInProgressCommand = payload::OfCat<CommandType::TotemStateSetCatInProgress>;
using TotemStateChangeCatToHappyCommand = payload::OfCat<CommandType::TotemStateChangeCatToHappy>;
using FlagSetCommand = payload::OfByte<CommandType::FlagSet, FlagKey>;
using PremiumCatEventStopEngagingCommand = payload::OfCat<CommandType::PremiumCatEventStopEngaging>;
using GiftUncoverCommand = payload::OfByte<CommandType::GiftUncover, GiftKey>;
using TreasureInvenUnlockCommand = payload::OfCat<CommandType::TreasureInvenUnlock>;
using TreasureProgressStartCommand = payload::OfCat<CommandType::TreasureProgressStart>;
using TreasureProgressEndCommand = payload::OfCat<CommandType::TreasureProgressEnd>;
using TreasureProgressAddCommand = payload::OfCat<CommandType::TreasureProgressAdd>;
using FriendMedalSetCommand = payload::OfCat<CommandType::FriendMedalSet>;

}  // namespace zintra

#include "modules/game_models/command_payloads_more.h"
