// The payloads with two fields, or with fields of their own shape.
#pragma once
#include "modules/game_models/command_payloads.h"

namespace zintra {

// Holds 0 to 65535. The field is already 16 bits wide, so a larger amount has to be split or
// limited before it gets here.
struct HintItemPlusCommand {
  std::uint16_t Amount;
  constexpr operator Command() const { return {CommandType::HintItemPlus, Amount, 0}; }
  static constexpr HintItemPlusCommand From(const Command& c) {
    return {std::uint16_t(payload::U16(c.Int1))};
  }
};
// The time takes all of Int2 as a bit pattern. A time of 3000000000 is stored as -1294967296, and
// the cast to uint32_t in From restores it, so Int2 must not be compared or printed as a time
// without that cast.
struct PencilSpendCommand {
  Pencil Amount;
  StandardTime Time;
  constexpr operator Command() const {
    return {CommandType::PencilSpend, Amount.GetValue(), std::int32_t(Time.GetValue())};
  }
  static constexpr PencilSpendCommand From(const Command& c) {
    return {Pencil(c.Int1), StandardTime(std::uint32_t(c.Int2))};
  }
};
// The flat level key is read from 16 bits, while the star count uses Int2 whole and unmasked, so
// it comes back exactly as given, even if negative.
struct NonogramLevelCompleteCommand {
  NonogramLevelKey LevelKey;
  std::int32_t StarCount;
  operator Command() const { return {CommandType::NonogramLevelComplete, LevelKey.Flat(), StarCount}; }
  static NonogramLevelCompleteCommand From(const Command& c) {
    return {NonogramLevelKey::Unflat(std::uint16_t(payload::U16(c.Int1))), c.Int2};
  }
};
// Only the level index is carried, without a difficulty, and it is read back as 16 bits.
struct NonogramEasySwitchOffCommand {
  NonogramLevelIndex LevelIndex;
  constexpr operator Command() const { return {CommandType::NonogramEasySwitchOff, LevelIndex, 0}; }
  static constexpr NonogramEasySwitchOffCommand From(const Command& c) {
    return {NonogramLevelIndex(payload::U16(c.Int1))};
  }
};
// The cat is cut to a byte on the way back, but the time must stay unmasked because it needs all
// 32 bits.
struct CatAddCommand {
  CatType Cat;
  StandardTime Time;
  constexpr operator Command() const {
    return {CommandType::CatAdd, std::int32_t(Cat), std::int32_t(Time.GetValue())};
  }
  static constexpr CatAddCommand From(const Command& c) {
    return {CatType(payload::U8(c.Int1)), StandardTime(std::uint32_t(c.Int2))};
  }
};
// Both fields are enums read back from one byte each. The casts do not check for a known
// enumerator, so a command with other numbers yields values outside the enums.
struct CatAdvanceRelationshipCommand {
  CatType Cat;
  Relationship TargetRelationship;
  constexpr operator Command() const {
    return {CommandType::CatAdvanceRelationship, std::int32_t(Cat), std::int32_t(TargetRelationship)};
  }
  static constexpr CatAdvanceRelationshipCommand From(const Command& c) {
    return {CatType(payload::U8(c.Int1)), Relationship(payload::U8(c.Int2))};
  }
};
// The raw key value is packed without a cast, and From rebuilds the key from the low 16 bits.
struct InteriorAddCommand {
  InteriorKey Key;
  constexpr operator Command() const { return {CommandType::InteriorAdd, Key.GetValue(), 0}; }
  static constexpr InteriorAddCommand From(const Command& c) {
    return {InteriorKey(std::uint16_t(payload::U16(c.Int1)))};
  }
};
// The key has parts of its own, so it travels through Flat and Unflat, which must stay inverse to
// each other within 16 bits.
struct TreasureAddCommand {
  TreasureKey Key;
  constexpr operator Command() const { return {CommandType::TreasureAdd, Key.Flat(), 0}; }
  static constexpr TreasureAddCommand From(const Command& c) {
    return {TreasureKey::Unflat(std::uint16_t(payload::U16(c.Int1)))};
  }
};
// The time sits in Int1 here, not in Int2 as in the payloads that pair a time with another field.
// Code that reads the integers directly has to tell them apart by command type.
struct ChoreRescheduleCommand {
  StandardTime StartTime;
  static constexpr ChoreRescheduleCommand Immediate() { return {StandardTime::Zero}; }
  constexpr operator Command() const {
    return {CommandType::ChoreReschedule, std::int32_t(StartTime.GetValue()), 0};
  }
  static constexpr ChoreRescheduleCommand From(const Command& c) {
    return {StandardTime(std::uint32_t(c.Int1))};
  }
};
// Carries the new stage itself, not a step. Keys up to 255 survive the packing, but
// AchievementRepo::operator[] throws for 36 and above, so the narrower limit is applied there and
// not here.
struct AchievementUpdateStageCommand {
  AchievementKey Key;
  AchievementStage NewStage;
  constexpr operator Command() const {
    return {CommandType::AchievementUpdateStage, Key, std::int32_t(NewStage)};
  }
  static constexpr AchievementUpdateStageCommand From(const Command& c) {
    return {AchievementKey(payload::U8(c.Int1)), AchievementStage(payload::U8(c.Int2))};
  }
};
struct PremiumCatEventAdvanceStageCommand {
  CatType Cat;
  PremiumCatTaskStage Stage;
  constexpr operator Command() const {
    return {CommandType::PremiumCatEventAdvanceStage, std::int32_t(Cat), std::int32_t(Stage)};
  }
  static constexpr PremiumCatEventAdvanceStageCommand From(const Command& c) {
    return {CatType(payload::U8(c.Int1)), PremiumCatTaskStage(payload::U8(c.Int2))};
  }
};
// Uses the flat 16-bit form of GameDate. PiggyBankAdvanceCommand packs a GameDateV2 instead, so
// the two date numbers must not be exchanged.
struct LastPlayDateUpdateCommand {
  GameDate Date;
  constexpr operator Command() const { return {CommandType::LastPlayDateUpdate, Date.Flat(), 0}; }
  static constexpr LastPlayDateUpdateCommand From(const Command& c) {
    return {GameDate::Unflat(std::uint16_t(payload::U16(c.Int1)))};
  }
};
// The id fills all 32 bits. One above 2147483647 shows up as a negative Int1 and is restored by
// the cast to uint32_t; masking it would damage the id.
struct ReferralAddRefereeCommand {
  SaveId RefereeId;
  constexpr operator Command() const { return {CommandType::ReferralAddReferee, std::int32_t(RefereeId), 0}; }
  static constexpr ReferralAddRefereeCommand From(const Command& c) {
    return {SaveId(std::uint32_t(c.Int1))};
  }
};
// The index survives up to 255 here, but GiftUncoverRegistry::AddMatch uses its low three bits
// only, so 9 would mark the same bit as 1. Indices should stay within 0 to 7.
struct GiftMatchUncoverCommand {
  GiftKey Gift;
  std::uint8_t MatchIndex;
  constexpr operator Command() const { return {CommandType::GiftMatchUncover, Gift, MatchIndex}; }
  static constexpr GiftMatchUncoverCommand From(const Command& c) {
    return {GiftKey(payload::U8(c.Int1)), std::uint8_t(payload::U8(c.Int2))};
  }
};
// From fills the fields by position, slot first and time second, so reordering the members means
// changing From as well.
struct GiftSlotEjectCommand {
  std::uint8_t SlotIndex;
  StandardTime Time;
  constexpr operator Command() const {
    return {CommandType::GiftSlotEject, SlotIndex, std::int32_t(Time.GetValue())};
  }
  static constexpr GiftSlotEjectCommand From(const Command& c) {
    return {std::uint8_t(payload::U8(c.Int1)), StandardTime(std::uint32_t(c.Int2))};
  }
};
// The amount is limited to 255 by its type, and the date comes back from the low 16 bits of Int2.
struct PiggyBankAdvanceCommand {
  std::uint8_t Amount;
  GameDateV2 Date;
  constexpr operator Command() const { return {CommandType::PiggyBankAdvance, Amount, Date.GetValue()}; }
  static constexpr PiggyBankAdvanceCommand From(const Command& c) {
    return {std::uint8_t(payload::U8(c.Int1)), GameDateV2(std::uint16_t(payload::U16(c.Int2)))};
  }
};

// Tests the type and unpacks in one step, unlike From, which trusts the caller to have tested it.
// The output is written on failure too, so an earlier value in it is lost; use it only when the
// result is true.
struct CommandCaster {
  static bool As(const Command& c, GoldPlusCommand& out);
  static bool As(const Command& c, GoldMinusCommand& out);
};

}  // namespace zintra
