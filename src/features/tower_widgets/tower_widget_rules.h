// Which of the tower's HUD buttons a player has earned. A new player's HUD is almost empty; the
// buttons come as the first mission, the first interiors, gold and the first levels are done.
#pragma once

namespace zintra {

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

struct TowerWidgetRules {
  static TowerWidgetVisibility Evaluate(const TowerWidgetFacts& f);
};

}  // namespace zintra
