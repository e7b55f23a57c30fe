// The small parts of the state: skins owned, one-time flags, the piggy bank, the premium-cat event,
// the totem, referees, play statistics and the chore schedule.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "lib/core/time_values.h"
#include "modules/game_base/cat_type.h"
#include "modules/game_base/currency.h"
#include "modules/game_base/game_values.h"
#include "modules/game_base/reward_data.h"

namespace zintra {

// Owned skins of one kind, bit k for the skin of value k.
class SkinInven {
 public:
  explicit SkinInven(std::uint32_t mask = 1) : _mask(mask) {}
  std::uint32_t Flat() const { return _mask; }
  int Count() const { return std::popcount(_mask); }
  bool Has(int key) const { return key < 32 && ((_mask >> key) & 1u); }
  bool NotHas(int key) const { return !Has(key); }
  void Add(int key, const char* tag);  // an owned skin is logged and kept
  void Remove(int key) { _mask &= ~(1u << key); }

 private:
  std::uint32_t _mask;
};

// The two inventories are distinct parts of the state.
class TowerSkinInven : public SkinInven {
 public:
  using SkinInven::SkinInven;
};
class NonogramSkinInven : public SkinInven {
 public:
  using SkinInven::SkinInven;
};

struct FlagList {
  std::uint8_t Flags = std::uint8_t(FlagKey::NonogramTutorial);
  bool IsOn(FlagKey f) const { return (Flags & std::uint8_t(f)) != 0; }
  bool IsOff(FlagKey f) const { return !IsOn(f); }
  void Set(FlagKey f) { Flags = std::uint8_t(Flags | std::uint8_t(f)); }
  void Unset(FlagKey f) { Flags = std::uint8_t(Flags & ~std::uint8_t(f)); }
};

struct PiggyBankModel {
  static constexpr std::uint8_t Inaccessible = 255;
  std::uint8_t Progress = Inaccessible;
  std::uint16_t SaleEndDate = 0;
  static PiggyBankModel Unflat(std::uint32_t v) {
    return {std::uint8_t(v & 255), std::uint16_t((v >> 8) & 0xFFFF)};
  }
  std::uint32_t Flat() const { return (std::uint32_t{SaleEndDate} << 8) | Progress; }
  bool IsAccessible() const { return Progress != Inaccessible; }
  bool IsNotFull() const { return Progress < 100; }
  void Advance(std::uint8_t step, GameDateV2 today);
};

struct PremiumCatEventModel {
  CatType EngagingCat = CatType::Normal;  // Normal, never a premium cat, means none
  PremiumCatTaskStage CurrentStage = PremiumCatTaskStage::Stage0;
  bool TryGetEngaging(CatType& cat, PremiumCatTaskStage& stage) const;
  void StartEngage(CatType cat) { EngagingCat = cat, CurrentStage = PremiumCatTaskStage::Stage0; }
  void AdvanceStageOrFinishEvent();
  void ForceStopEngaging() { StartEngage(CatType::Normal); }
};

struct TotemState {
  std::uint8_t CatInProgress = 255;  // none
  CatMask HappyCats;
};

class ReferralModel {
 public:
  ReferralModel() : _referees(std::vector<SaveId>{}) {}
  static ReferralModel CreateFull();
  static ReferralModel Create(const std::vector<std::uint32_t>& saved);
  std::vector<std::uint32_t> Flat() const;  // a full list is the single invalid save id
  int Count() const { return _referees ? int(_referees->size()) : 5; }
  bool IsFull() const { return !_referees; }
  bool Contains(SaveId id) const;
  void Add(SaveId id);

 private:
  std::optional<std::vector<SaveId>> _referees;
};

struct Statistics {
  GameDate LastPlayDate;
  std::uint16_t ConsecutivePlayDays = 0, RewardedAdWatch = 0;
  Gold GoldEarn;
  std::uint16_t GiftGave = 0;
};

struct ChoreScheduleModel {
  StandardTime StartTime = StandardTime::FarFuture;
  bool IsBootstrapped() const { return StartTime != StandardTime::FarFuture; }
  bool IsAvailable(StandardTime now) const { return StartTime <= now; }
};

}  // namespace zintra
