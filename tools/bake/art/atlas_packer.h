// Packs sprite rectangles onto atlas pages. Each rectangle gets a one-pixel copy of its edge around it
// (so filtering at a border samples the sprite, not its neighbour) and a one-pixel gap beyond that.
#pragma once
#include <vector>

namespace bake::art {

struct PackedRect {
  int page = -1;
  int x = 0, y = 0;  // the sprite's own top-left corner on its page (inside the margin)
};

struct PackResult {
  std::vector<PackedRect> rects;               // in input order
  std::vector<std::pair<int, int>> pageSizes;  // width, height of each page
};

constexpr int kPageSize = 2048;
constexpr int kMargin = 2;  // edge copy plus gap, on every side

// Sizes are pixels; a rectangle larger than a page (with its margin) stays at page -1.
PackResult Pack(const std::vector<std::pair<int, int>>& sizes, int pageSize = kPageSize);

}  // namespace bake::art
