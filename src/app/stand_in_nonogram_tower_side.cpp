// Stand-ins for what the level's flows ask of the rest of the game until those parts exist: the
// pencil-ad popup (a toast), a replay's ad (ready at once) and the tower's progress hint (nothing
// affordable).
#include "features/nonogram_game/flow/level_seams.h"
#include "features/nonogram_game/level/level_services.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/framework/noticer.h"
#include "modules/localization/text_form.h"

namespace zintra {
namespace {

using namespace nonogram;

class ToastStartPopups final : public INonogramStartPopups {
 public:
  static void DescribeService(wirra::ServiceBuilder<ToastStartPopups>& s) {
    s.Implements<INonogramStartPopups>();
  }
  void OpenPencilAdPopup(bool) override { Noticer::Show(loc::TextForm(loc::TK(loc::PencilAdPopup::Title))); }
  void NoticeTryLater() override { Noticer::Show(loc::TextForm(loc::TK(loc::Common::Noti_TryLater))); }
};

class ReadyReplayAd final : public INonogramReplayAd {
 public:
  static void DescribeService(wirra::ServiceBuilder<ReadyReplayAd>& s) { s.Implements<INonogramReplayAd>(); }
  eng::Task<bool> ReadyAsync() override { co_return true; }
  void PlayIfPossible() override {}
};

class NothingAffordable final : public ITowerProgressibleResolver {
 public:
  static void DescribeService(wirra::ServiceBuilder<NothingAffordable>& s) {
    s.Implements<ITowerProgressibleResolver>();
  }
  bool Resolve(TowerProgressibleType&) override { return false; }
  std::optional<CatType> ResolveMissionRequesterOfAffordableRequirement() override { return std::nullopt; }
};

const wirra::RegisterInstaller standIn{"project", "nonogram level flow stand-ins",
                                       [](wirra::Container& c) {
                                         c.BindInterfacesTo<ToastStartPopups>();
                                         c.BindInterfacesTo<ReadyReplayAd>();
                                         c.BindInterfacesTo<NothingAffordable>();
                                       },
                                       wirra::Priority::StandIn};

}  // namespace
}  // namespace zintra
