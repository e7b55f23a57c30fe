// What the tower scene's shell learns from the tower once it is built: the floors its boxes stand
// on (for the camera's targets) and the objects shown only with the tower.
#pragma once
#include <functional>
#include <memory>

#include "modules/game_base/cat_type.h"

namespace zintra {

class TowerSceneVisibilityList;

struct TowerSceneShell {
  std::shared_ptr<TowerSceneVisibilityList> visibility;
  std::function<int(CatType)> floorOf;  // -1 for a cat without a box
  std::function<int()> floors;
};

}  // namespace zintra
