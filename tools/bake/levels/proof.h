// What the bake and the level tool check of a picture: that line logic alone finishes it (with its
// listed crosses), how many runs its lanes hold, and a key that is equal for a solution and its
// mirror images.
#pragma once
#include <string>
#include <vector>

#include "bake/levels/picture.h"

namespace bake::levels {

std::vector<std::vector<int>> CluesOf(const Picture& picture);

struct Proof {
  bool fair = false;
  bool contradiction = false;
  int unknown = 0;
};
Proof Prove(const Picture& picture, const std::vector<Cell>& crosses);

double RunsPerLane(const Picture& picture);
// One key for a solution, its two mirror images and itself turned round, so that a repeat of any
// of them is found.
std::string SolutionKey(const Picture& picture);
// PNG bytes of the picture: its top row first, so that a decoder's bottom row is row 0.
std::string EncodePng(const Picture& picture);

}  // namespace bake::levels
