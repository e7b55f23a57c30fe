// What each mission asks for, the order of the main missions, and the achievements with their
// stages and goals.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "modules/game_base/index_utils.h"
#include "modules/game_base/interior_key.h"
#include "modules/game_base/mission_key.h"
#include "modules/game_base/tower_skin.h"

namespace zintra {

struct MissionInfo {
  CatType Requester = CatType::Normal;
  MissionSubIndex SubIndex = 0;
  InteriorIndexMask InteriorRequirements;

  MissionKey Key() const { return {Requester, SubIndex}; }
  bool IsRequired(InteriorIndex i) const { return InteriorRequirements[i]; }
  float CalculateProgress(InteriorIndexMask owning) const;  // 1 when nothing is needed
  int CountInteriorsToCollect(InteriorIndexMask owning) const {
    return (InteriorRequirements - owning).Count();
  }
  std::string ToString() const { return Key().ToString(); }
};

class MissionTable {
 public:
  explicit MissionTable(std::vector<MissionInfo> data) : _data(std::move(data)) {}
  int Count() const { return int(_data.size()); }
  const MissionInfo& operator[](MissionCanonicalKey key) const;
  const MissionInfo& operator[](MissionKey key) const { return (*this)[key.ToCanonicalKey()]; }
  // The cat's missions in sub-index order: a view, no copy.
  std::span<const MissionInfo> Where(CatType cat) const;
  InteriorIndexMask AllRequiredInteriorsByCat(CatType cat) const;
  // The first mission of the cat, by sub-index, that needs the interior; false and the zero key if none.
  bool IsRequiredByMission(InteriorKey interior, MissionKey& mission) const;
  auto begin() const { return _data.begin(); }
  auto end() const { return _data.end(); }

 private:
  std::vector<MissionInfo> _data;
};

class MainMissionOrderTable {
 public:
  explicit MainMissionOrderTable(std::vector<MissionKey> data) : _data(std::move(data)) {}
  int Count() const { return int(_data.size()); }
  MissionKey operator[](MainMissionIndex i) const;
  // A key the order does not hold answers 0, as the first main mission does.
  MainMissionIndex IndexOf(MissionKey key) const;
  bool TryGetNextMissionKey(MainMissionIndex current, MissionKey& next) const;
  auto begin() const { return _data.begin(); }
  auto end() const { return _data.end(); }

 private:
  std::vector<MissionKey> _data;
  mutable std::vector<MainMissionIndex> _keyToIndexMap;  // by canonical key, built on the first IndexOf
};

enum class AchievementConditionType : std::uint8_t {
  CatCount = 0,
  InteriorCount = 1,
  MissionCompleteCount = 2,
  NonogramNormalLevelCompleteCount = 3,
  NonogramThemeCompleteCount = 4,
  BoxInteriorCount = 5,
  GoldEarn = 6,
  ConsecutivePlayDays = 7,
  NonogramHardLevelCompleteCount = 8,
  NonogramSkinCount = 9,
  TowerSkinCount = 10,
  GiftGiveCount = 11,
  GiftUncoveredMatch = 12,
  TreasurePieceCount = 13,
  TreasureCount = 14,
};

struct AchievementConditionUtils {
  static std::string_view ToStringFast(AchievementConditionType type);
  static std::span<const std::string_view> Names();  // in the order of the enumeration
  static constexpr bool IsRewardGold(AchievementConditionType t) {
    return t != AchievementConditionType::ConsecutivePlayDays;
  }
};

struct AchievementInfo {
  AchievementKey Key = 0;
  AchievementConditionType ConditionType = AchievementConditionType::CatCount;
  std::uint8_t ConditionArgument = 0;
  std::uint8_t SortBy = 0;
  std::uint16_t Goal0 = 0, Goal1 = 0, Goal2 = 0, Goal3 = 0, Goal4 = 0;
  bool Is5 = false;

  bool Is3() const { return !Is5; }
  int StageCount() const { return Is5 ? 5 : 3; }
  int StampCount() const { return StageCount(); }
  AchievementStage GetLastStage() const { return Is5 ? AchievementStage::Stage4 : AchievementStage::Stage2; }
  AchievementStage GetNextStage(AchievementStage s) const;
  // The goal of a stage; for AllCompleted an error is logged and 50000 answered.
  std::uint16_t GetGoalForStage(AchievementStage s) const;
  bool IsConditionBoxInteriorCount(CatType& cat) const;
  std::string ToString() const;  // "(key, ConditionType, argument)"
};

class AchievementTable {
 public:
  explicit AchievementTable(std::vector<AchievementInfo> data) : _data(std::move(data)) {}
  int Count() const { return int(_data.size()); }
  const AchievementInfo& operator[](AchievementKey key) const;
  // The first of that condition and argument; KeyNotFoundError "AchievementInfo not found: T a".
  const AchievementInfo& Get(AchievementConditionType type, std::uint8_t argument) const;
  std::vector<const AchievementInfo*> Where(AchievementConditionType type) const;
  int CalculateTotalStampCount() const;
  int MaxGoalForConditionType(AchievementConditionType type) const;
  static constexpr bool IsSkinAccessibleForFreeUsers(SkinUnlockConditionType t) {
    return t != SkinUnlockConditionType::IAP && t != SkinUnlockConditionType::PremiumCatEvent;
  }
  auto begin() const { return _data.begin(); }
  auto end() const { return _data.end(); }

 private:
  std::vector<AchievementInfo> _data;
};

}  // namespace zintra
