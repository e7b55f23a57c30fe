// Fits one icon to a grid: the threshold, palette and carved colours that make the best picture,
// and the fewest changed cells (or listed crosses) that make it fair. One JSON line per request.
#pragma once
#include <string>
#include <vector>

#include "bake/levels/picture.h"

namespace bake::levels {
class IconPacks;
}

namespace levels_tool {

std::string Fit(bake::levels::IconPacks& packs, const std::string& icon, int size);

// What line logic makes of a level as its theme file draws it (pixel art as much as a fitted icon).
struct LevelProof {
  std::string error;  // set when the level cannot be drawn, or draws no filled cell
  bool fair = false;
  int unknown = 0;
  double runs = 0;
  // For an unfair level, the fewest changed cells found that make it fair (its own listed ones
  // included), so a hand-drawn picture can be mended; empty when no few changes do.
  std::vector<bake::levels::Cell> change;
};
LevelProof ProveLevel(const bake::levels::LevelChoices& choices,
                      const std::vector<bake::levels::CellSample>& samples);

}  // namespace levels_tool
