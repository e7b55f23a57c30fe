/*
 * Answers price, reward and stage questions from the shared, read-only design tables and keeps no
 * state of its own. Most lookups pass through Tables(), which throws when no tables were given,
 * but GiftSlotPrice and HasThreeStages do not.
 */
#include "modules/game_services/table_recipe_values.h"

#include <stdexcept>

namespace zintra {

const TableContainer& TableRecipeValues::Tables() const {
  if (!_tables) throw std::logic_error("the design tables were not loaded");
  return *_tables;
}

Gold TableRecipeValues::InteriorPrice(InteriorKey key) const {
  return (*Tables().Interior)[key].Price();
}
Gold TableRecipeValues::GiftSlotPrice(int resultingSlotCount) const {
  // The qualifier is needed: inside this member the plain name would find the method itself, not
  // the GiftSlotPrice of the namespace.
  return zintra::GiftSlotPrice::Get(resultingSlotCount);
}

GiftTableEntry TableRecipeValues::Gift(GiftKey gift) const {
  const auto& info = (*Tables().Gift)[gift];
  std::vector<CatType> matches;  // by slot, so a match index is its slot
  // Slot order must stay: ExecuteGiftGive uses the match index as a bit position in the gift's
  // uncover mask.
  for (int slot = 0; slot < 4; ++slot) matches.push_back(info.InternalGetMatch(slot));
  return {info.Price(), info.MatchReward(), std::move(matches)};
}

Gold TableRecipeValues::NonogramSkinPrice(NonogramSkinKey skin) const {
  return (*Tables().NonogramSkin)[skin].Price();
}
Gold TableRecipeValues::TowerSkinPrice(TowerSkinKey skin) const {
  return (*Tables().TowerSkin)[skin].Price();
}

RewardData TableRecipeValues::PremiumCatReward(CatType cat, PremiumCatTaskStage stage) const {
  return (*Tables().PremiumCatEvent)[cat].GetReward(stage);
}

std::optional<Gold> TableRecipeValues::CatUnlockingPrice(CatType cat) const {
  return Tables().CatUnlock->GetCatUnlockingPrice(cat);
}

bool TableRecipeValues::IsAchievementRewardGold(AchievementKey key) const {
  return AchievementConditionUtils::IsRewardGold((*Tables().Achievement)[key].ConditionType);
}

// Without tables the answer is false, not a throw, and the scan also gives false for a key that no
// row has.
bool TableRecipeValues::HasThreeStages(AchievementKey key) const {
  if (!_tables) return false;
  for (const auto& info : *_tables->Achievement)
    if (info.Key == key) return info.Is3();
  return false;
}

}  // namespace zintra
