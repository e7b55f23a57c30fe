/*
 * Implements the rules of several independent parts of the state: skins, the piggy bank, the
 * premium-cat event and referees. The referee list has a separate full state, an empty optional,
 * in which the ids themselves are gone.
 */
#include "modules/game_models/small_parts.h"

#include <algorithm>

#include "engine/core/log.h"

namespace zintra {

void SkinInven::Add(int key, const char* tag) {
  // Shifting a 32-bit mask by a key outside 0 to 31 is undefined, so such keys are ignored.
  if (key < 0 || key >= 32) return;
  if (Has(key)) eng::LogError("[{}] 이미 소유한 스킨입니다: {}", tag, key);
  _mask |= 1u << key;
}

void PiggyBankModel::Advance(std::uint8_t step, GameDateV2 today) {
  // Summed as int so the byte cannot wrap: 98 + 5 stops at 100. Advancing again at 100 renews the
  // sale date.
  const int sum = Progress + step;
  Progress = std::uint8_t(std::min(sum, 100));
  if (sum >= 100) SaleEndDate = today.AddDays(7).GetValue();
}

// Both outputs are written even when the result is false.
bool PremiumCatEventModel::TryGetEngaging(CatType& cat, PremiumCatTaskStage& stage) const {
  cat = EngagingCat;
  stage = CurrentStage;
  return EngagingCat != CatType::Normal;
}

void PremiumCatEventModel::AdvanceStageOrFinishEvent() {
  const auto next = unsigned(CurrentStage) + 1;
  if (next > unsigned(PremiumCatTaskStage::StageLast)) {
    ForceStopEngaging();
    return;
  }
  CurrentStage = PremiumCatTaskStage(next);
}

ReferralModel ReferralModel::CreateFull() {
  ReferralModel m;
  m._referees.reset();
  return m;
}

ReferralModel ReferralModel::Create(const std::vector<std::uint32_t>& saved) {
  if (saved.size() == 1 && saved[0] == SaveIdUtils::Invalid) return CreateFull();
  if (saved.size() > 4) {
    eng::LogError("[ReferralModel] Invalid referral code count. Assume this is a full referral model.");
    return CreateFull();
  }
  ReferralModel m;
  m._referees = saved;
  return m;
}

std::vector<std::uint32_t> ReferralModel::Flat() const {
  if (!_referees) return {SaveIdUtils::Invalid};
  return {_referees->rbegin(), _referees->rend()};  // the order carries no meaning
}

bool ReferralModel::Contains(SaveId id) const {
  return _referees && std::find(_referees->begin(), _referees->end(), id) != _referees->end();
}

void ReferralModel::Add(SaveId id) {
  if (!_referees) return;
  _referees->push_back(id);
  // The fifth referee makes the list full; from then on Contains finds nobody.
  if (_referees->size() > 4) _referees.reset();
}

}  // namespace zintra
