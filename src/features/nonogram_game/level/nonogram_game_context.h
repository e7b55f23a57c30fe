// The level's shared objects, on its activity: every part of the level finds the model, the bus, the
// skin, the layout and the services here. The level starter fills it before the level wakes.
#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/templates/templates.h"
#include "features/nonogram_game/level/level_services.h"
#include "features/nonogram_game/model/board_config.h"
#include "features/nonogram_game/model/game_snapshot.h"
#include "features/nonogram_game/model/level_play.h"
#include "modules/game_asset/color_chipset.h"

namespace zintra::nonogram {

struct LevelServices {
  std::shared_ptr<INonogramPrefs> prefs;
  std::shared_ptr<INonogramHintWallet> wallet;
  std::shared_ptr<INonogramGameServant> servant;
  std::shared_ptr<INonogramGameExit> exit;
  std::shared_ptr<GameSnapshotIO> snapshots;
  eng::Templates* templates = nullptr;  // the game's, for the bubbles and markers
};

class NonogramGameContext final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<NonogramGameContext>& t);

  GameModel& Model() { return *gameModel; }
  const LevelData& Level() const { return gameModel->Level(); }
  BoardModel& Board() { return gameModel->Board(); }
  NonogramLevelKey LevelKey() const { return gameModel->LevelKey(); }
  const ColorChipset& Chipset() const { return *chipset; }

  std::shared_ptr<GameModel> gameModel;
  NonogramThemeLevelKey themeLevelKey;
  NonogramSkinKey skin = NonogramSkinKey::SkyDay;
  eng::Ref<ColorChipset> chipset;
  NonogramEventBus eventBus;
  BoardLayout boardLayout;
  GameCompleteBlockFlag completeBlockFlag;
  std::unique_ptr<NonogramGameStopwatch> stopwatch;
  LevelServices services;
  bool isReplay = false, isReplayedFromGallery = false, isCompleted = false, adFree = false;
};

}  // namespace zintra::nonogram
