// Puts a level on screen: its data (with the player's extra crosses), its board from the snapshot or
// a fresh one, the model, and the level activity on a canvas of its own in a scene of its own.
#pragma once
#include <optional>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/loop.h"
#include "engine/templates/templates.h"
#include "features/nonogram_game/level/nonogram_game_context.h"
#include "features/nonogram_game/model/level_loader.h"

namespace zintra::nonogram {

// A level ready to be shown: its data and the board it continues.
struct PreparedLevel {
  NonogramLevelKey key;
  std::shared_ptr<const LevelData> level;
  GameSnapshot snapshot;
  bool fresh = true;  // no saved board fitted: the snapshot is new and not saved yet
};

struct NonogramLevelStart {
  NonogramLevelKey key;
  NonogramSkinKey skin = NonogramSkinKey::SkyDay;
  std::optional<int> easySwitchOffLevel;
  bool isReplay = false;
};

class NonogramLevelStarter {
 public:
  static constexpr const char* kSceneName = "NonogramGame";
  static constexpr const char* kActivity = "nonogram/nonogram_game";
  // Above the tower's HUD (0), below the popups (30), the toasts and the veil (60).
  static constexpr int kCanvasSortingOrder = 20;
  // The skin's template: its colour chipset on the root, its background as the child "Background".
  static std::string SkinAddress(NonogramSkinKey skin);

  // The level's data and its board: the saved one when it fits the level, else a fresh one (not
  // saved here). Throws when the level's picture is missing or bad.
  static PreparedLevel Prepare(const NonogramLevelLoader& loader, NonogramLevelKey key,
                               std::optional<int> easySwitchOffLevel, const GameSnapshotIO* snapshots);
  // The activity of a prepared level, replacing a level already open.
  static NonogramGameContext& Build(eng::Loop& loop, eng::Templates& templates, eng::Camera& hud,
                                    const PreparedLevel& level, NonogramSkinKey skin, bool isReplay,
                                    LevelServices services);
  // Prepares, saves a fresh board and builds, at once.
  static NonogramGameContext& Start(eng::Loop& loop, eng::Templates& templates, eng::Camera& hud,
                                    const NonogramLevelLoader& loader, const NonogramLevelStart& start,
                                    LevelServices services);
  // The level on screen, if any.
  static NonogramGameContext* Current(eng::Loop& loop);
  static void Close(eng::Loop& loop);
};

}  // namespace zintra::nonogram
