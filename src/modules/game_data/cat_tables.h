// The cats and what is given to them: the unlock order with prices, colours, diary tags, gifts with
// the cats who like them, gift slot prices and the chores.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lib/core/color24.h"
#include "modules/game_base/cat_traits.h"
#include "modules/game_base/currency.h"
#include "modules/game_base/game_values.h"
#include "modules/game_base/interior_key.h"
#include "modules/game_base/mission_key.h"

namespace zintra {

struct CatUnlockInfo {
  CatType Cat = CatType::Normal;
  MainMissionIndex MissionToCompleteForUnlock = 0;
  // One byte, so a cat can cost at most 255 gold.
  std::uint8_t _price = 0;  // 0: the cat costs no gold

  // Keeps "no price" apart from an amount: a stored 0 becomes nullopt, where TryGetPrice reports
  // the same case as false with zero gold.
  std::optional<Gold> Price() const {
    return _price ? std::optional(Gold(std::int32_t{_price})) : std::nullopt;
  }
  bool TryGetPrice(Gold& price) const;
};

class CatUnlockTable {
 public:
  CatUnlockTable(std::vector<CatUnlockInfo> data, std::vector<std::int32_t> catToInfo)
      : Data(std::move(data)), _catTypeToInfoMap(std::move(catToInfo)) {}
  // Constant because _catTypeToInfoMap stores positions in this vector; reordering it alone would
  // give cats the mission and price of others.
  const std::vector<CatUnlockInfo> Data;  // the regular cats in unlock order
  MainMissionIndex GetMissionToCompleteForUnlock(CatType cat) const {
    return Info(cat).MissionToCompleteForUnlock;
  }
  std::optional<Gold> GetCatUnlockingPrice(CatType cat) const { return Info(cat).Price(); }
  bool TryGetCatUnlockingPrice(CatType cat, Gold& price) const { return Info(cat).TryGetPrice(price); }
  bool TryGetNextCatToUnlock(CatMask owned, CatType& cat, MainMissionIndex& mission,
                             std::optional<Gold>& price) const;
  bool TryGetNextCatToUnlock(CatMask owned, CatType& cat) const;

 private:
  const CatUnlockInfo& Info(CatType cat) const;
  // Element c is the position in Data of the cat with number c. If the cat numbered 3 is unlocked
  // second, element 3 is 1.
  std::vector<std::int32_t> _catTypeToInfoMap;
};

// The numbers start at 3, so a key is not an offset into the fields of CatColorScheme; a new key
// needs both a field there and a case in its operator[].
enum class CatColorKey : std::uint8_t {
  InteriorWall = 3,
  RibbonFront = 4,
  RibbonBack = 5,
  RibbonShade = 6,
  TreasureWall = 7,
  TreasureFloor = 8,
  TreasureCurtain = 9,
  TreasureCurtainShade = 10,
};

struct CatColorScheme {
  Color24 InteriorWall, RibbonFront, RibbonBack, RibbonShade, TreasureWall, TreasureFloor, TreasureCurtain,
      TreasureCurtainShade;
  Color24 operator[](CatColorKey key) const;  // ArgumentOutOfRange "key" outside the named keys
};

class CatColorSchemeTable {
 public:
  explicit CatColorSchemeTable(std::vector<CatColorScheme> data) : _data(std::move(data)) {}
  const CatColorScheme& operator[](CatType cat) const;

 private:
  // Element n belongs to the cat with number n. A scheme does not carry its cat, so the order
  // given to the constructor is the only link between them.
  std::vector<CatColorScheme> _data;
};

struct CatDiaryInfo {
  static constexpr int TagCount = 4;
  CatType Cat = CatType::Normal;
  // The length has to stay equal to TagCount, since GetTagUnlock checks its index against TagCount
  // alone.
  std::array<Relationship, 4> TagUnlock{};
  Relationship GetTagUnlock(int index) const;  // ArgumentOutOfRange "index"
};

class CatDiaryTable {
 public:
  explicit CatDiaryTable(std::vector<CatDiaryInfo> data) : _data(std::move(data)) {}
  const CatDiaryInfo& operator[](CatType cat) const;

 private:
  // Looked up by cat number; the Cat stored in the entry is not compared, so entries must be in
  // the order of the cat numbers.
  std::vector<CatDiaryInfo> _data;
};

struct GiftInfo {
  GiftKey Key = 0;
  std::uint16_t Order = 0;
  std::uint8_t Tier = 0;
  MissionKey UnlockCondition;
  // 255 marks an empty slot. Matches stand at the front without gaps, because CountMatch,
  // GetMatches and TryGetMatchIndex all stop at the first empty one.
  std::array<CatType, 4> _match{CatType(255), CatType(255), CatType(255), CatType(255)};

  GiftInfo() = default;
  GiftInfo(GiftKey key, std::uint8_t tier, std::vector<CatType> matches);  // more than four: an error
  Gold Price() const;  // 12, 24, 35 by tier; ArgumentOutOfRange "Tier" above
  // One gem more than the tier: tiers 0, 1 and 2 give 1, 2 and 3. Unlike Price, this does not
  // reject a higher tier.
  Gem MatchReward() const { return Gem(std::int32_t{Tier} + 1); }
  int CountMatch() const;
  CatType GetMatch(int slot) const;  // ArgumentOutOfRange "matchIndex" for an empty or absent slot
  bool TryGetMatch(int slot, CatType& cat) const;
  // An empty slot and a slot outside 0 to 3 give the same 255, which lets TryGetMatch and GetMatch
  // treat both as "no match" with a single test.
  CatType InternalGetMatch(int slot) const {
    return slot >= 0 && slot < 4 ? _match[std::size_t(slot)] : CatType(255);
  }
  bool TryGetMatchIndex(CatType cat, int& slot) const;
  bool IsMatched(CatType cat, int& slot) const { return TryGetMatchIndex(cat, slot); }
  // The mask is built anew from the slots on each call, so a loop over many cats does better to
  // call GetMatchMask once and keep the result.
  bool AnyMatch(CatMask cats) const { return (GetMatchMask() & cats).Any(); }
  CatMask GetMatchMask() const;
  std::vector<CatType> GetMatches() const;
};

class GiftTable {
 public:
  explicit GiftTable(std::vector<GiftInfo> data) : _data(std::move(data)) {}
  int Count() const { return int(_data.size()); }
  const GiftInfo& operator[](GiftKey key) const;
  int CountMatches() const;
  auto begin() const { return _data.begin(); }
  auto end() const { return _data.end(); }

 private:
  // The gift's key is used as the position, so the entry at k must be the one whose Key is k.
  std::vector<GiftInfo> _data;
};

struct GiftSlotPrice {
  static Gold Get(int resultingSlotCount);  // 80 for 3, 100 for 4; anything else logged, zero
  // The cost of buying both extra slots, 80 + 100 = 180 gold.
  static Gold CalculateTotal() { return Get(3) + Get(4); }
};

// Type and SubKey together identify a chore; ChoreTable::Get returns the first entry in which both
// agree, so a repeated pair hides the later one.
struct ChoreInfo {
  ChoreType Type = ChoreType::CleanRoom;
  std::uint8_t SubKey = 0;
  std::string ItemIcon;
  std::vector<std::string> ItemPrefabs, ItemSprites;
};

class ChoreTable {
 public:
  explicit ChoreTable(std::vector<ChoreInfo> data) : _data(std::move(data)) {}
  std::vector<const ChoreInfo*> operator[](ChoreType type) const;
  const ChoreInfo& Get(ChoreType type, std::uint8_t subKey) const;  // "no matching element" when absent
  auto begin() const { return _data.begin(); }
  auto end() const { return _data.end(); }

 private:
  // No method adds or removes entries after construction, which keeps the pointers from operator[]
  // and the reference from Get usable while the table lives.
  std::vector<ChoreInfo> _data;
};

}  // namespace zintra
