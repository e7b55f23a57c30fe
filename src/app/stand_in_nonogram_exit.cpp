// Stand-in for the level exit, until the level's start and result flows exist: the level closes and
// whatever it was opened over shows again.
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "features/nonogram_game/level/nonogram_level_starter.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"

namespace zintra {
namespace {

using namespace nonogram;

class ClosingExit final : public INonogramGameExit {
 public:
  explicit ClosingExit(eng::Loop& loop) : _loop(loop) {}
  static void DescribeService(wirra::ServiceBuilder<ClosingExit>& s) {
    s.Implements<INonogramGameExit>().Constructor<eng::Loop&>();
  }
  void Exit(NonogramLevelKey key, NonogramGameExitMode mode) override {
    eng::LogInfo("Nonogram level {} left ({})", key.ToString(), static_cast<int>(mode));
    NonogramLevelStarter::Close(_loop);
  }

 private:
  eng::Loop& _loop;
};

const wirra::RegisterInstaller standIn{"project", "nonogram level exit stand-in",
                                       [](wirra::Container& c) { c.BindInterfacesTo<ClosingExit>(); },
                                       wirra::Priority::StandIn};

}  // namespace
}  // namespace zintra
