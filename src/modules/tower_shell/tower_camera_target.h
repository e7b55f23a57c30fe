// Which floor matters most to the player now, for the camera to end on when the tower is shown: a
// cat whose mission can be accepted or completed (a side mission first), the lobby when the way to
// the other land has something new, a cat whose mission is under way, the move-in box when a cat can
// move in, the cat of a totem or treasure goal, or else the top floor.
#pragma once
#include <memory>

#include "modules/game_base/cat_type.h"
#include "modules/tower_shell/tower_enter.h"

namespace zintra {

// What the quests tell the camera. The progression's quests provide it; without them the camera
// ends on the top floor.
class ITowerCameraQuests {
 public:
  enum class Line { Main, Side };
  enum class QuestGoal { None, Totem, Treasure, Other };
  virtual ~ITowerCameraQuests() = default;
  // The line's current mission: its requesting cat, and whether it waits to be accepted.
  virtual bool TryGetCurrentMission(Line line, CatType& requester, bool& pending) = 0;
  // Whether that mission's furniture is all in the requester's box.
  virtual bool IsFulfilled(Line line) = 0;
  virtual bool HasOtherlandNews() = 0;
  virtual bool TryGetNextCatToUnlock(CatType& cat) = 0;
  // The main line's quest when it is no mission: a totem or treasure goal and its cat.
  virtual bool TryResolveQuest(QuestGoal& goal, CatType& cat) = 0;
};

class TowerCameraTargetResolver {
 public:
  enum class MissionState { None, AcceptableOrCompletable, InProgress };
  explicit TowerCameraTargetResolver(std::shared_ptr<ITowerCameraQuests> quests)
      : _quests(std::move(quests)) {}
  TowerCameraTarget Resolve();
  MissionState GetMissionState(ITowerCameraQuests::Line line, CatType& requester);

 private:
  std::shared_ptr<ITowerCameraQuests> _quests;
};

}  // namespace zintra
