/*
 * Decides which HUD buttons are visible and keeps them current while the HUD is on. Init stores
 * the buttons, and OnEnable then applies the unlock rules, refreshes the mission flag and album
 * badge, and subscribes to commands and events. Between two enables the handlers only add buttons,
 * whereas the next OnEnable evaluates the rules afresh for all but the level badge. OnDisable
 * releases the subscriptions, with _subscribed keeping the two balanced.
 */
#include "features/tower_widgets/tower_widget_controller.h"

#include "engine/render/sprite_field.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite_image.h"
#include "modules/game_data/table_container.h"
#include "modules/game_models/command_payloads.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/save_flag.h"
#include "modules/game_services/transaction_notifier.h"
#include "modules/game_services/user_local_storage.h"
#include "modules/game_services/user_pref.h"

namespace zintra {

namespace {
const eng::RegisterType<TowerWidgetController> registered;

// A missing button becomes an empty reference, which Show ignores, so a HUD may leave some buttons
// out.
eng::Ref<eng::Object> RefOf(eng::Object* o) {
  return o ? eng::Ref<eng::Object>(*o) : eng::Ref<eng::Object>();
}
void Show(const eng::Ref<eng::Object>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void TowerWidgetController::Describe(eng::TypeBuilder<TowerWidgetController>& t) {
  t.Base<eng::Component>()
      .Field<&TowerWidgetController::_mainMissionFlag>("mainMissionFlag")
      .Field<&TowerWidgetController::_sideMissionFlag>("sideMissionFlag")
      .InjectOptional<&TowerWidgetController::_userData>("userData")
      .InjectOptional<&TowerWidgetController::_userPref>("userPref")
      .InjectOptional<&TowerWidgetController::_catNewMarks>("catNewMarks")
      .InjectOptional<&TowerWidgetController::_notifier>("notifier")
      .InjectOptional<&TowerWidgetController::_events>("events")
      .InjectOptional<&TowerWidgetController::_tables>("tables");
}

void TowerWidgetController::Init(const TowerWidgetButtons& buttons) {
  _levelWidget = RefOf(buttons.levelWidget);
  _interiorShop = RefOf(buttons.interiorShop);
  _interiorShopFlag = RefOf(buttons.interiorShopFlag);
  _album = RefOf(buttons.album);
  _albumBadge = RefOf(buttons.albumBadge);
  _gallery = RefOf(buttons.gallery);
  _playButton = RefOf(buttons.playButton);
  _initialized = true;
  // Made while the HUD was already on: the rules are asked now.
  if (GetObject().ActiveInHierarchy()) OnEnable();
}

// Runs both as the engine's callback and from Init. A call before Init does nothing, and
// _subscribed stops a second call from subscribing twice.
void TowerWidgetController::OnEnable() {
  if (!_initialized || !_userData || _subscribed) return;
  _subscribed = true;
  const auto shown = TowerWidgetRules::Evaluate(TowerWidgetRules::FactsOf(*_userData));
  // Once shown, the level badge stays; before, the first delivery brings it.
  if (!_levelWidgetEvaluated) {
    // Evaluated on the first pass only, so a later enable cannot change the badge ahead of the
    // delivery event that reveals it.
    _levelWidgetEvaluated = true;
    Show(_levelWidget, shown.levelWidget);
  }
  Show(_interiorShop, shown.interiorShop);
  Show(_album, shown.album);
  Show(_gallery, shown.gallery);
  Show(_playButton, shown.playButton);
  RefreshMissionFlag();
  RefreshAlbumBadge();

  if (_notifier) {
    _notifier->SubscribeCommand(this, CommandType::InteriorAdd,
                                [this](const Command&) { RefreshMissionFlag(); });
    _notifier->SubscribeCommand(this, CommandType::MissionStart, [this](const Command&) {
      // Shown directly, without asking the rules again: a mission in progress is one of the
      // conditions that earn this button.
      Show(_playButton, true);
      RefreshMissionFlag();
    });
  }
  if (_events) {
    _catMovedIn = _events->OnAfterCatMoveIn.Connect([this](CatType) { Show(_albumBadge, true); });
    _missionCompleted = _events->OnMissionCompleted.Connect([this](MissionKey key) {
      Show(_album, true);
      if (!key.IsFirstMainMission()) Show(_albumBadge, true);
    });
    // Needed only while the badge is still off. The handler fires once: it shows the badge and
    // then drops its own connection, as its last step.
    if (_levelWidget && !_levelWidget->ActiveSelf())
      _deliveryTransition = _events->OnInteriorDeliveryTransition.Connect([this](InteriorKey) {
        Show(_levelWidget, true);
        _deliveryTransition = {};
      });
  }
}

void TowerWidgetController::OnDisable() {
  if (!_subscribed) return;
  _subscribed = false;
  if (_notifier) {
    _notifier->UnsubscribeCommand(this, CommandType::InteriorAdd);
    _notifier->UnsubscribeCommand(this, CommandType::MissionStart);
  }
  _catMovedIn = {};
  _missionCompleted = {};
  _deliveryTransition = {};
}

// Picks the sprite by mission kind, and hides the flag when no mission in progress lacks
// furniture. Called on enable, when an interior is added and when a mission starts, the moments
// that can change the answer here.
void TowerWidgetController::RefreshMissionFlag() {
  if (!_interiorShopFlag || !_userData || !_tables || !_tables->Mission) return;
  const TowerMissionFlag flag = TowerWidgetRules::MissionFlagOf(*_userData, *_tables->Mission);
  Show(_interiorShopFlag, flag != TowerMissionFlag::None);
  if (flag == TowerMissionFlag::None) return;
  if (auto* image = _interiorShopFlag->Get<eng::SpriteImage>()) {
    const eng::SpritePtr& sprite = flag == TowerMissionFlag::Side ? _sideMissionFlag : _mainMissionFlag;
    // Without a configured sprite the image keeps the one it has.
    if (sprite) image->SetSprite(sprite);
  }
}

// Either source is enough: a cat marked as new, or a non-empty list of gift match news. With
// neither, the badge is turned off, even if an event had shown it before the HUD was last
// disabled.
void TowerWidgetController::RefreshAlbumBadge() {
  const bool news =
      (_catNewMarks && _catNewMarks->Any()) || (_userPref && !_userPref->GiftMatchNews.Get().empty());
  Show(_albumBadge, news);
}

}  // namespace zintra
