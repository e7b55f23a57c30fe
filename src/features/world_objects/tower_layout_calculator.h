// Where the tower's floors stand in the world.
#pragma once

namespace zintra {

struct TowerLayoutCalculator {
  // The world height of the roof over a tower of `floors` floors.
  static float CalculateRoofWorldY(int floors);
};

}  // namespace zintra
