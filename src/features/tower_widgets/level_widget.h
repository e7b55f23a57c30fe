// Two small HUD pieces: the tower's level badge, which follows every mission completed, and a
// switch that shows its target while the wallet holds at least some gold.
#pragma once
#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "modules/game_base/currency.h"

namespace eng {
class Text;
}

namespace zintra {

class TransactionNotifier;
class UserData;

class LevelWidget final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<LevelWidget>& t);
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Ref<eng::Text> _levelText;
  std::shared_ptr<TransactionNotifier> _notifier;
  std::shared_ptr<UserData> _userData;
};

class SwitchActiveByGoldAmount final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<SwitchActiveByGoldAmount>& t);
  void SetThreshold(Gold threshold);
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe();

  eng::Ref<eng::Object> _target;
  std::shared_ptr<UserData> _userData;
  std::shared_ptr<TransactionNotifier> _notifier;
  std::optional<Gold> _threshold;
  bool _isSubscribing = false;
};

}  // namespace zintra
