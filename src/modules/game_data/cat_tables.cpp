/*
 * Answers lookups in the tables of cats, colours, diary entries, gifts and chores. Most tables are
 * indexed directly by the number of the cat or gift, with the table's name passed along for the
 * error text. The unlock table is kept in unlock order instead, so a cat is first turned into a
 * position through a second vector. Chores are found by scanning for their type and sub key. The
 * Try methods also write their outputs when they return false, so a caller must look at the result
 * before using them.
 */
#include "modules/game_data/cat_tables.h"

#include <algorithm>

#include "engine/core/log.h"
#include "modules/game_base/game_error.h"
#include "modules/game_data/table_errors.h"

namespace zintra {

// The price is written in both cases; false comes with zero gold and means that the cat is not
// bought with gold.
bool CatUnlockInfo::TryGetPrice(Gold& price) const {
  price = Gold(std::int32_t{_price});
  return _price != 0;
}

// Two steps: the cat's number picks an element of the map, and that element is the position in
// Data.
const CatUnlockInfo& CatUnlockTable::Info(CatType cat) const {
  return At(Data, At(_catTypeToInfoMap, long(cat), "CatUnlockTable"), "CatUnlockTable");
}

bool CatUnlockTable::TryGetNextCatToUnlock(CatMask owned, CatType& cat, MainMissionIndex& mission,
                                           std::optional<Gold>& price) const {
  cat = CatType::Normal;
  mission = 0;
  price.reset();
  // Owning all regular cats is the normal end of the sequence. The outputs were reset above, so
  // the caller then sees Normal, mission 0 and no price.
  if (owned.Contains(CatMask(CatTypeUtils::RegularMask))) return false;
  for (const CatUnlockInfo& info : Data)
    if (!owned[info.Cat]) {
      cat = info.Cat;
      mission = info.MissionToCompleteForUnlock;
      price = info.Price();
      return true;
    }
  // Reached only when every cat in Data is owned while RegularMask still holds another one, which
  // means that the table and the mask disagree.
  throw std::logic_error("모든 고양이를 가지지 않았으나 언락할 고양이가 없습니다.");
}

bool CatUnlockTable::TryGetNextCatToUnlock(CatMask owned, CatType& cat) const {
  MainMissionIndex mission;
  std::optional<Gold> price;
  return TryGetNextCatToUnlock(owned, cat, mission, price);
}

Color24 CatColorScheme::operator[](CatColorKey key) const {
  switch (key) {
    case CatColorKey::InteriorWall:
      return InteriorWall;
    case CatColorKey::RibbonFront:
      return RibbonFront;
    case CatColorKey::RibbonBack:
      return RibbonBack;
    case CatColorKey::RibbonShade:
      return RibbonShade;
    case CatColorKey::TreasureWall:
      return TreasureWall;
    case CatColorKey::TreasureFloor:
      return TreasureFloor;
    case CatColorKey::TreasureCurtain:
      return TreasureCurtain;
    case CatColorKey::TreasureCurtainShade:
      return TreasureCurtainShade;
  }
  // Handles numbers cast to CatColorKey that have no case above, such as 0 to 2.
  ThrowOutOfRange("key", int(key));
}

const CatColorScheme& CatColorSchemeTable::operator[](CatType cat) const {
  return At(_data, long(cat), "CatColorSchemeTable");
}

Relationship CatDiaryInfo::GetTagUnlock(int index) const {
  if (index < 0 || index >= TagCount) ThrowOutOfRange("index", index);
  return TagUnlock[std::size_t(index)];
}

const CatDiaryInfo& CatDiaryTable::operator[](CatType cat) const {
  return At(_data, long(cat), "CatDiaryTable");
}

GiftInfo::GiftInfo(GiftKey key, std::uint8_t tier, std::vector<CatType> matches) : Key(key), Tier(tier) {
  // Checked before the copy because _match has room for four only. With two matches, slots 2 and 3
  // keep the 255 that marks them empty.
  if (matches.size() > 4) throw std::invalid_argument("matches.Length > 4");
  std::copy(matches.begin(), matches.end(), _match.begin());
}

Gold GiftInfo::Price() const {
  static constexpr int kByTier[] = {12, 24, 35};
  if (Tier >= 3) ThrowOutOfRange("Tier", Tier);
  return Gold(kByTier[Tier]);
}

// Relies on the matches filling the slots from the front, with slot 0 taken: the first empty slot
// after it is the count, so an empty slot 2 gives 2.
int GiftInfo::CountMatch() const {
  if (_match[1] == CatType(255)) return 1;
  if (_match[2] == CatType(255)) return 2;
  if (_match[3] == CatType(255)) return 3;
  return 4;
}

CatType GiftInfo::GetMatch(int slot) const {
  CatType cat;
  if (!TryGetMatch(slot, cat)) ThrowOutOfRange("matchIndex", slot, "Invalid match index.");
  return cat;
}

bool GiftInfo::TryGetMatch(int slot, CatType& cat) const {
  cat = InternalGetMatch(slot);
  return cat != CatType(255);
}

// The search ends at the first empty slot, so looking for 255 itself finds nothing. If a cat is
// listed twice the lower slot wins; a miss sets slot to 255.
bool GiftInfo::TryGetMatchIndex(CatType cat, int& slot) const {
  for (int i = 0; i < 4 && _match[std::size_t(i)] != CatType(255); ++i)
    if (_match[std::size_t(i)] == cat) {
      slot = i;
      return true;
    }
  slot = 255;
  return false;
}

CatMask GiftInfo::GetMatchMask() const {
  CatMask mask;
  for (CatType c : GetMatches()) mask.Set(c);
  return mask;
}

std::vector<CatType> GiftInfo::GetMatches() const {
  std::vector<CatType> out;
  for (CatType c : _match) {
    if (c == CatType(255)) break;
    out.push_back(c);
  }
  return out;
}

const GiftInfo& GiftTable::operator[](GiftKey key) const {
  return At(_data, key, "GiftTable");
}

// Counts pairs of gift and cat, so a cat who likes three gifts adds three.
int GiftTable::CountMatches() const {
  int total = 0;
  for (const GiftInfo& g : _data) total += g.CountMatch();
  return total;
}

Gold GiftSlotPrice::Get(int resultingSlotCount) {
  if (resultingSlotCount == 3) return Gold(80);
  if (resultingSlotCount == 4) return Gold(100);
  eng::LogError("[GiftSlotPrice] Invalid resultingSlotCount: {}", resultingSlotCount);
  return Gold::Zero;
}

// The pointers lead into the table's own vector, in table order, and must not outlive the table. A
// type without chores gives an empty list.
std::vector<const ChoreInfo*> ChoreTable::operator[](ChoreType type) const {
  std::vector<const ChoreInfo*> out;
  for (const ChoreInfo& c : _data)
    if (c.Type == type) out.push_back(&c);
  return out;
}

const ChoreInfo& ChoreTable::Get(ChoreType type, std::uint8_t subKey) const {
  for (const ChoreInfo& c : _data)
    if (c.Type == type && c.SubKey == subKey) return c;
  throw std::logic_error("Sequence contains no matching element");
}

}  // namespace zintra
