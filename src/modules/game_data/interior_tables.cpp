/*
 * Looks up interiors by position or id, and works out which of them a completed mission unlocks.
 * Within a box the interior's index is also its position in the list, and masks use the same
 * number as the bit. The collector goes through a cat's box, picks the interiors whose unlocking
 * mission equals the given one, and asks the mission table which of them the cat's missions
 * require, so that those come first. The id map and the returned lists hold pointers into the
 * tables, which therefore have to outlive them.
 */
#include "modules/game_data/interior_tables.h"

#include <algorithm>

#include <fmt/format.h>

#include "modules/game_data/mission_tables.h"
#include "modules/game_data/table_container.h"
#include "modules/game_data/table_errors.h"

namespace zintra {

// Owner and index are kept as one number, which Owner and Index split again by 100: 203 is index 3
// of the cat numbered 2. The price is stored in one byte, so it must not exceed 255.
InteriorInfo::InteriorInfo(CatType owner, InteriorIndex index, std::string id, std::uint8_t sortingOrder,
                           Gold price, MissionCanonicalKey unlockMission)
    : SortingOrder(sortingOrder),
      _key(InteriorKey(owner, index).GetValue()),
      _id(std::move(id)),
      _price(std::uint8_t(price.GetValue())),
      _missionToCompleteForUnlock(unlockMission) {}

bool InteriorInfo::TryGetMissionKeyToCompleteForUnlock(MissionKey& key) const {
  // The stored -1 stands for "no mission" and is not a canonical key, so it is sorted out before
  // the conversion.
  if (IsUnlockedInTheFirstPlace()) {
    key = {};
    return false;
  }
  key = MissionKeyUtils::ToMissionKey(_missionToCompleteForUnlock);
  return true;
}

MissionKey InteriorInfo::ForceGetMissionKeyToCompleteForUnlock() const {
  MissionKey key;
  if (!TryGetMissionKeyToCompleteForUnlock(key))
    throw std::logic_error("해금 미션이 따로 존재하지 않는 가구입니다: " + Key().ToString());
  return key;
}

// The owner plays no part, so interiors of different cats can compare as equal. With the same
// sorting order, index 5 against index 3 gives 2, a positive number.
int InteriorInfo::CompareTo(const InteriorInfo& o) const {
  if (SortingOrder != o.SortingOrder) return SortingOrder < o.SortingOrder ? -1 : 1;
  return int(Index()) - int(o.Index());
}

std::string InteriorInfo::ToString() const {
  return fmt::format("{}:{}", Key().ToString(), _id);
}

const InteriorInfo& BoxInteriorTable::operator[](int index) const {
  return At(_list, index, "BoxInteriorTable");
}

bool BoxInteriorTable::TryGet(const InteriorId& id, const InteriorInfo*& info) const {
  // The map is filled by the first lookup, although the method is const, and points at elements of
  // _list. The list must stay unchanged from then on, and the first lookup must be over before
  // several threads use the table.
  if (_dict.empty() && !_list.empty()) {
    _dict.reserve(_list.size());
    for (const InteriorInfo& i : _list) _dict[i.IdText()] = &i;  // a repeated id keeps the later entry
  }
  auto it = _dict.find(id.GetValue());
  info = it == _dict.end() ? nullptr : it->second;
  return info != nullptr;
}

const InteriorInfo& BoxInteriorTable::operator[](const InteriorId& id) const {
  const InteriorInfo* info = nullptr;
  if (!TryGet(id, info))
    throw KeyNotFoundError(
        fmt::format("The given key '{}' was not present in the dictionary.", id.GetValue()));
  return *info;
}

void BoxInteriorTable::GetSorted(InteriorIndexMask mask, std::vector<const InteriorInfo*>& result) const {
  for (int i = 0; i < 32; ++i)
    if (mask[InteriorIndex(i)]) result.push_back(&(*this)[i]);
  std::sort(result.begin(), result.end(), [](auto* a, auto* b) { return a->CompareTo(*b) < 0; });
}

Gold BoxInteriorTable::GetLowestPrice(InteriorIndexMask mask) const {
  // Prices fit in one byte, so a million is above all of them and can only remain if the mask
  // selected nothing.
  Gold lowest(1000000);
  for (int i = 0; i < 32; ++i)
    if (mask[InteriorIndex(i)] && (*this)[i].Price() < lowest) lowest = (*this)[i].Price();
  return lowest == Gold(1000000) ? Gold::Zero : lowest;
}

const BoxInteriorTable& InteriorTable::operator[](CatType cat) const {
  return At(_tables, long(cat), "InteriorTable");
}

// Only the ends are stored; a cat's pairs start where those of the cat before end. With ends 2 and
// 5, cat 0 has pairs 0 and 1, cat 1 has 2 to 4, and cat 2, which has no end of its own, gets the
// rest from 5 on.
std::span<const InteriorDependencyInfo> InteriorDependencyTable::operator[](CatType cat) const {
  std::size_t c = std::size_t(cat);
  if (c > _endIndices.size()) ThrowIndexOutOfRange("InteriorDependencyTable", long(c), _endIndices.size());
  std::size_t start = c == 0 ? 0 : _endIndices[c - 1];
  std::size_t end = c == _endIndices.size() ? _data.size() : _endIndices[c];
  end = std::min(end, _data.size());
  // Start and end are both held within the data, so ends that are too large or that decrease give
  // a shorter or empty span.
  return std::span(_data).subspan(std::min(start, end), end - std::min(start, end));
}

void UnlockInteriorCollector::CollectForSingleCat(const InteriorTable& interiors,
                                                  const MissionTable& missions, CatType cat,
                                                  MissionCanonicalKey mission,
                                                  std::vector<const InteriorInfo*>& result) {
  // Remembers where this cat's part begins, so that the sort below leaves the interiors collected
  // earlier for other cats in place.
  std::size_t first = result.size();
  for (const InteriorInfo& info : interiors[cat])
    if (info.IsUnlockAtExactMission(mission)) result.push_back(&info);
  if (result.size() == first) return;
  InteriorIndexMask required = missions.AllRequiredInteriorsByCat(cat);
  // Interiors required by any mission of this cat come first, and each of the two groups follows
  // CompareTo. A required one with sorting order 9 thus stands before an unrequired one with 1.
  std::sort(result.begin() + long(first), result.end(), [&](auto* a, auto* b) {
    bool ra = required[a->Index()], rb = required[b->Index()];
    if (ra != rb) return ra;
    return a->CompareTo(*b) < 0;
  });
}

std::vector<const InteriorInfo*> UnlockInteriorCollector::Collect(const InteriorTable& interiors,
                                                                  const MissionTable& missions,
                                                                  MissionKey mission) {
  std::vector<const InteriorInfo*> answer;
  if (!mission.IsMain()) {
    CollectForSingleCat(interiors, missions, mission.Requester(), mission.ToCanonicalKey(), answer);
    return answer;
  }
  const auto& order = CatTypeUtils::RegularsInUnlockOrder;
  // Runs from the back, so the interiors of the cat at the end of RegularsInUnlockOrder come first
  // in the answer.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    CollectForSingleCat(interiors, missions, *it, mission.ToCanonicalKey(), answer);
  return answer;
}

// Does not ask whether the mission is a main one: even then only the requester's box is searched,
// where Collect would go through all the regular cats.
std::vector<const InteriorInfo*> UnlockInteriorCollector::CollectSide(const InteriorTable& interiors,
                                                                      const MissionTable& missions,
                                                                      MissionKey mission) {
  std::vector<const InteriorInfo*> answer;
  CollectForSingleCat(interiors, missions, mission.Requester(), mission.ToCanonicalKey(), answer);
  return answer;
}

}  // namespace zintra
