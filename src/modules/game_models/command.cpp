/*
 * Turns command and transaction types into text through two tables indexed by the numeric value of
 * the type. A value with a name yields a view of a string literal, while other values go through
 * Number, which formats them into a buffer of the calling thread. The tables are tied to the enums
 * by position alone, so a new or moved enum value needs the matching change here. An unknown value
 * is not an error: it comes back as its decimal text.
 */
#include "modules/game_models/command.h"

#include <array>
#include <string>

namespace zintra {

namespace {

// Entry i must be the name of the CommandType with value i: HintItemUse has the value 5 and is
// therefore the sixth entry. The compiler checks the size in one direction only. More than 43
// names do not compile, but fewer leave empty views at the end, which ToStringFast would return as
// they are. Two swapped names compile and simply give wrong texts.
constexpr std::array<std::string_view, 43> kCommandNames = {"GoldPlus",
                                                            "GoldMinus",
                                                            "GemPlus",
                                                            "GemMinus",
                                                            "HintItemPlus",
                                                            "HintItemUse",
                                                            "PencilPlus",
                                                            "PencilSpend",
                                                            "NonogramLevelComplete",
                                                            "NonogramLevelChange",
                                                            "NonogramThemeRewardSet",
                                                            "NonogramThemeRewardUnset",
                                                            "NonogramEasySwitchOff",
                                                            "TowerSkinAdd",
                                                            "NonogramSkinAdd",
                                                            "CatAdd",
                                                            "CatAdvanceRelationship",
                                                            "InteriorAdd",
                                                            "TreasureAdd",
                                                            "MissionStart",
                                                            "MissionComplete",
                                                            "TotemStateSetCatInProgress",
                                                            "TotemStateChangeCatToHappy",
                                                            "ChoreReschedule",
                                                            "AchievementUpdateStage",
                                                            "FlagSet",
                                                            "PremiumCatEventAdvanceStage",
                                                            "PremiumCatEventStopEngaging",
                                                            "LastPlayDateUpdate",
                                                            "ConsecutivePlayDaysIncrease",
                                                            "ConsecutivePlayDaysReset",
                                                            "ReferralAddReferee",
                                                            "GiftUncover",
                                                            "GiftMatchUncover",
                                                            "GiftSlotAdd",
                                                            "GiftSlotEject",
                                                            "GiftGaveIncrease",
                                                            "TreasureInvenUnlock",
                                                            "TreasureProgressStart",
                                                            "TreasureProgressEnd",
                                                            "TreasureProgressAdd",
                                                            "FriendMedalSet",
                                                            "PiggyBankAdvance"};

// Indexed by the TransactionType value, gaps included. The enum jumps from DebugAddCat = 6 to
// InteriorPurchase = 10, so three empty entries hold the places 7, 8 and 9; without them
// InteriorPurchase would sit at 7 and the names after it would be off by three as well. The empty
// text is also a marker, which ToStringFast reads as "no name".
constexpr std::array<std::string_view, 40> kTransactionNames = {"AchievementComplete",
                                                                "AdRewardPencil",
                                                                "ChoreReschedule",
                                                                "ChoreComplete",
                                                                "DebugMoneyPlus",
                                                                "DebugMoneyMinus",
                                                                "DebugAddCat",
                                                                "",
                                                                "",
                                                                "",
                                                                "InteriorPurchase",
                                                                "MissionStart",
                                                                "MissionComplete",
                                                                "NonogramUnlockLevel",
                                                                "NonogramWin",
                                                                "NonogramRefillHintItem",
                                                                "NonogramUseHintItem",
                                                                "StatisticsUpdateLastPlayDate",
                                                                "StatisticsResetConsecutivePlayDays",
                                                                "StatisticsIncreaseConsecutivePlayDays",
                                                                "DevLetterClaimReward",
                                                                "OtherlandEntranceOpen",
                                                                "TotemMissionStart",
                                                                "TotemMissionComplete",
                                                                "CatRelationshipToMax",
                                                                "NonogramSkinPurchase",
                                                                "CatPurchase",
                                                                "VisitCommunityReward",
                                                                "TowerSkinPurchase",
                                                                "PremiumCatTaskReward",
                                                                "AdRewardPencilAndGold",
                                                                "ReferralAddReferee",
                                                                "GiftGive",
                                                                "GiftSlotPurchase",
                                                                "TreasurePhotoUnlock",
                                                                "TreasurePhotoAddPiece",
                                                                "TreasureClaim",
                                                                "TreasureInvenUnlock",
                                                                "GiftSlotQuickRestock",
                                                                "NonogramThemeRewardClaim"};

// Numbers without a name are written in decimal; the texts live for the whole run.
std::string_view Number(int value) {
  // Each thread has its own 256 strings, so concurrent calls do not write to the same text. A
  // returned view points into this array and must not be used after the thread that made it has
  // ended.
  static thread_local std::array<std::string, 256> texts;
  // The low eight bits choose the slot. Transaction types are one byte wide, so no two of them
  // share a slot, but command types have 16 bits: 44 and 300 both use slot 44, and formatting the
  // second replaces the text behind a view of the first. Copy the text if it has to outlast later
  // calls.
  auto& text = texts[static_cast<unsigned>(value) & 255];
  text = std::to_string(value);
  return text;
}

}  // namespace

std::string_view CommandTypeUtils::ToStringFast(CommandType type) {
  // The value is unsigned, so one upper bound is the whole range check. 42 gives PiggyBankAdvance;
  // 43 is past the table and gives the text 43.
  const auto i = static_cast<unsigned>(type);
  return i < kCommandNames.size() ? kCommandNames[i] : Number(static_cast<int>(i));
}

std::string_view TransactionTypeUtils::ToStringFast(TransactionType type) {
  const auto i = static_cast<unsigned>(type);
  // The size test has to come first, because the second test reads the entry. Type 8 passes the
  // first but has an empty name, so it falls through to the decimal text 8; type 40 gets there by
  // failing the first.
  if (i < kTransactionNames.size() && !kTransactionNames[i].empty()) return kTransactionNames[i];
  return Number(static_cast<int>(i));
}

}  // namespace zintra
