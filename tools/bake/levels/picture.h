// A level's picture from its source and the designer's choices: threshold the drawn cells, colour
// them in the level's own small palette, carve out the colours chosen to stay empty, drop stray
// specks, then apply the listed cell changes. Pure and deterministic, so the bake and the level
// tool agree cell for cell.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "bake/levels/raster.h"

namespace bake::levels {

using Cell = std::pair<int, int>;  // (x, y), y = 0 the bottom row

struct LevelChoices {
  int size = 10;
  std::string icon;                 // "pack:name"
  std::string svg;                  // our own SVG, relative to the theme file's folder
  std::vector<std::string> pixels;  // our own pixel art, top row first; '.' is empty
  std::vector<std::pair<char, Rgba>> pixelColours;
  float threshold = 0.5f;
  float margin = 0.0f;
  bool keepSpecks = false;
  bool seams = false;         // main-colour cells beside another colour stay empty, as a drawn line
  bool outline = false;       // cells deep inside a shape stay empty: the shape drawn as its outline
  std::vector<Rgba> palette;  // shown colours; a cell takes the nearest to what it showed
  std::vector<Rgba> carve;    // colours whose cells stay empty
  std::vector<Cell> flips;    // cells toggled to make the level fair
  std::vector<Cell> crosses;  // cells that start crossed out
};

struct Picture {
  int size = 0;
  std::vector<Rgba> pixels;  // y * size + x; alpha 0 for an empty cell
  bool Filled(int i) const { return pixels[i].a > 10; }
  // A board with nothing to fill is no puzzle, however fair line logic finds it.
  bool Blank() const {
    for (int i = 0; i < size * size; ++i)
      if (Filled(i)) return false;
    return true;
  }
};

// Samples are ignored for pixel art. Sets error and returns an empty picture on a bad choice.
Picture BuildPicture(const LevelChoices& choices, const std::vector<CellSample>& samples, std::string& error);
// A deterministic k-means palette of the cells the threshold fills, most used colour first.
std::vector<Rgba> ProposePalette(const std::vector<CellSample>& samples, float threshold, int count);
// Softens colours that would vanish on the board (near white) or read as a hole (near black).
Rgba BoardTone(Rgba c);
bool ParseHex(const std::string& text, Rgba& out);
std::string ToHex(Rgba c);

}  // namespace bake::levels
