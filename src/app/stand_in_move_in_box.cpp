// Until the progression says what a tap on the move-in box means (the new-cat popup, the level the
// next cat needs), the box says it is waiting, or that more floors are coming once every cat is in.
#include "app/owned_cats.h"
#include "features/world_objects/move_in_box.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/localization/text_sets.h"

namespace zintra {
namespace {

class StandInMoveInBoxTapDelegate final : public IMoveInBoxTapDelegate {
 public:
  explicit StandInMoveInBoxTapDelegate(std::shared_ptr<OwnedCats> cats) : _cats(std::move(cats)) {}
  void Run(MoveInBoxAnimType& anim, std::optional<loc::TextForm>& message) override {
    anim = MoveInBoxAnimType::Lock;
    const bool allIn = _cats && _cats->Mask().Contains(CatMask(CatTypeUtils::RegularMask));
    message = loc::TextForm(
        loc::TK(allIn ? loc::TowerScene::Bubble_WaitForNextUpdate : loc::TowerScene::Bubble_NotFoundCat));
  }

 private:
  std::shared_ptr<OwnedCats> _cats;
};

const wirra::RegisterInstaller standIn{
    "tower", "move-in box tap stand-in",
    [](wirra::Container& c) {
      std::shared_ptr<OwnedCats> cats;
      c.TryResolve(cats);
      c.Bind(std::shared_ptr<IMoveInBoxTapDelegate>(std::make_shared<StandInMoveInBoxTapDelegate>(cats)));
    },
    wirra::Priority::StandIn};

}  // namespace
}  // namespace zintra
