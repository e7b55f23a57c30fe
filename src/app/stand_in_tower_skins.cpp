// Stand-in for the tower skin cache: every skin's roof set is the day skin's.
#include "modules/game_asset/tower_skin_cache.h"

namespace zintra {

const TowerSkinRoofSet& TowerSkinCache::GetRoofSet(TowerSkinKey) {
  static const TowerSkinRoofSet day{"title/logo_day", eng::Color::Hex("#C8674F"), "tower_skins/day_bg",
                                    "tower_skins/day_roof"};
  return day;
}

}  // namespace zintra
