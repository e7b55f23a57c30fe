// Missions: at most one main and one side mission in progress, and how many missions of each cat
// are completed (a cat completes its chain in order). The tower level follows the main count.
#pragma once
#include <cstdint>
#include <vector>

#include "modules/game_base/mission_key.h"

namespace zintra {

class MissionProgressModel {
 public:
  static constexpr std::uint8_t NotInProgress = 255;
  MissionProgressModel() = default;
  MissionProgressModel(std::uint8_t requester, std::uint8_t sub) : _requester(requester), _subIndex(sub) {}
  static MissionProgressModel CreateInitialState() { return {}; }
  std::uint8_t RawRequester() const { return _requester; }
  std::uint8_t RawSubIndex() const { return _subIndex; }
  bool InProgress() const { return _requester != NotInProgress; }
  bool NotInProgressNow() const { return !InProgress(); }
  bool IsInProgress(MissionKey key) const {
    return _requester == std::uint8_t(key.Requester()) && _subIndex == key.SubIndex();
  }
  bool IsInProgress(CatType cat) const { return _requester == std::uint8_t(cat); }
  bool TryGetMissionKey(MissionKey& key) const;
  MissionKey ForceGetMissionKey() const;  // throws when none is in progress
  void SetInProgress(MissionKey key) {
    _requester = std::uint8_t(key.Requester()), _subIndex = key.SubIndex();
  }
  void SetToNotInProgress() { _requester = NotInProgress, _subIndex = 0; }

 private:
  std::uint8_t _requester = NotInProgress;
  std::uint8_t _subIndex = 0;
};

// Routes a key to the main or side progress; made anew on every read of the state.
class MissionProgressHub {
 public:
  MissionProgressHub(MissionProgressModel& main, MissionProgressModel& side) : Main(main), Side(side) {}
  MissionProgressModel& Route(MissionKey key) const { return key.IsMain() ? Main : Side; }
  bool IsInProgress(MissionKey key) const { return Route(key).IsInProgress(key); }
  void SetInProgress(MissionKey key) const { Route(key).SetInProgress(key); }
  void SetToNotInProgress(MissionKey key) const;
  MissionProgressModel& Main;
  MissionProgressModel& Side;
};

class MissionResultRepo {
 public:
  MissionResultRepo() : MissionResultRepo(std::vector<std::uint8_t>(26)) {}
  explicit MissionResultRepo(std::vector<std::uint8_t> counts);
  static MissionResultRepo CreateInitialState() { return {}; }
  // The counts of the legacy single mission line: the first `completed` + 1 missions done.
  static MissionResultRepo FromLegacyCompletedIndex(int completed);
  const std::vector<std::uint8_t>& ExposeData() const { return _counts; }
  int TotalCompletedMissionCount() const { return _total; }
  int TotalCompletedMainMissionCount() const { return _totalMain; }
  TowerLevel GetTowerLevel() const { return TowerLevel(_totalMain + 1); }
  int CountOf(CatType cat) const { return _counts[std::size_t(cat)]; }
  bool IsCompleted(MissionKey key) const { return key.SubIndex() < _counts[std::size_t(key.Requester())]; }
  bool IsNotCompleted(MissionKey key) const { return !IsCompleted(key); }
  bool IsCompletedTutorialMission() const { return _counts[0] != 0; }
  void SetMissionCompleted(MissionKey key);
  bool TryGetNextMissionFor(CatType cat, MissionSubIndex& sub) const;
  void ForceSetMissionCompleteCount(CatType cat, std::uint8_t count);
  void Reset();

 private:
  std::vector<std::uint8_t> _counts;
  int _total = 0, _totalMain = 0;
};

struct MigrationUtils {
  // The legacy line of 41 main missions as (cat, sub index); an index past 40 logs and gives no cat.
  static MissionKey LegacyIndexToMissionKey(int index, bool& valid);
};

}  // namespace zintra
