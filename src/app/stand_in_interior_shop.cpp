// Until the interior shop of its own issue exists, the enter that opens it for a cat brings the
// camera to that cat's floor and says, in the shop's own words, that nothing is in stock yet.
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/framework/noticer.h"
#include "modules/localization/text_sets.h"
#include "modules/tower_shell/tower_enters.h"

namespace zintra {
namespace {

class StandInInteriorShopStarter final : public IInteriorShopStarter {
 public:
  eng::Task<> StartAsync(CatType) override {
    Noticer::Show(loc::TextForm(loc::TK(loc::InteriorShop::SpeechBalloon_NotYetStocked)));
    co_return;
  }
};

const wirra::RegisterInstaller standIn{
    "tower", "interior shop stand-in",
    [](wirra::Container& c) {
      c.Bind(std::shared_ptr<IInteriorShopStarter>(std::make_shared<StandInInteriorShopStarter>()));
    },
    wirra::Priority::StandIn};

}  // namespace
}  // namespace zintra
