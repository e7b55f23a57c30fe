/*
 * Answers lookups of missions, their main order and achievements. Missions lie in one vector by
 * canonical key, with those of one cat side by side, so per-cat queries work on a slice of it from
 * Where. The main order keeps a list of keys and builds the reverse map when it is first asked for
 * a position. Achievements are found by key or by scanning for a condition, and their goals depend
 * on the stage and on whether they have three or five stages.
 */
#include "modules/game_data/mission_tables.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "modules/game_base/game_error.h"
#include "modules/game_data/table_errors.h"

namespace zintra {

// Shared with the interior dependency table; the text gives the table, the index and the size, so
// a bad index can be traced from the message alone.
void ThrowIndexOutOfRange(const char* table, long index, std::size_t size) {
  throw std::out_of_range(fmt::format("{}: index {} is outside the {} entries", table, index, size));
}

// Only owned interiors that the mission needs are counted, so extra ones do not help: 1 of 4 gives
// 0.25. With nothing needed, 0 < 0 is false and the division by zero is never reached.
float MissionInfo::CalculateProgress(InteriorIndexMask owning) const {
  int need = InteriorRequirements.Count(), have = (owning & InteriorRequirements).Count();
  return have < need ? float(have) / float(need) : 1.0f;
}

const MissionInfo& MissionTable::operator[](MissionCanonicalKey key) const {
  return At(_data, key, "MissionTable");
}

std::span<const MissionInfo> MissionTable::Where(CatType cat) const {
  long first = MissionKey::First(cat).ToCanonicalKey();
  long count = MissionKeyUtils::GetMissionCount(cat);
  // Called only for its check of the cat's last mission, since subspan does not check its bounds
  // itself.
  At(_data, first + count - 1, "MissionTable");
  return std::span(_data).subspan(std::size_t(first), std::size_t(count));
}

// The union over all the cat's missions; an interior needed by several appears once.
InteriorIndexMask MissionTable::AllRequiredInteriorsByCat(CatType cat) const {
  InteriorIndexMask all;
  for (const MissionInfo& m : Where(cat)) all = all | m.InteriorRequirements;
  return all;
}

// Only the missions of the interior's own cat are searched, as requirement masks hold indices
// within that cat's box.
bool MissionTable::IsRequiredByMission(InteriorKey interior, MissionKey& mission) const {
  for (const MissionInfo& m : Where(interior.Cat()))
    if (m.IsRequired(interior.Index())) {
      mission = m.Key();
      return true;
    }
  mission = {};
  return false;
}

MissionKey MainMissionOrderTable::operator[](MainMissionIndex i) const {
  return At(_data, i, "MainMissionOrderTable");
}

MainMissionIndex MainMissionOrderTable::IndexOf(MissionKey key) const {
  if (_keyToIndexMap.empty()) {
    // Every key starts at 0, which is why one missing from the order later reads as 0. A key
    // listed twice keeps its later position, and at() throws for a key outside the map.
    _keyToIndexMap.assign(MissionKeyUtils::MissionCount, 0);
    for (std::size_t i = 0; i < _data.size(); ++i)
      _keyToIndexMap.at(std::size_t(_data[i].ToCanonicalKey())) = MainMissionIndex(i);
  }
  return At(_keyToIndexMap, key.ToCanonicalKey(), "MainMissionOrderTable");
}

// With three main missions, current 1 gives the entry at 2, while current 2 is the last and gives
// false with the zero key.
bool MainMissionOrderTable::TryGetNextMissionKey(MainMissionIndex current, MissionKey& next) const {
  if (current + 1 < Count()) {
    next = _data[std::size_t(current + 1)];
    return true;
  }
  next = {};
  return false;
}

namespace {
// The position of a name is the value of its enumerator in AchievementConditionType, so both lists
// must be extended in the same order.
constexpr std::string_view kConditionNames[] = {"CatCount",
                                                "InteriorCount",
                                                "MissionCompleteCount",
                                                "NonogramNormalLevelCompleteCount",
                                                "NonogramThemeCompleteCount",
                                                "BoxInteriorCount",
                                                "GoldEarn",
                                                "ConsecutivePlayDays",
                                                "NonogramHardLevelCompleteCount",
                                                "NonogramSkinCount",
                                                "TowerSkinCount",
                                                "GiftGiveCount",
                                                "GiftUncoveredMatch",
                                                "TreasurePieceCount",
                                                "TreasureCount"};
}  // namespace

std::span<const std::string_view> AchievementConditionUtils::Names() {
  return kConditionNames;
}

std::string_view AchievementConditionUtils::ToStringFast(AchievementConditionType type) {
  if (unsigned(type) >= std::size(kConditionNames)) ThrowOutOfRange("conditionType", int(type));
  return kConditionNames[unsigned(type)];
}

// Three-stage achievements jump from Stage2 to the end. Otherwise the value goes up by one, which
// relies on the stages being numbered in sequence with AllCompleted right after Stage4.
AchievementStage AchievementInfo::GetNextStage(AchievementStage s) const {
  if (s == AchievementStage::Stage2 && !Is5) return AchievementStage::AllCompleted;
  return AchievementStage(unsigned(s) + 1);
}

// Is5 is not consulted: Stage3 or Stage4 of a three-stage achievement returns whatever Goal3 or
// Goal4 holds, 0 by default.
std::uint16_t AchievementInfo::GetGoalForStage(AchievementStage s) const {
  switch (s) {
    case AchievementStage::Stage0:
      return Goal0;
    case AchievementStage::Stage1:
      return Goal1;
    case AchievementStage::Stage2:
      return Goal2;
    case AchievementStage::Stage3:
      return Goal3;
    case AchievementStage::Stage4:
      return Goal4;
    case AchievementStage::AllCompleted:
      eng::LogError("[AchievementInfo] GetGoalForStage가 AllCompleted 에 대해서 호출되었습니다: {}", Key);
      return 50000;
  }
  ThrowOutOfRange("stage", int(s));
}

// The argument is read as a cat for this condition only; for the others cat is set to Normal and
// the result is false.
bool AchievementInfo::IsConditionBoxInteriorCount(CatType& cat) const {
  bool is = ConditionType == AchievementConditionType::BoxInteriorCount;
  cat = is ? CatType(ConditionArgument) : CatType::Normal;
  return is;
}

std::string AchievementInfo::ToString() const {
  return fmt::format("({}, {}, {})", Key, AchievementConditionUtils::ToStringFast(ConditionType),
                     ConditionArgument);
}

// An achievement key is not a position in itself and goes through ToIndex first, unlike a
// mission's canonical key.
const AchievementInfo& AchievementTable::operator[](AchievementKey key) const {
  return At(_data, AchievementKeyUtils::ToIndex(key), "AchievementTable");
}

const AchievementInfo& AchievementTable::Get(AchievementConditionType type, std::uint8_t argument) const {
  for (const AchievementInfo& a : _data)
    if (a.ConditionType == type && a.ConditionArgument == argument) return a;
  throw KeyNotFoundError(fmt::format("AchievementInfo not found: {} {}",
                                     AchievementConditionUtils::ToStringFast(type), argument));
}

std::vector<const AchievementInfo*> AchievementTable::Where(AchievementConditionType type) const {
  std::vector<const AchievementInfo*> out;
  for (const AchievementInfo& a : _data)
    if (a.ConditionType == type) out.push_back(&a);
  return out;
}

// Adds 3 or 5 for each achievement: two with three stages and one with five make 11.
int AchievementTable::CalculateTotalStampCount() const {
  int total = 0;
  for (const AchievementInfo& a : _data) total += a.StampCount();
  return total;
}

int AchievementTable::MaxGoalForConditionType(AchievementConditionType type) const {
  // Starting at -1 keeps "no such achievement" apart from a goal of 0.
  int best = -1;
  for (const AchievementInfo* a : Where(type))
    best = std::max(best, int(a->GetGoalForStage(a->GetLastStage())));
  if (best < 0)
    throw KeyNotFoundError(
        fmt::format("AchievementInfo not found: {}", AchievementConditionUtils::ToStringFast(type)));
  return best;
}

}  // namespace zintra
