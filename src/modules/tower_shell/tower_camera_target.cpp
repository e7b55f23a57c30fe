/*
 * Walks a fixed list of priorities and returns at the first that applies, so the order of the
 * tests is the rule itself. Both mission states are kept because each line is looked at twice:
 * first for something to accept or complete, then, after the lobby news, for a mission under way.
 */
#include "modules/tower_shell/tower_camera_target.h"

namespace zintra {

using Line = ITowerCameraQuests::Line;

// Without a current mission the requester is set back to Normal, whatever the failed query wrote
// into it.
TowerCameraTargetResolver::MissionState TowerCameraTargetResolver::GetMissionState(Line line,
                                                                                   CatType& requester) {
  bool pending = false;
  requester = CatType::Normal;
  if (!_quests || !_quests->TryGetCurrentMission(line, requester, pending)) {
    requester = CatType::Normal;
    return MissionState::None;
  }
  // A pending mission counts at once; fulfilment is asked only for one already accepted.
  return pending || _quests->IsFulfilled(line) ? MissionState::AcceptableOrCompletable
                                               : MissionState::InProgress;
}

TowerCameraTarget TowerCameraTargetResolver::Resolve() {
  if (!_quests) return TowerCameraTarget::TopBox();
  CatType side = CatType::Normal, main = CatType::Normal;
  const MissionState sideState = GetMissionState(Line::Side, side);
  if (sideState == MissionState::AcceptableOrCompletable) return TowerCameraTarget::Cat(side);
  const MissionState mainState = GetMissionState(Line::Main, main);
  if (mainState == MissionState::AcceptableOrCompletable) return TowerCameraTarget::Cat(main);
  if (_quests->HasOtherlandNews()) return TowerCameraTarget::Lobby();
  if (sideState == MissionState::InProgress) return TowerCameraTarget::Cat(side);
  if (mainState == MissionState::InProgress) return TowerCameraTarget::Cat(main);
  CatType next = CatType::Normal;
  // Only whether a cat can move in matters here; the box is the same for each cat.
  if (_quests->TryGetNextCatToUnlock(next)) return TowerCameraTarget::MoveInBox();
  ITowerCameraQuests::QuestGoal goal = ITowerCameraQuests::QuestGoal::None;
  CatType cat = CatType::Normal;
  if (!_quests->TryResolveQuest(goal, cat)) return TowerCameraTarget::TopBox();
  if (goal == ITowerCameraQuests::QuestGoal::Totem || goal == ITowerCameraQuests::QuestGoal::Treasure)
    return TowerCameraTarget::Cat(cat);
  return TowerCameraTarget::TopBox();
}

}  // namespace zintra
