// Draws an SVG onto a square grid of cells: how much of each cell the picture covers and the colour
// most of the cell shows. The picture's drawn bounds fill the grid, centred, so that packs' padding
// costs no cells.
#pragma once
#include <string>
#include <vector>

#include "features/nonogram_game/model/level_types.h"

namespace bake::levels {

using zintra::nonogram::Rgba;

struct CellSample {
  float coverage = 0;  // 0 .. 1
  Rgba colour;         // the cell's dominant colour, opaque
};

// Cells are indexed y * size + x with y = 0 the bottom row. margin is in cells on each side.
// Returns an empty vector and sets error when the SVG cannot be drawn.
std::vector<CellSample> Rasterize(const std::string& svg, int size, float margin, std::string& error);

}  // namespace bake::levels
