// The interiors of every cat's box with their prices and unlocking missions, the pairs of which one
// waits for the other, and which interiors a completed mission unlocks.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "modules/game_base/currency.h"
#include "modules/game_base/index_utils.h"

namespace zintra {

class MissionTable;

class InteriorInfo {
 public:
  InteriorInfo(CatType owner, InteriorIndex index, std::string id, std::uint8_t sortingOrder, Gold price,
               MissionCanonicalKey unlockMission);
  std::uint8_t SortingOrder = 0;

  InteriorKey Key() const { return InteriorKey(_key); }
  CatType Owner() const { return CatType(_key / 100); }
  InteriorIndex Index() const { return InteriorIndex(_key % 100); }
  InteriorId Id() const { return InteriorId(_id); }
  const std::string& IdText() const { return _id; }
  Gold Price() const { return Gold(std::int32_t{_price}); }
  void SetPrice(Gold gold) { _price = std::uint8_t(gold.GetValue()); }
  MissionCanonicalKey UnlockMission() const { return _missionToCompleteForUnlock; }
  bool TryGetMissionKeyToCompleteForUnlock(MissionKey& key) const;
  MissionKey ForceGetMissionKeyToCompleteForUnlock() const;  // throws for one available from the start
  bool IsUnlockAtExactMission(MissionCanonicalKey key) const { return _missionToCompleteForUnlock == key; }
  bool IsUnlockedInTheFirstPlace() const { return _missionToCompleteForUnlock == -1; }
  int CompareTo(const InteriorInfo& o) const;  // sorting order, then index
  std::string ToString() const;                // "Rock:03:id"

 private:
  std::uint16_t _key;
  std::string _id;
  std::uint8_t _price;
  MissionCanonicalKey _missionToCompleteForUnlock;
};

class BoxInteriorTable {
 public:
  BoxInteriorTable(CatType cat, std::vector<InteriorInfo> list) : Cat(cat), _list(std::move(list)) {}
  const CatType Cat;
  int Count() const { return int(_list.size()); }
  const InteriorInfo& operator[](int index) const;
  const InteriorInfo& operator[](const InteriorId& id) const;  // KeyNotFoundError for an unknown id
  bool TryGet(const InteriorId& id, const InteriorInfo*& info) const;
  // Appends the interiors of the mask in index order, then sorts the whole list by CompareTo.
  void GetSorted(InteriorIndexMask mask, std::vector<const InteriorInfo*>& result) const;
  Gold GetLowestPrice(InteriorIndexMask mask) const;  // zero for an empty mask
  InteriorIndexMask BuildAllMask() const {
    return InteriorIndexMask(Count() >= 32 ? ~0u : (1u << Count()) - 1);
  }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

 private:
  std::vector<InteriorInfo> _list;
  mutable std::unordered_map<std::string, const InteriorInfo*> _dict;  // built on the first id lookup
};

class InteriorTable {
 public:
  explicit InteriorTable(std::vector<BoxInteriorTable> tables) : _tables(std::move(tables)) {}
  const BoxInteriorTable& operator[](CatType cat) const;
  const InteriorInfo& operator[](InteriorKey key) const { return (*this)[key.Cat()][key.Index()]; }
  int Count() const { return int(_tables.size()); }

 private:
  std::vector<BoxInteriorTable> _tables;
};

struct InteriorDependencyInfo {
  InteriorIndex Dependent = 0, Requisite = 0;
  bool operator==(const InteriorDependencyInfo&) const = default;
};

class InteriorDependencyTable {
 public:
  InteriorDependencyTable(std::vector<InteriorDependencyInfo> data, std::vector<std::uint8_t> endIndices)
      : _data(std::move(data)), _endIndices(std::move(endIndices)) {}
  std::span<const InteriorDependencyInfo> operator[](CatType cat) const;

 private:
  std::vector<InteriorDependencyInfo> _data;
  std::vector<std::uint8_t> _endIndices;  // element c: just past cat c's pairs
};

// The interiors a completed mission unlocks, in the order the game presents them.
struct UnlockInteriorCollector {
  static void CollectForSingleCat(const InteriorTable& interiors, const MissionTable& missions, CatType cat,
                                  MissionCanonicalKey mission, std::vector<const InteriorInfo*>& result);
  // A main mission's interiors of every regular cat, in their unlock order; a side mission's of its cat.
  static std::vector<const InteriorInfo*> Collect(const InteriorTable& interiors,
                                                  const MissionTable& missions, MissionKey mission);
  // The requesting cat's alone.
  static std::vector<const InteriorInfo*> CollectSide(const InteriorTable& interiors,
                                                      const MissionTable& missions, MissionKey mission);
};

}  // namespace zintra
