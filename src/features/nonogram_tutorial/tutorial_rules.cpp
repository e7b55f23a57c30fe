/*
 * Picks a level's lesson and names its script, counting from one where the level index counts from
 * zero.
 */
#include "features/nonogram_tutorial/tutorial_rules.h"

namespace zintra::nonogram {

TutorialMode TutorialRules::SelectMode(NonogramLevelKey key, bool isReplay, bool actionButtonTutorialDone) {
  // Indexes 0 and 1 get a script, 2 the explanation, and 3 upwards nothing.
  if (isReplay || key.difficulty != NonogramDifficulty::Normal || key.levelIndex > 2 ||
      actionButtonTutorialDone)
    return TutorialMode::None;
  return key.levelIndex == 2 ? TutorialMode::ActionButtonTutorial : TutorialMode::ScenarioPlay;
}

std::string TutorialRules::OpeningScenario(NonogramLevelKey key) {
  return "NONOGRAM_INTRO_" + std::to_string(key.levelIndex + 1);
}

}  // namespace zintra::nonogram
