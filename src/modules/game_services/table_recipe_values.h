// The recipes' and the load repairs' view of the design tables loaded at start, handed in by the
// app; without them (a program that loads none) each lookup is a logic_error.
#pragma once
#include <memory>

#include "modules/game_data/table_container.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/recipe_tables.h"

namespace zintra {

class TableRecipeValues final : public IRecipeTables, public IAchievementStages {
 public:
  explicit TableRecipeValues(std::shared_ptr<const TableContainer> tables) : _tables(std::move(tables)) {}

  Gold InteriorPrice(InteriorKey key) const override;
  Gold GiftSlotPrice(int resultingSlotCount) const override;
  GiftTableEntry Gift(GiftKey gift) const override;
  Gold NonogramSkinPrice(NonogramSkinKey skin) const override;
  Gold TowerSkinPrice(TowerSkinKey skin) const override;
  RewardData PremiumCatReward(CatType cat, PremiumCatTaskStage stage) const override;
  std::optional<Gold> CatUnlockingPrice(CatType cat) const override;
  bool IsAchievementRewardGold(AchievementKey key) const override;
  bool HasThreeStages(AchievementKey key) const override;

 private:
  const TableContainer& Tables() const;
  std::shared_ptr<const TableContainer> _tables;
};

}  // namespace zintra
