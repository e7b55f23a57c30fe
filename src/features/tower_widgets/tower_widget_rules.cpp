/*
 * Turns the player's saved state into button visibility and a mission flag, without touching any
 * scene object. FactsOf copies what matters out of the user data into plain values, and Evaluate
 * works on those values alone, so the conditions can be checked without a UserData. MissionFlagOf
 * reads the user data and the mission table directly.
 */
#include "features/tower_widgets/tower_widget_rules.h"

#include "modules/game_data/mission_tables.h"
#include "modules/game_models/user_data.h"

namespace zintra {

// With all facts at their defaults nothing is shown. Gold of 50 alone brings just the interior
// shop, while a second cat brings everything except the gallery.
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

TowerWidgetFacts TowerWidgetRules::FactsOf(const UserData& constData) {
  auto& data = const_cast<UserData&>(constData);  // the repositories' lookups are not const
  TowerWidgetFacts facts;
  facts.catCount = data.CatRepo.Count();
  if (const auto* normal = data.CatRepo.TryGet(CatType::Normal))
    facts.normalCatHasInterior = normal->Interiors.Count() > 0;
  facts.tutorialMissionCompleted = data.MissionResult.IsCompletedTutorialMission();
  facts.gold = data.Wallet.RawGold();
  facts.normalPlayIndex = data.NonogramProgress.NormalLevel;
  facts.hardPlayIndex = data.NonogramProgress.HardLevel;
  facts.normalLevel11Completed = data.NonogramNormalModeResultRepo.IsCompleted(NonogramLevelIndex(11));
  facts.hardLevel7Completed = data.NonogramHardModeResultRepo.IsCompleted(NonogramLevelIndex(7));
  facts.mainMissionInProgress = data.MainMissionProgress.InProgress();
  return facts;
}

TowerMissionFlag TowerWidgetRules::MissionFlagOf(const UserData& constData, const MissionTable& missions) {
  auto& data = const_cast<UserData&>(constData);
  auto needsFurniture = [&](const MissionProgressModel& progress) {
    MissionKey key;
    if (!progress.TryGetMissionKey(key)) return false;
    const auto* cat = data.CatRepo.TryGet(key.Requester());
    // A requester the player does not have yet owns nothing, so the empty mask makes the mission's
    // whole furniture list count as missing.
    const InteriorIndexMask owned = cat ? cat->Interiors.GetMask() : InteriorIndexMask{};
    return missions[key].CountInteriorsToCollect(owned) > 0;
  };
  if (needsFurniture(data.SideMissionProgress)) return TowerMissionFlag::Side;
  if (needsFurniture(data.MainMissionProgress)) return TowerMissionFlag::Main;
  return TowerMissionFlag::None;
}

}  // namespace zintra
