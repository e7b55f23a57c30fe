/*
 * Turns the facts of a won level into a plan of buttons and exits, and a change in stars into
 * filled gold slots. For settles the group first; GoToTowerMode and MainMode then read that group
 * and shouldOpenWaitForUpdates, so they answer properly only on a plan that For has filled in. The
 * functions keep no state between calls.
 */
#include "features/nonogram_game/result/result_rules.h"

#include "modules/game_models/nonogram_progress.h"

namespace zintra::nonogram {

namespace {
bool IsTutorialLevel(NonogramLevelKey key) {
  return NonogramDifficultyUtils::IsNormal(key.difficulty) && key.levelIndex <= 1;
}
bool IsLastTutorialLevel(NonogramLevelKey key) {
  return NonogramDifficultyUtils::IsNormal(key.difficulty) && key.levelIndex == 1;
}
}  // namespace

ResultActionPlan ResultActionPlan::For(NonogramLevelKey key, bool isReplay, bool isReplayedFromGallery,
                                       bool isPerfect, NonogramLevelIndex otherNextIndex) {
  ResultActionPlan plan;
  // A replayed tutorial level is not a tutorial here: it skips the early return below and gets its
  // group like any other level.
  plan.isTutorial = !isReplay && IsTutorialLevel(key);
  plan.showShareOrReplay = isReplay || !IsTutorialLevel(key);
  plan.showReplayButton = plan.showShareOrReplay && !isPerfect;
  plan.showPencilWidget = isReplay || !IsLastTutorialLevel(key);
  if (plan.isTutorial) {
    if (IsLastTutorialLevel(key)) {
      plan.group = ResultActionGroup::GoToTower;
      plan.clearTutorialFlag = true;
    } else {
      plan.group = ResultActionGroup::NextLevel;
    }
    return plan;
  }
  // Tested before the last-level check, so even a difficulty's last level leads back to the
  // gallery when it was replayed from there.
  if (isReplayedFromGallery) {
    plan.group = ResultActionGroup::BackToGallery;
    return plan;
  }
  if (key.levelIndex < NonogramThemeCollection::LastLevelIndex(key.difficulty)) {
    plan.group = ResultActionGroup::Normal;
    return plan;
  }
  plan.group = ResultActionGroup::GoToTower;
  const auto other = NonogramDifficultyUtils::IsNormal(key.difficulty) ? NonogramDifficulty::Hard
                                                                       : NonogramDifficulty::Normal;
  // A next index one past the end means the other difficulty is finished as well: with a last
  // index of 9, that is 10. A replay never leads to the waiting screen.
  plan.shouldOpenWaitForUpdates =
      !isReplay && otherNextIndex == NonogramThemeCollection::LastLevelIndex(other) + 1;
  return plan;
}

NonogramGameExitMode ResultActionPlan::GoToTowerMode(
    std::optional<TowerProgressibleType> progressible) const {
  // An empty progressible equals no type, so it takes the tower branch.
  if (group == ResultActionGroup::Normal)
    return progressible == TowerProgressibleType::MissionRequirement
               ? NonogramGameExitMode::InteriorShop
               : NonogramGameExitMode::Tower_LevelComplete;
  return shouldOpenWaitForUpdates ? NonogramGameExitMode::WaitForUpdates
                                  : NonogramGameExitMode::Tower_LevelComplete;
}

NonogramGameExitMode ResultActionPlan::MainMode(std::optional<TowerProgressibleType> progressible) const {
  switch (group) {
    case ResultActionGroup::NextLevel:
      return NonogramGameExitMode::PlayNextLevel;
    case ResultActionGroup::BackToGallery:
      return NonogramGameExitMode::GalleryInner;
    case ResultActionGroup::Normal:
    case ResultActionGroup::GoToTower:
      break;
  }
  return GoToTowerMode(progressible);
}

ResultRewardSlots ResultRewardSlots::For(NonogramDifficulty difficulty, int oldStars, int newStars) {
  const auto r = NonogramRewardAnalyzer::AnalyzeRewardForStarCount(difficulty, oldStars, newStars);
  ResultRewardSlots slots;
  // With 5 slots, an old reward of 2 and 1 more, slots 0 and 1 are marked, slot 2 is newly filled,
  // and slots 3 and 4 are blank.
  slots.slotCount = NonogramDifficultyUtils::IsNormal(difficulty) ? 5 : 12;
  slots.oldReward = r.OldReward.GetValue();
  slots.additionalReward = r.AdditionalReward.GetValue();
  return slots;
}

}  // namespace zintra::nonogram
