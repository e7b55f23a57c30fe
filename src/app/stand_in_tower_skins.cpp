// Stand-in for the tower skin cache: every skin's roof set is the day skin's.
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/game_asset/tower_skin_cache.h"

namespace zintra {
namespace {

class DaySkinOnly final : public TowerSkinCache {
 public:
  static void DescribeService(wirra::ServiceBuilder<DaySkinOnly>& s) { s.Implements<TowerSkinCache>(); }
  const TowerSkinRoofSet& GetRoofSet(TowerSkinKey) override { return _day; }

 private:
  TowerSkinRoofSet _day{"title/logo_day", eng::Color::Hex("#C8674F"), "tower_skins/day_bg",
                        "tower_skins/day_roof"};
};

const wirra::RegisterInstaller standIn{"project", "tower skins stand-in",
                                       [](wirra::Container& c) { c.BindInterfacesTo<DaySkinOnly>(); },
                                       wirra::Priority::StandIn};

}  // namespace
}  // namespace zintra
