// Where the tower's floors stand in the world: the arithmetic the tower, the cameras and the
// cut-scenes share, so that a height is known without the tower object. Floors count from 0 at the
// bottom; a floor box is 8.96 units high and the tower's origin stands at 8.92, over the lobby.
#pragma once

namespace zintra {

struct TowerLayoutCalculator {
  static constexpr float kFloorHeight = 8.96f;
  static constexpr float kOriginHeight = 8.92f;

  // The middle of the floor's box, inside the tower and in the world.
  static float CalculateBoxLocalY(int floor) { return (floor + 0.5f) * kFloorHeight; }
  static float CalculateBoxWorldY(int floor) { return CalculateBoxLocalY(floor) + kOriginHeight; }
  // The roof over `floors` floors: callers pass the number of cats plus one, the move-in box's floor.
  static float CalculateRoofLocalY(int floors) { return floors * kFloorHeight; }
  static float CalculateRoofWorldY(int floors) { return CalculateRoofLocalY(floors) + kOriginHeight; }
};

}  // namespace zintra
