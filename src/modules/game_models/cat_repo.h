// The cats that moved in, in tower order: index 0 is the base floor, each newcomer moves in on top.
// Each cat keeps its arrival, relationship, owned interiors, treasures and friend medal day.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "lib/core/time_values.h"
#include "modules/game_base/cat_traits.h"
#include "modules/game_base/cat_type.h"
#include "modules/game_base/interior_key.h"

namespace zintra {

class InteriorInven {
 public:
  InteriorInven() = default;
  explicit InteriorInven(InteriorIndexMask mask) : _data(mask) {}
  InteriorIndexMask GetMask() const { return _data; }
  bool Owns(InteriorIndex i) const { return _data[i]; }
  bool Owns(InteriorIndexMask mask) const { return _data.Includes(mask); }
  void Add(InteriorIndex i);  // an owned interior is logged and kept
  void Add(InteriorIndexMask mask) { _data = _data | mask; }
  void Clear() { _data = {}; }
  int Count() const { return _data.Count(); }
  int CountOwning(InteriorIndexMask mask) const { return (_data & mask).Count(); }
  InteriorIndexMask FilterOutOwned(InteriorIndexMask mask) const { return mask - _data; }

 private:
  InteriorIndexMask _data;
};

// The state packs into one byte: 255 while locked, otherwise the count. Unflat(2) gives an
// unlocked inventory with two treasures and Flat turns it back into 2; a byte of 0 is unlocked but
// empty, which differs from locked.
struct TreasureInven {
  static constexpr std::uint8_t LockedByte = 255;
  bool Locked = true;
  std::uint8_t Count = 0;  // collected in index order, so the staged treasure has index Count
  static TreasureInven Unflat(std::uint8_t b) {
    return b == LockedByte ? TreasureInven{} : TreasureInven{false, b};
  }
  std::uint8_t Flat() const { return Locked ? LockedByte : Count; }
  bool Unlocked() const { return !Locked; }
  // Treasures are gathered in index order, so the count alone answers this: with Count 2, indices
  // 0 and 1 are held and 2 is not.
  bool Has(TreasureIndex i) const { return std::uint8_t(i) < Count; }
  std::uint8_t GetStaged() const { return Count; }
  void Unlock() { Locked = false; }
  void Add(TreasureIndex) { ++Count; }
  int SumPiecesForCompletedTreasures() const;
  // This locks the inventory again too, as the default state is Locked with Count 0.
  void Reset() { *this = {}; }
};

struct CatModel {
  CatType Type = CatType::Normal;
  StandardTime FirstMetTime;
  // Qualified because the member takes the type's own name. Before :: the lookup skips the member,
  // so the initializer still finds the type.
  zintra::Relationship Relationship = Relationship::Zero;
  InteriorInven Interiors;
  TreasureInven Treasures;
  std::optional<GameDateV2> FriendMedalDate;
  // The braces fill the fields by position, so a field moved in CatModel must be moved here too. A
  // newcomer starts with no interiors, locked treasures and no medal date.
  static CatModel CreateNewlyMovedIn(CatType cat, StandardTime time) { return {cat, time, {}, {}, {}, {}}; }
};

class CatRepo {
 public:
  // The array's own {} gives zeros, which would read as every cat living on floor 0.
  CatRepo() { _indexMap.fill(255); }
  explicit CatRepo(std::vector<CatModel> list);
  static CatRepo CreateNewbie(StandardTime time);

  int Count() const { return static_cast<int>(_list.size()); }
  int CountRegular() const { return _mask.Regulars().Count(); }
  // at() throws std::out_of_range for a floor outside the tower, a negative one included, as the
  // cast makes it huge. Type must not be changed through the reference: _mask and _indexMap would
  // keep the old cat.
  CatModel& operator[](int floor) { return _list.at(static_cast<std::size_t>(floor)); }
  const CatModel& operator[](int floor) const { return _list.at(static_cast<std::size_t>(floor)); }
  CatModel& operator[](CatType cat) { return (*this)[Lookup(cat)]; }
  const CatModel& operator[](CatType cat) const { return (*this)[Lookup(cat)]; }
  int IndexOf(CatType cat) const;
  CatMask Mask() const { return _mask; }
  bool Has(CatType cat) const { return IndexOf(cat) >= 0; }
  bool NotHas(CatType cat) const { return !Has(cat); }
  bool HasAll(CatMask mask) const { return _mask.Contains(mask); }
  bool HasAllRegularCats() const { return _mask.Contains(CatMask(CatTypeUtils::RegularMask)); }
  CatModel* TryGet(CatType cat);
  // Needs at least one cat, since back() on an empty vector is undefined.
  const CatModel& Last() const { return _list.back(); }
  void Add(CatModel model);  // throws for a cat already owned
  void Remove(CatType cat);
  const std::vector<CatModel>& List() const { return _list; }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

 private:
  int Lookup(CatType cat) const;
  void Rebuild();
  std::vector<CatModel> _list;
  CatMask _mask;
  // With at most 26 distinct cats the floors end at 25, so 255 is free to mean absent.
  std::array<std::uint8_t, 26> _indexMap{};
};

struct CatRepoUtils {
  static CatModel& AddNewlyMovedIn(CatRepo& repo, CatType cat, StandardTime time);
  static bool IsOnTopFloor(const CatRepo& repo, CatType cat) { return repo.Count() == repo.IndexOf(cat) + 1; }
  static bool IsOnBaseFloor(const CatRepo& repo, CatType cat) { return repo.IndexOf(cat) == 0; }
  static int SumInteriorCount(const CatRepo& repo);
  static int SumTreasureCount(const CatRepo& repo);
  static CatMask SelectCatsWithRelationshipAtLeast(const CatRepo& repo, Relationship r);
};

}  // namespace zintra
