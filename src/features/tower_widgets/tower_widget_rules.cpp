#include "features/tower_widgets/tower_widget_rules.h"

namespace zintra {

TowerWidgetVisibility TowerWidgetRules::Evaluate(const TowerWidgetFacts& f) {
  TowerWidgetVisibility v;
  const bool started = f.catCount > 1 || f.normalCatHasInterior || f.tutorialMissionCompleted;
  v.levelWidget = started;
  v.interiorShop = started || f.gold > 0;
  v.album = f.catCount >= 2 || f.tutorialMissionCompleted;
  // The first theme of either difficulty is done: 12 normal or 8 hard levels.
  v.gallery =
      f.normalPlayIndex > 11 || f.hardPlayIndex > 7 || f.normalLevel11Completed || f.hardLevel7Completed;
  v.playButton =
      f.mainMissionInProgress || f.tutorialMissionCompleted || f.normalPlayIndex != 0 || f.catCount > 1;
  return v;
}

}  // namespace zintra
