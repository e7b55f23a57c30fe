#include "features/tower_widgets/tower_widget_controller.h"

#include "engine/scene/object.h"
#include "modules/game_models/command_payloads.h"
#include "modules/game_services/transaction_notifier.h"

namespace zintra {

namespace {
const eng::RegisterType<TowerWidgetController> registered;

eng::Ref<eng::Object> RefOf(eng::Object* o) {
  return o ? eng::Ref<eng::Object>(*o) : eng::Ref<eng::Object>();
}
}  // namespace

void TowerWidgetController::Describe(eng::TypeBuilder<TowerWidgetController>& t) {
  t.Base<eng::Component>().InjectOptional<&TowerWidgetController::_notifier>("notifier");
}

void TowerWidgetController::Init(eng::Object* playButton, eng::Object* albumButton, eng::Object* albumBadge) {
  _playButton = RefOf(playButton);
  _albumButton = RefOf(albumButton);
  _albumBadge = RefOf(albumBadge);
}

void TowerWidgetController::Start() {
  if (!_notifier) return;
  _notifier->SubscribeCommand(this, CommandType::MissionStart, [this](const Command&) {
    if (_playButton) _playButton->SetActive(true);
  });
  _notifier->SubscribeCommand(this, CommandType::MissionComplete, [this](const Command& c) {
    if (_albumButton) _albumButton->SetActive(true);
    if (_albumBadge && !MissionCompleteCommand::From(c).Key.IsFirstMainMission())
      _albumBadge->SetActive(true);
  });
}

void TowerWidgetController::OnDestroy() {
  if (!_notifier) return;
  _notifier->UnsubscribeCommand(this, CommandType::MissionStart);
  _notifier->UnsubscribeCommand(this, CommandType::MissionComplete);
}

}  // namespace zintra
