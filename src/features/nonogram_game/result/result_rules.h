// What the result screen offers after a win, decided without a scene: which group of buttons, where
// the go-to-tower button leads, and what the back key does at each step.
#pragma once
#include <optional>

#include "features/nonogram_game/level/level_services.h"

namespace zintra::nonogram {

enum class ResultActionGroup { Normal, NextLevel, GoToTower, BackToGallery };

struct ResultActionPlan {
  ResultActionGroup group = ResultActionGroup::Normal;
  bool isTutorial = false;
  bool clearTutorialFlag = false;  // the last tutorial level, solved for the first time
  bool shouldOpenWaitForUpdates = false;
  bool showShareOrReplay = true;
  bool showReplayButton = false;
  bool showPencilWidget = true;

  // otherNextIndex: the next level index of the other difficulty.
  static ResultActionPlan For(NonogramLevelKey key, bool isReplay, bool isReplayedFromGallery, bool isPerfect,
                              NonogramLevelIndex otherNextIndex);
  // The go-to-tower button: the interior shop when a mission's interior is affordable.
  NonogramGameExitMode GoToTowerMode(std::optional<TowerProgressibleType> progressible) const;
  // The group's main button, which the back key presses.
  NonogramGameExitMode MainMode(std::optional<TowerProgressibleType> progressible) const;
};

// The reward slots: how many the level has, and which are collected before and now.
struct ResultRewardSlots {
  int slotCount = 5, oldReward = 0, additionalReward = 0;
  static ResultRewardSlots For(NonogramDifficulty difficulty, int oldStars, int newStars);
  bool IsBlank(int slot) const { return slot >= oldReward + additionalReward; }
  bool IsMarked(int slot) const { return slot < oldReward; }
};

}  // namespace zintra::nonogram
