// Achievement stages, uncovered gifts, treasure photos in progress and the purchase history.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "modules/game_base/cat_type.h"
#include "modules/game_base/game_values.h"
#include "modules/game_base/interior_key.h"
#include "modules/game_base/mission_key.h"

namespace zintra {

struct AchievementModel {
  AchievementKey Key = 0;
  AchievementStage CurrentStage = AchievementStage::Stage0;
  bool IsAllCompleted() const { return CurrentStage == AchievementStage::AllCompleted; }
};

class AchievementRepo {
 public:
  static constexpr int Capacity = 36;
  AchievementRepo() = default;
  // The list is taken as it is, including repeated keys; the check against Capacity is made in
  // operator[].
  explicit AchievementRepo(std::vector<AchievementModel> list) : _list(std::move(list)) {}
  AchievementModel& operator[](AchievementKey key);  // made at stage 0 when missing
  AchievementStage GetStage(AchievementKey key) const;
  bool IsAllCompleted(AchievementKey key) const { return GetStage(key) == AchievementStage::AllCompleted; }
  bool AnyCompleted() const { return !_list.empty(); }
  void Clear() { _list.clear(); }
  const std::vector<AchievementModel>& List() const { return _list; }
  // Direct access that bypasses the range check of operator[]. A model appended here overrides an
  // earlier one with the same key.
  std::vector<AchievementModel>& Models() { return _list; }

 private:
  std::vector<AchievementModel> _list;  // a later model of one key wins, as in the key map
};

// A gift has no entry until it is uncovered. An entry with mask 0 is uncovered with no match found
// yet, so a zero mask and a missing entry mean different things.
class GiftUncoverRegistry {
 public:
  GiftUncoverRegistry() = default;
  explicit GiftUncoverRegistry(std::map<GiftKey, std::uint8_t> matches) : _matches(std::move(matches)) {}
  bool Any() const { return !_matches.empty(); }
  // Gives 0 both for a missing gift and for one without matches; TryGetMask tells the two apart.
  std::uint8_t operator[](GiftKey gift) const;
  bool IsUncovered(GiftKey gift) const { return _matches.count(gift) != 0; }
  // The match must be 0 to 7. Mask 5 is binary 101, so matches 0 and 2 are found and match 1 is
  // not.
  bool IsUncovered(GiftKey gift, int match) const { return ((*this)[gift] >> match) & 1; }
  bool TryGetMask(GiftKey gift, std::uint8_t& mask) const;
  // try_emplace leaves an existing mask alone, so uncovering a gift again keeps its matches.
  void SetUncovered(GiftKey gift) { _matches.try_emplace(gift, 0); }
  void AddMatch(GiftKey gift, std::uint8_t match);
  int CountFoundMatches() const;
  const std::map<GiftKey, std::uint8_t>& Map() const { return _matches; }

 private:
  std::map<GiftKey, std::uint8_t> _matches;  // ascending gift order
};

// The entry itself marks a cat as in progress and its value is the piece count, so a count of 0 is
// still progress.
class TreasureProgressRepo {
 public:
  TreasureProgressRepo() = default;
  explicit TreasureProgressRepo(std::map<CatType, std::uint8_t> data) : _data(std::move(data)) {}
  void Start(CatType cat);  // throws for a cat already in progress
  void End(CatType cat) { _data.erase(cat); }
  bool AnyProgress() const { return !_data.empty(); }
  bool InProgress(CatType cat) const { return _data.count(cat) != 0; }
  // at() throws std::out_of_range for a cat without an entry instead of creating one; IncProgress
  // relies on the same.
  int GetProgress(CatType cat) const { return _data.at(cat); }
  void IncProgress(CatType cat) { ++_data.at(cat); }
  int SumPieceCount() const;
  // Unlike IncProgress, this creates a missing entry, and unlike Start it overwrites an existing
  // one.
  void ForceSetProgress(CatType cat, std::uint8_t pieces) { _data[cat] = pieces; }
  void Clear() { _data.clear(); }
  const std::map<CatType, std::uint8_t>& Map() const { return _data; }

 private:
  std::map<CatType, std::uint8_t> _data;
};

struct IAPModel {
  IAPProductType ProductType = IAPProductType::None;
  std::uint32_t TransactionId = 0;
  bool Processed = false;
};

class IAPHistory {
 public:
  IAPHistory() = default;
  // Repeated transaction ids in the given list are not looked for; that check belongs to Add.
  explicit IAPHistory(std::vector<IAPModel> list) : _list(std::move(list)) {}
  int Count() const { return int(_list.size()); }
  bool Contains(std::uint32_t id) const;
  void Add(IAPModel model);  // throws for a transaction id already recorded
  const std::vector<IAPModel>& List() const { return _list; }

 private:
  std::vector<IAPModel> _list;
};

}  // namespace zintra
