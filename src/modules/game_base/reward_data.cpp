/*
 * Reads a typed reward back out, checking its type before the parameter is interpreted, and maps
 * event stages to the kind of reward they pay.
 */
#include "modules/game_base/reward_data.h"

#include <stdexcept>

#include <fmt/format.h>

#include "modules/game_base/game_error.h"

namespace zintra {
namespace {
// Indexed by RewardType, so the order must match the enum.
constexpr const char* kTypeNames[] = {"Pencil", "NonogramSkin", "TowerSkin"};
}

// The message names the type the caller asked for, not the one held.
void RewardData::ThrowIfNotMatch(RewardType type) const {
  if (_type != type)
    throw std::logic_error(
        fmt::format("RewardType 이 주어진 값과 일치하지 않습니다: {}", kTypeNames[int(type)]));
}

RewardData::operator Pencil() const {
  ThrowIfNotMatch(RewardType::Pencil);
  return Pencil(_param0);
}

RewardData::operator TowerSkinKey() const {
  ThrowIfNotMatch(RewardType::TowerSkin);
  return TowerSkinKey(std::uint8_t(_param0));
}

std::string RewardData::ToString() const {
  return fmt::format("{}:{}", kTypeNames[int(_type)], _param0);
}

RewardType PremiumCatTaskStageUtils::GetRewardType(PremiumCatTaskStage s) {
  switch (s) {
    case PremiumCatTaskStage::Stage2:
      return RewardType::NonogramSkin;
    case PremiumCatTaskStage::StageLast:
      return RewardType::TowerSkin;
    case PremiumCatTaskStage::Stage0:
    case PremiumCatTaskStage::Stage1:
    case PremiumCatTaskStage::Stage3:
      return RewardType::Pencil;
    // StageAllComplete lands here, since no reward type is assigned to it.
    default:
      ThrowOutOfRange("stage", unsigned(s));
  }
}

}  // namespace zintra
