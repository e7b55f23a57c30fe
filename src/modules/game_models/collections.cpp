/*
 * Lookups and updates for containers of player state, split between vectors of records and maps
 * keyed by gift or cat. The achievement scans run backwards, so the last model of a key answers
 * both reads and writes. For gifts, an entry in the map means uncovered, and the bits of its mask
 * are the matches found. Starting a photo or adding a purchase refuses a duplicate by throwing,
 * and leaves the stored data as it was.
 */
#include "modules/game_models/collections.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace zintra {

AchievementModel& AchievementRepo::operator[](AchievementKey key) {
  if (key >= Capacity) throw std::out_of_range("achievement key");
  for (auto it = _list.rbegin(); it != _list.rend(); ++it)
    if (it->Key == key) return *it;
  // Appending may reallocate the vector, which invalidates references returned earlier. For a read
  // that must not grow the list, use GetStage.
  return _list.emplace_back(AchievementModel{key, AchievementStage::Stage0});
}

AchievementStage AchievementRepo::GetStage(AchievementKey key) const {
  for (auto it = _list.rbegin(); it != _list.rend(); ++it)
    if (it->Key == key) return it->CurrentStage;
  return AchievementStage::Stage0;
}

std::uint8_t GiftUncoverRegistry::operator[](GiftKey gift) const {
  const auto it = _matches.find(gift);
  return it == _matches.end() ? 0 : it->second;
}

bool GiftUncoverRegistry::TryGetMask(GiftKey gift, std::uint8_t& mask) const {
  const auto it = _matches.find(gift);
  mask = it == _matches.end() ? 0 : it->second;
  return it != _matches.end();
}

// The low three bits of match choose the bit: with mask 5, match 1 gives bit 2 and a stored mask
// of 7. A gift without an entry is logged, but the match is still recorded and creates the entry.
void GiftUncoverRegistry::AddMatch(GiftKey gift, std::uint8_t match) {
  std::uint8_t mask = 0;
  if (!TryGetMask(gift, mask))
    eng::LogError("[GiftUncoverRegistry] Gift is not uncovered yet: {}", int(gift));
  const auto bit = std::uint8_t(1u << (match & 7));
  if (mask & bit) {
    eng::LogError("[GiftUncoverRegistry] Gift match is already uncovered: {}, {}", int(gift), int(match));
    return;
  }
  _matches[gift] = std::uint8_t(mask | bit);
}

int GiftUncoverRegistry::CountFoundMatches() const {
  int n = 0;
  for (const auto& [gift, mask] : _matches) n += std::popcount(unsigned(mask));
  return n;
}

void TreasureProgressRepo::Start(CatType cat) {
  if (!_data.emplace(cat, 0).second)
    throw std::invalid_argument("the treasure photo of this cat is already in progress");
}

int TreasureProgressRepo::SumPieceCount() const {
  int n = 0;
  for (const auto& [cat, pieces] : _data) n += pieces;
  return n;
}

bool IAPHistory::Contains(std::uint32_t id) const {
  return std::any_of(_list.begin(), _list.end(), [id](const IAPModel& m) { return m.TransactionId == id; });
}

void IAPHistory::Add(IAPModel model) {
  if (Contains(model.TransactionId))
    throw std::invalid_argument("이미 동일한 TransactionId의 IAP가 존재합니다: " +
                                std::to_string(model.TransactionId));
  _list.push_back(model);
}

}  // namespace zintra
