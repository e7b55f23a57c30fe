// Which lesson a level gets: the scripted one on the first two normal levels, the explanation of the
// action buttons on the third, and none on any other level, on hard levels or on a replay. Once the
// explanation has run to its end no lesson is given again.
#pragma once
#include <cstdint>
#include <string>

#include "modules/game_base/nonogram_keys.h"

namespace zintra::nonogram {

enum class TutorialMode : std::int32_t { None = 0, ActionButtonTutorial = 1, ScenarioPlay = 2 };

struct TutorialRules {
  static TutorialMode SelectMode(NonogramLevelKey key, bool isReplay, bool actionButtonTutorialDone);
  // The script played as the level opens ("NONOGRAM_INTRO_1" on the first level) and after its reward.
  static std::string OpeningScenario(NonogramLevelKey key);
  static std::string ClosingScenario(NonogramLevelKey key) { return OpeningScenario(key) + "_DONE"; }
};

}  // namespace zintra::nonogram
