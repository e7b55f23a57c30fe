// The tower scene's prompts, for what a level asks while it is open over the tower (the hint refill's
// offer, the choice of difficulty); empty while no tower scene is up.
#pragma once
#include <memory>

namespace zintra {

class GlobalPopupOpener;
class PopupOpener;

struct TowerPrompts {
  std::weak_ptr<GlobalPopupOpener> opener;
  std::weak_ptr<PopupOpener> popups;
};

}  // namespace zintra
