// What a tower skin brings to the top of the tower: the background behind the world, the roof, and
// how the title logo is coloured for it.
#pragma once
#include <string>

#include "engine/core/color.h"
#include "modules/game_base/tower_skin.h"

namespace zintra {

struct TowerSkinRoofSet {
  std::string titleGradient;  // the logo picture in the skin's colours (a sprite address)
  eng::Color titleShadowColor;
  std::string bgPrefab;    // template of the background slot
  std::string roofPrefab;  // template of the roof slot; its first child holds "@CatAnchors"
};

// Bound in the project's container.
class TowerSkinCache {
 public:
  virtual ~TowerSkinCache() = default;
  // The skin's roof set; loaded once and kept.
  virtual const TowerSkinRoofSet& GetRoofSet(TowerSkinKey skin) = 0;
};

}  // namespace zintra
