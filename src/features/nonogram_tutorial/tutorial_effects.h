// What the lessons draw on the board: an arrow beside a lane, a spotlight that darkens every cell
// but one lane's, a frame drawn along a clue block, a frame round one cell and a finger sliding
// along a run of cells. Each overlay gets a number as it is made (0, 1, 2 ... across all kinds) and
// goes when that number is stopped. The overlays live in the board's own space: 100 units a cell,
// the bottom-left corner of cell (0, 0) at the origin.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/templates/templates.h"
#include "features/nonogram_game/model/cell_types.h"

namespace zintra::nonogram {

// The look of the overlays, a template of its own ("nonogram_tutorial/effect_catalog").
class TutorialEffectCatalog final : public eng::Component {
 public:
  static constexpr const char* kAddress = "nonogram_tutorial/effect_catalog";
  static void Describe(eng::TypeBuilder<TutorialEffectCatalog>& t);

  std::string laneArrow, laneDimmed, highlightCell, touchGuide, blockFrame;  // template addresses
  std::vector<eng::Color> blockDashColors;
};

// Where each overlay goes; rules without a scene.
struct TutorialEffectGeometry {
  struct Box {
    glm::vec2 centre, size;
    friend bool operator==(const Box&, const Box&) = default;
  };
  struct Placement {
    glm::vec2 position;
    float rotation = 0;  // degrees about Z
  };
  // A block's frame: its bottom-left corner (before the turn), its size, and which end it is drawn from.
  struct Frame {
    glm::vec2 position, size;
    float rotation = 0;
    bool fromFarEnd = false;  // drawn from the right of the unturned frame
  };

  static Coord CoordOf(Lane lane, int position) {
    return lane.IsHorizontal() ? Coord{position, lane.index} : Coord{lane.index, position};
  }
  static glm::vec2 CellCentre(Coord c) { return {(c.x + 0.5f) * 100, (c.y + 0.5f) * 100}; }
  // One cell before a row, one past the top of a column (that one turned to point down).
  static Placement LaneArrow(Lane lane, int boardSize);
  // The two dark boxes on either side of the lane; one is empty for the first or the last lane.
  static std::array<Box, 2> Spotlight(Lane lane, int boardSize);
  // The frame round a block's cells with a margin of 10 on every side.
  static Frame BlockFrame(Lane lane, LaneSpan block, bool reverse);
};

class TutorialEffectPlayer {
 public:
  using Token = std::int32_t;
  TutorialEffectPlayer(eng::Object& root, const TutorialEffectCatalog& catalog, eng::Templates& templates,
                       int boardSize);

  Token PlayLaneArrow(Lane lane);
  Token PlayLaneHighlight(Lane lane);
  // Throws std::out_of_range for a colour the catalog has not.
  Token PlayBlockHighlight(Lane lane, LaneSpan block, bool reverse, int colorIndex);
  Token PlayCellHighlight(Coord cell);
  Token PlayTouchGuide(Coord from, Coord to);
  // Throws std::out_of_range for a number that is not live.
  void Stop(Token token);
  bool IsLive(Token token) const { return _instances.contains(token); }
  std::size_t LiveCount() const { return _instances.size(); }

  static constexpr float kBlockDrawSeconds = 0.8f;

 private:
  void Init();
  Token Register(eng::Object& object);
  eng::Object& Spawn(const std::string& address, eng::Object& parent, glm::vec2 position);

  eng::Ref<eng::Object> _root;
  const TutorialEffectCatalog& _catalog;
  eng::Templates& _templates;
  int _boardSize;
  std::map<Token, eng::Ref<eng::Object>> _instances;
  Token _nextToken = 0;
  eng::Ref<eng::Object> _laneHighlightRoot, _blockHighlightRoot, _cellHighlightRoot, _touchGuideRoot;
};

}  // namespace zintra::nonogram
