// The HUD's buttons: each time the HUD is shown it asks the unlock rules which buttons the player has
// earned; between two showings, starting a mission brings the play button, completing one brings
// the album, and any completion but the first cat's very first (or a cat moving in) marks the album
// with its badge. The interior shop button carries the flag of the mission that still needs
// furniture, side before main.
#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "features/tower_widgets/tower_widget_rules.h"

namespace zintra {

class CatNewMarks;
struct TableContainer;
struct GameEventBus;
class TransactionNotifier;
class UserData;
class UserPref;

struct TowerWidgetButtons {
  eng::Object* levelWidget = nullptr;
  eng::Object* interiorShop = nullptr;
  eng::Object* interiorShopFlag = nullptr;  // a SpriteImage
  eng::Object* album = nullptr;
  eng::Object* albumBadge = nullptr;
  eng::Object* gallery = nullptr;
  eng::Object* playButton = nullptr;
};

class TowerWidgetController final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TowerWidgetController>& t);
  void Init(const TowerWidgetButtons& buttons);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshMissionFlag();
  void RefreshAlbumBadge();

  eng::Ref<eng::Object> _levelWidget, _interiorShop, _interiorShopFlag, _album, _albumBadge, _gallery,
      _playButton;
  eng::SpritePtr _mainMissionFlag, _sideMissionFlag;
  std::shared_ptr<UserData> _userData;
  std::shared_ptr<UserPref> _userPref;
  std::shared_ptr<CatNewMarks> _catNewMarks;
  std::shared_ptr<TransactionNotifier> _notifier;
  std::shared_ptr<GameEventBus> _events;
  std::shared_ptr<TableContainer> _tables;
  bool _initialized = false;
  bool _levelWidgetEvaluated = false;
  bool _subscribed = false;
  eng::Scope _catMovedIn, _missionCompleted, _deliveryTransition;
};

}  // namespace zintra
