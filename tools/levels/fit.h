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

// Proves a level as its theme file draws it (pixel art as much as a fitted icon). When line logic
// does not finish it, `change` holds the fewest changed cells found that do (its own listed ones
// included), so a hand-drawn picture can be made fair. One JSON line.
std::string ProveLevel(const bake::levels::LevelChoices& choices,
                       const std::vector<bake::levels::CellSample>& samples);

}  // namespace levels_tool
