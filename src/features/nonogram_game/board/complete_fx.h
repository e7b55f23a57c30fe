// What answers progress on the board. The completion wave recolours the solved board from the skin's
// fill colour to the picture's own colours (the crosses fade out) in a circle growing from the last
// filled cell; cells join ring by ring from closed distance formulas and a fixed table, never sorted.
// The lane effect lays tiles over a completed lane, spreading a cell a frame from the cell just filled.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "features/nonogram_game/model/level_data.h"

namespace zintra::nonogram {

class BoardView;

// The wave's arithmetic, apart from any screen: which cells join at a radius, and how far along they are.
class CompleteWave {
 public:
  // The board's tints when the wave starts, and where each cell ends.
  CompleteWave(const LevelData& level, std::vector<eng::Color> start, Coord centre, float margin);
  static std::pair<float, float> RecommendDurationAndMarginForGridSize(int size);
  static float CalculateFarCornerDist(int size, int x, int y);
  // One frame: the radius grows to r; calls set(cell, colour) for every cell still fading.
  template <typename Set>
  void Step(float r, Set&& set);
  // After the last frame: every cell still fading lands on its colour (the diagonal ring's outer
  // distance runs a hair past the end radius, which would leave the far corner just short).
  template <typename Set>
  void Finish(Set&& set) {
    for (auto& t : _targets) set(t.cell, _end[t.cell]);
    _targets.clear();
  }
  float EndRadius() const { return _endRadius; }
  static const std::array<std::uint32_t, 91>& Table();

 private:
  struct Target {
    std::uint16_t cell;
    float inner, outer;
  };
  void Gather(float r);
  void Add(int dx, int dy, float inner, float outer);

  int _n;
  std::vector<eng::Color> _start, _end;
  std::vector<Target> _targets;
  Coord _centre;
  float _margin, _endRadius;
  int _axisS = 0, _diagS = 1;
  float _axisThreshold = -0.5f, _diagThreshold = 0.70710677f, _tableThreshold = 1.5811388f;
  std::size_t _tablePos = 0;
};

struct CompleteFx {
  // Everything by value: the wave outlives whoever started it, and ends quietly if the board goes.
  static eng::Task<> PlayAsync(std::shared_ptr<const LevelData> level, eng::Ref<BoardView> view, Coord centre,
                               float duration, float margin);
};

class LaneCompleteEffectPlayer {
 public:
  LaneCompleteEffectPlayer() = default;
  LaneCompleteEffectPlayer(eng::Ref<eng::Object> root, std::shared_ptr<const LevelData> level,
                           eng::Color positive, eng::Color negative)
      : _root(root), _level(std::move(level)), _positive(positive), _negative(negative) {}
  // Not awaited by the caller; ends quietly if the board goes meanwhile.
  eng::Task<> PlayAsync(Lane lane, Coord from) const { return Spread(*this, lane, from); }

 private:
  static eng::Task<> Spread(LaneCompleteEffectPlayer self, Lane lane, Coord from);
  void CreateTile(eng::Object& parent, Coord cell) const;
  eng::Ref<eng::Object> _root;
  std::shared_ptr<const LevelData> _level;
  eng::Color _positive, _negative;
};

template <typename Set>
void CompleteWave::Step(float r, Set&& set) {
  Gather(r);
  // Newest first: once one is finished, so are all that joined before it.
  for (std::size_t k = _targets.size(); k-- > 0;) {
    auto& t = _targets[k];
    if (r > t.outer) {
      for (std::size_t j = 0; j <= k; ++j) set(_targets[j].cell, _end[_targets[j].cell]);
      _targets.erase(_targets.begin(), _targets.begin() + static_cast<std::ptrdiff_t>(k + 1));
      break;
    }
    float f = t.outer == t.inner ? 0 : std::clamp((r - t.inner) / (t.outer - t.inner), 0.0f, 1.0f);
    set(t.cell, eng::Lerp(_start[t.cell], _end[t.cell], f));
  }
}

}  // namespace zintra::nonogram
