/*
 * Turns a camera target into a world height, asking the floor callbacks on each call because the
 * tower supplies them only once built.
 */
#include "app/tower/tower_camera_placement.h"

#include <stdexcept>

#include "features/world_objects/tower_layout_calculator.h"

namespace zintra {

float TowerCameraPlacement::ResolveY(TowerCameraTarget target) {
  switch (target.Type) {
    case TowerCameraTargetType::Cat:
      return TowerLayoutCalculator::CalculateBoxWorldY(_floorOf(static_cast<CatType>(target.Argument)));
    case TowerCameraTargetType::Lobby:
      return kLobbyY;
    case TowerCameraTargetType::TopBox:
      // Floors count from 0: with three boxes the top is floor 2, the move-in box floor 3.
      return TowerLayoutCalculator::CalculateBoxWorldY(_floors() - 1);
    case TowerCameraTargetType::MoveInBox:
      return TowerLayoutCalculator::CalculateBoxWorldY(_floors());
  }
  throw std::out_of_range("target: not a tower camera target");
}

}  // namespace zintra
