// Stand-in for the tower's layout: the roof stands on the world's origin until the tower is built
// under it.
#include "features/world_objects/tower_layout_calculator.h"

namespace zintra {

float TowerLayoutCalculator::CalculateRoofWorldY(int) {
  return 0;
}

}  // namespace zintra
