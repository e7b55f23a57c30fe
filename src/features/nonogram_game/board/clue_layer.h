// The clue numbers beside the board: a strip left of every row and above every column, its numbers
// the lengths of the lane's blocks (an empty lane shows a single 0, already dimmed). Done numbers dim;
// a completed lane dims as a whole after a short flash. For the cross keys two strips follow the cursor.
// The layer shares the board's origin but not its scale: a cell measures scale x 100 units here.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_image.h"
#include "features/nonogram_game/model/board_config.h"
#include "features/nonogram_game/model/board_model.h"

namespace zintra {
class ColorChipset;
}

namespace zintra::nonogram {

struct LaneClues {
  std::vector<int> numbers;
  std::uint32_t completed = 0;  // bit i: number i is done
};

class ClueLane final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<ClueLane>& t);
  void Initialize(const ClueLayoutConfig& config, const ColorChipset& chipset, const LaneClues& clues,
                  bool horizontal, bool laneCompleted, eng::SpritePtr strip);
  void SetClueCompleted(int i, bool completed);
  void PlayClueCompleted(int i);
  void PlayLaneCompleted();
  void SetAlpha(float a);
  // Back to the alpha the lane rests at: dimmed once it is complete.
  void RestoreAlpha();
  void PlayBlink();
  void StopBlink();
  void SetBackgroundMultiply(bool on);
  // The numbers' scale when a long clue shrinks to fit its strip.
  float TextScale() const { return _textScale; }
  const std::vector<eng::Text*>& Numbers() const { return _numbers; }

 private:
  const ColorChipset* _chipset = nullptr;
  eng::SpriteImage* _background = nullptr;
  eng::CanvasGroup* _group = nullptr;
  std::vector<eng::Text*> _numbers;
  float _textScale = 1;
  float _restAlpha = 1;
  std::optional<eng::Color> _unmultiplied;  // the strip's own colour while it is multiplied
};

class ClueLayer final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<ClueLayer>& t);
  static LaneClues ConvertBlocksToClues(const LevelBlocks& blocks, const CompletedBlocks& completed,
                                        Lane lane);
  void Initialize(const BoardConfig& config, const ColorChipset& chipset, const LevelBlocks& blocks,
                  const CompletedBlocks& completed, const CompletedLanes& lanes);
  ClueLane& GetClueLane(Lane lane);
  void PlayClueCompleted(LaneBlock block) { GetClueLane(block.lane).PlayClueCompleted(block.index); }
  void PlayLaneCompleted(Lane lane) { GetClueLane(lane).PlayLaneCompleted(); }
  void ResetClueCompleted(const LevelBlocks& blocks, const CompletedBlocks& completed);
  void ShowStrokesForCoord(Coord coord);
  void HideStrokes();
  void StartHighlightLane(Lane lane);
  void StopHighlightLane();
  void PlayBlink();
  void StopBlink();
  // The strips darkened as if multiplied with the dim behind them, while a blink lifts the clues
  // over it; unset gives them their own colours back.
  void SetBackgroundMaterialMultiply();
  void UnsetBackgroundMaterialMultiply();
  bool IsBackgroundMultiplied() const { return _backgroundMultiplied; }
  static constexpr float kMultiply = 0.68f;  // about the lesson's dim over the strips' cream

 private:
  bool _backgroundMultiplied = false;
  eng::Ref<eng::SpriteImage> _horizontalStroke, _verticalStroke;
  eng::SpritePtr _strip;
  std::vector<ClueLane*> _lanes, _horizontalLanes, _verticalLanes;
  BoardConfig _config;
  int _boardSize = 0;
};

}  // namespace zintra::nonogram
