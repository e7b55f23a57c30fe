// What the recipes read from the design tables: prices, gift matches and event rewards.
#pragma once
#include <optional>
#include <vector>

#include "modules/game_base/currency.h"
#include "modules/game_base/interior_key.h"
#include "modules/game_base/mission_key.h"
#include "modules/game_base/nonogram_keys.h"
#include "modules/game_base/reward_data.h"
#include "modules/game_base/tower_skin.h"

namespace zintra {

// A cat's position in Matches is its match index. TryGetMatchIndex hands it out as a uint8_t, so
// only positions up to 255 fit.
struct GiftTableEntry {
  Gold Price;
  Gem MatchReward;
  std::vector<CatType> Matches;  // by match index
  bool TryGetMatchIndex(CatType cat, std::uint8_t& index) const;
};

// Lookups only: the methods are const, so holders can share one instance through a pointer to
// const.
class IRecipeTables {
 public:
  virtual ~IRecipeTables() = default;
  virtual Gold InteriorPrice(InteriorKey key) const = 0;
  // Takes the slot count as it will be after the purchase, not the current one.
  virtual Gold GiftSlotPrice(int resultingSlotCount) const = 0;
  virtual GiftTableEntry Gift(GiftKey gift) const = 0;
  virtual Gold NonogramSkinPrice(NonogramSkinKey skin) const = 0;
  virtual Gold TowerSkinPrice(TowerSkinKey skin) const = 0;
  virtual RewardData PremiumCatReward(CatType cat, PremiumCatTaskStage stage) const = 0;
  // An empty result means there is no price, which differs from a price of zero; check before
  // reading it.
  virtual std::optional<Gold> CatUnlockingPrice(CatType cat) const = 0;
  virtual bool IsAchievementRewardGold(AchievementKey key) const = 0;
};

}  // namespace zintra
