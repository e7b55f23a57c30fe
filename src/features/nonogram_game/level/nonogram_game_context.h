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
#include "features/nonogram_game/result/share_picture.h"
#include "modules/game_asset/color_chipset.h"

namespace zintra {
class BackKeyDispatcher;
class DisplayValues;
class UserData;
struct SaveFlag;
}  // namespace zintra

namespace zintra::nonogram {

struct LevelServices {
  std::shared_ptr<INonogramPrefs> prefs;
  std::shared_ptr<INonogramHintWallet> wallet;
  std::shared_ptr<INonogramGameServant> servant;
  std::shared_ptr<INonogramGameExit> exit;
  std::shared_ptr<GameSnapshotIO> snapshots;
  eng::Templates* templates = nullptr;  // the game's, for the bubbles and markers
  // For the result: the player's state (read, and the tutorial's flag), the numbers the money
  // widgets show, and whether the tower can move on.
  std::shared_ptr<UserData> data;
  std::shared_ptr<SaveFlag> saveFlag;
  std::shared_ptr<DisplayValues> shown;
  std::shared_ptr<ITowerProgressibleResolver> progress;
  std::shared_ptr<BackKeyDispatcher> backKeys;
  std::shared_ptr<IResultSharePlatform> share;  // none: the result has nothing to share with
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
  // While set the back key does nothing in the level (a lesson is talking).
  bool backKeyBlocked = false;
  // The win: the stars now, and the best before (0 for a first win).
  int newStarCount = 0, oldStarCount = 0;
};

}  // namespace zintra::nonogram
