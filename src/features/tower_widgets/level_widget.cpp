/*
 * Keeps two pieces of the HUD in step with the player's data by reading once on enable and again
 * on notifier commands. The badge rereads the tower level after a completed mission, while the
 * switch compares raw gold with a threshold that must be handed in through SetThreshold. Both drop
 * their subscriptions on disable, so values that changed meanwhile are picked up by the refresh on
 * the next enable.
 */
#include "features/tower_widgets/level_widget.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/transaction_notifier.h"

namespace zintra {

namespace {
const eng::RegisterType<LevelWidget> level;
const eng::RegisterType<SwitchActiveByGoldAmount> gold;
}  // namespace

void LevelWidget::Describe(eng::TypeBuilder<LevelWidget>& t) {
  t.Base<eng::Component>()
      .Field<&LevelWidget::_levelText>("levelText", eng::Required)
      .InjectOptional<&LevelWidget::_notifier>("notifier")
      .InjectOptional<&LevelWidget::_userData>("userData");
}

void LevelWidget::Refresh() {
  if (_levelText && _userData) _levelText->SetValue(std::to_string(int(_userData->GetTowerLevel())));
}

void LevelWidget::OnEnable() {
  Refresh();
  if (_notifier)
    _notifier->SubscribeCommand(this, CommandType::MissionComplete, [this](const Command&) { Refresh(); });
}

void LevelWidget::OnDisable() {
  if (_notifier) _notifier->UnsubscribeCommand(this, CommandType::MissionComplete);
}

void SwitchActiveByGoldAmount::Describe(eng::TypeBuilder<SwitchActiveByGoldAmount>& t) {
  t.Base<eng::Component>()
      .Field<&SwitchActiveByGoldAmount::_target>("target", eng::Required)
      .InjectOptional<&SwitchActiveByGoldAmount::_userData>("userData")
      .InjectOptional<&SwitchActiveByGoldAmount::_notifier>("notifier");
}

// Reaching the threshold is enough: at a threshold of 100, 100 gold shows the target and 99 hides
// it.
void SwitchActiveByGoldAmount::Refresh() {
  if (!_target || !_userData || !_threshold) return;
  _target->SetActive(_userData->Wallet.RawGold() >= _threshold->GetValue());
}

void SwitchActiveByGoldAmount::Subscribe() {
  if (!_notifier) return;
  auto refresh = [this](const Command&) { Refresh(); };
  _notifier->SubscribeCommand(this, CommandType::GoldPlus, refresh);
  _notifier->SubscribeCommand(this, CommandType::GoldMinus, refresh);
  _isSubscribing = true;
}

// Works in any order with OnEnable. While subscribed, a new threshold only needs a refresh; when
// enabled but still waiting for one, this does what OnEnable skipped; when disabled, the value is
// just stored for the next OnEnable.
void SwitchActiveByGoldAmount::SetThreshold(Gold threshold) {
  _threshold = threshold;
  if (_isSubscribing) return Refresh();
  if (IsActiveAndEnabled()) {
    Refresh();
    Subscribe();
  }
}

void SwitchActiveByGoldAmount::OnEnable() {
  // Without a threshold the target keeps its template state.
  if (!_threshold || _isSubscribing) return;
  Refresh();
  Subscribe();
}

void SwitchActiveByGoldAmount::OnDisable() {
  if (!_isSubscribing) return;
  if (_notifier) {
    _notifier->UnsubscribeCommand(this, CommandType::GoldPlus);
    _notifier->UnsubscribeCommand(this, CommandType::GoldMinus);
  }
  // Cleared so that the next OnEnable subscribes again.
  _isSubscribing = false;
  if (_target) _target->SetActive(false);
}

}  // namespace zintra
