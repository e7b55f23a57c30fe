// The unit of change of the player state: a command type and two integers, grouped into
// transactions of a kind. The numbers are the identities that subscribers name everywhere.
#pragma once
#include <cstdint>
#include <string_view>

namespace zintra {

// The values count up from 0 without gaps and index the name table in command.cpp. A new type goes
// at the end, together with its name there and a higher Count; inserting one in the middle would
// renumber all types after it.
enum class CommandType : std::uint16_t {
  GoldPlus = 0,
  GoldMinus,
  GemPlus,
  GemMinus,
  HintItemPlus,
  HintItemUse,
  PencilPlus,
  PencilSpend,
  NonogramLevelComplete,
  NonogramLevelChange,
  NonogramThemeRewardSet,
  NonogramThemeRewardUnset,
  NonogramEasySwitchOff,
  TowerSkinAdd,
  NonogramSkinAdd,
  CatAdd,
  CatAdvanceRelationship,
  InteriorAdd,
  TreasureAdd,
  MissionStart,
  MissionComplete,
  TotemStateSetCatInProgress,
  TotemStateChangeCatToHappy,
  ChoreReschedule,
  AchievementUpdateStage,
  FlagSet,
  PremiumCatEventAdvanceStage,
  PremiumCatEventStopEngaging,
  LastPlayDateUpdate,
  ConsecutivePlayDaysIncrease,
  ConsecutivePlayDaysReset,
  ReferralAddReferee,
  GiftUncover,
  GiftMatchUncover,
  GiftSlotAdd,
  GiftSlotEject,
  GiftGaveIncrease,
  TreasureInvenUnlock,
  TreasureProgressStart,
  TreasureProgressEnd,
  TreasureProgressAdd,
  FriendMedalSet,
  PiggyBankAdvance,
};

// The numbers are explicit and skip 7 to 9. The name table in command.cpp has empty entries for
// that gap, so a value added there needs its entry filled in, and one past 39 needs a longer
// table.
enum class TransactionType : std::uint8_t {
  AchievementComplete = 0,
  AdRewardPencil = 1,
  ChoreReschedule = 2,
  ChoreComplete = 3,
  DebugMoneyPlus = 4,
  DebugMoneyMinus = 5,
  DebugAddCat = 6,
  InteriorPurchase = 10,
  MissionStart = 11,
  MissionComplete = 12,
  NonogramUnlockLevel = 13,
  NonogramWin = 14,
  NonogramRefillHintItem = 15,
  NonogramUseHintItem = 16,
  StatisticsUpdateLastPlayDate = 17,
  StatisticsResetConsecutivePlayDays = 18,
  StatisticsIncreaseConsecutivePlayDays = 19,
  DevLetterClaimReward = 20,
  OtherlandEntranceOpen = 21,
  TotemMissionStart = 22,
  TotemMissionComplete = 23,
  CatRelationshipToMax = 24,
  NonogramSkinPurchase = 25,
  CatPurchase = 26,
  VisitCommunityReward = 27,
  TowerSkinPurchase = 28,
  PremiumCatTaskReward = 29,
  AdRewardPencilAndGold = 30,
  ReferralAddReferee = 31,
  GiftGive = 32,
  GiftSlotPurchase = 33,
  TreasurePhotoUnlock = 34,
  TreasurePhotoAddPiece = 35,
  TreasureClaim = 36,
  TreasureInvenUnlock = 37,
  GiftSlotQuickRestock = 38,
  NonogramThemeRewardClaim = 39,
};

struct CommandTypeUtils {
  // One more than the last value, PiggyBankAdvance = 42. It is written by hand, so it has to grow
  // with the enum.
  static constexpr int Count = 43;
  static std::string_view ToStringFast(CommandType type);  // the number for values outside the list
};
struct TransactionTypeUtils {
  static std::string_view ToStringFast(TransactionType type);
};

// What the two integers mean depends on Type; the payload structs pack and unpack them. A default
// command is not an empty one but a GoldPlus of 0. Equality compares all three members, so an
// unused integer should stay 0, as the payload conversions leave it.
struct Command {
  CommandType Type = CommandType::GoldPlus;
  std::int32_t Int1 = 0;
  std::int32_t Int2 = 0;
  constexpr bool operator==(const Command&) const = default;
};

}  // namespace zintra
