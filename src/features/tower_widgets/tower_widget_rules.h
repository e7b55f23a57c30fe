// Which of the tower's HUD buttons a player has earned. A new player's HUD is almost empty; the
// buttons come as the first mission, the first interiors, gold and the first levels are done.
#pragma once

namespace zintra {

class MissionTable;
class UserData;

// What the rules read of the player.
struct TowerWidgetFacts {
  int catCount = 0;
  bool normalCatHasInterior = false;
  bool tutorialMissionCompleted = false;
  int gold = 0;
  int normalPlayIndex = 0, hardPlayIndex = 0;  // the next level of each difficulty, from 0
  bool normalLevel11Completed = false, hardLevel7Completed = false;
  bool mainMissionInProgress = false;
};

struct TowerWidgetVisibility {
  bool levelWidget = false;
  bool interiorShop = false;
  bool album = false;
  bool gallery = false;
  bool playButton = false;
};

// The flag on the interior shop button: of the mission in progress that still needs furniture.
enum class TowerMissionFlag { None, Main, Side };

struct TowerWidgetRules {
  static TowerWidgetVisibility Evaluate(const TowerWidgetFacts& f);
  // What the rules need to know of the player.
  static TowerWidgetFacts FactsOf(const UserData& data);
  // A side mission before a main one; a mission whose furniture is all there shows none.
  static TowerMissionFlag MissionFlagOf(const UserData& data, const MissionTable& missions);
};

}  // namespace zintra
