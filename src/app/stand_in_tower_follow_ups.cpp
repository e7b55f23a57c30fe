// Until purchases and the interior shop's guide have their issues, the enters that follow them know
// when the guide would be due (the first mission under way, the second level solved, Mochi still
// without her cushion) and run nothing: with no shop to point at and nothing bought, nothing is what
// the player expects to see.
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/game_base/mission_key.h"
#include "modules/game_models/user_data.h"
#include "modules/tower_shell/tower_enters.h"

namespace zintra {
namespace {

class StandInTowerFollowUps final : public ITowerFollowUps {
 public:
  explicit StandInTowerFollowUps(std::shared_ptr<UserData> data) : _data(std::move(data)) {}
  eng::Task<> RunPurchaseLongtakeAsync() override { co_return; }
  eng::Task<> RunInteriorShopGuideAsync() override { co_return; }
  bool ShouldShowInteriorGuide() override {
    if (!_data) return false;
    UserData& d = *_data;
    const auto* normal = d.CatRepo.TryGet(CatType::Normal);
    return d.MainMissionProgress.IsInProgress(MissionKey::First(CatType::Normal)) &&
           d.NonogramNormalModeResultRepo.IsCompleted(NonogramLevelIndex(1)) &&
           !(normal && normal->Interiors.GetMask()[InteriorIndex(0)]);
  }

 private:
  std::shared_ptr<UserData> _data;
};

const wirra::RegisterInstaller standIn{
    "tower", "tower follow-ups stand-in",
    [](wirra::Container& c) {
      std::shared_ptr<UserData> data;
      c.TryResolve(data);
      c.Bind(std::shared_ptr<ITowerFollowUps>(std::make_shared<StandInTowerFollowUps>(data)));
    },
    wirra::Priority::StandIn};

}  // namespace
}  // namespace zintra
