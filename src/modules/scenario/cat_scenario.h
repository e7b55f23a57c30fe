// A cat's story: the script holds only what is said; the decoration around it places the cat on an
// anchor of its box, zooms the camera onto it, plays its theme and opens and closes the zoom dialog.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/tasks/task.h"
#include "modules/game_base/cat_traits.h"
#include "modules/game_base/cat_type.h"
#include "modules/scenario/cat_anchor.h"
#include "modules/scenario/command_control.h"

namespace zintra::scenario {

class ScenarioPlayer;
class ScenarioTexts;

// The cat scenarios that put their cat on a fixed anchor and pose, by key (cat << 8 | scenario
// type) sorted ascending; each value is anchor index << 8 | pose.
class CatFixedScenarioAnchorCollection {
 public:
  CatFixedScenarioAnchorCollection() = default;
  CatFixedScenarioAnchorCollection(std::vector<std::uint16_t> keys, std::vector<std::uint16_t> values);
  bool TryGetValue(CatType cat, CatScenarioType type, std::uint8_t& anchorIndex, CatPoseType& pose) const;

 private:
  std::vector<std::uint16_t> _anchorKeys, _anchorValues;
};

struct ScenarioCommandUtils {
  static constexpr int kCatThemeToken = 2018423869;
  static constexpr const char* kFocusCatKey = "FOCUS_CAT";
  // A group at the front (theme, anchor, camera, dialog shown) and one at the end (dialog hidden,
  // camera given back, theme popped).
  static void DecorateCatZoom(CommandList& commands, CatType cat, const ScenarioMetadata& metadata);
  static void DecorateDialogSimple(CommandList& commands);
};

struct CatScenarioUtils {
  // A fixed anchor from the table (the theme plays except in the totem story); none: false, and the
  // all-zero metadata.
  static bool TryLoadMetadata(const CatFixedScenarioAnchorCollection& anchors, CatType cat,
                              CatScenarioType type, ScenarioMetadata& metadata);
  // Loads, decorates and plays the cat's story in the zoom dialog under the cat's ribbon.
  static eng::Task<> PlayCatZoomScenarioAsync(ScenarioPlayer& player, ScenarioTexts& scripts,
                                              const CatFixedScenarioAnchorCollection& anchors, CatType cat,
                                              CatScenarioType type);
};

}  // namespace zintra::scenario
