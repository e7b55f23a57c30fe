// The gold, gem and pencil counts on screen. A widget shows its currency's display value, the number
// the screen may show while reward effects are still flying in, and redraws on every change of it.
// The widgets of one currency stack in MoneyWidgets, one for the whole run (bound in the project and
// injected): the most recently enabled one is where coins fly. When no screen shows one, the
// currency's instant widget on the overlay pops up for 1.92 s.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "lib/container/service_builder.h"
#include "lib/core/toggles.h"
#include "modules/game_base/currency.h"
#include "modules/game_services/display_values.h"

namespace zintra {

class IMoneyWidget {
 public:
  virtual ~IMoneyWidget() = default;
  // Where reward effects fly: the widget's icon.
  virtual eng::Transform* Attractor() const = 0;
};

class InstantMoneyWidgetController;

class MoneyWidgetContainer {
 public:
  void Register(IMoneyWidget& widget) { _widgets.push_back(&widget); }
  // The last registration of the widget goes; std::invalid_argument when it has none.
  void Unregister(IMoneyWidget& widget);
  void RegisterInstant(InstantMoneyWidgetController& controller);
  void UnregisterInstant();
  IMoneyWidget* InstantWidget() const { return _instantWidget; }
  InstantMoneyWidgetController* InstantController() const { return _instantController; }
  // The top widget; with none, the instant widget, held up for 1.92 s.
  IMoneyWidget* Peek(bool* isInstant = nullptr);
  std::size_t Count() const { return _widgets.size(); }

 private:
  std::vector<IMoneyWidget*> _widgets;
  IMoneyWidget* _instantWidget = nullptr;
  InstantMoneyWidgetController* _instantController = nullptr;
};

class MoneyWidgets {
 public:
  static void DescribeService(wirra::ServiceBuilder<MoneyWidgets>& s) { s.Constructor<>(); }
  MoneyWidgetContainer Gold, Gem, Pencil;
  // std::out_of_range naming "currencyType" for any other value.
  MoneyWidgetContainer& Get(CurrencyType currencyType) {
    return ForCurrency(currencyType, Gold, Gem, Pencil);
  }
};

class MoneyWidget final : public eng::Component, public IMoneyWidget {
 public:
  static void Describe(eng::TypeBuilder<MoneyWidget>& t);
  eng::Transform* Attractor() const override { return _attractor ? &_attractor->GetTransform() : nullptr; }
  void UpdateValue(int value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CurrencyType _currencyType = CurrencyType::Gold;
  eng::Ref<eng::Text> _text;
  eng::Ref<eng::Object> _attractor;
  std::shared_ptr<DisplayValues> _displayValues;
  DisplayValue* _displayValue = nullptr;
  eng::Scope _subscription;
};

// Puts a widget of its object (or the one named) on its currency's stack while enabled.
class MoneyWidgetRegistrar final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<MoneyWidgetRegistrar>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  IMoneyWidget& Widget() const;
  CurrencyType _currencyType = CurrencyType::Gold;
  eng::Ref<eng::Component> _moneyWidget;
  std::shared_ptr<MoneyWidgets> _widgets;  // none (a template shown by itself): nothing to stack on
  IMoneyWidget* _registered = nullptr;
};

// On an instant widget's object: fades it in with a small pop while anyone holds it visible, and out
// when the last holder lets go.
class InstantMoneyWidgetController final : public eng::Component, public eng::IUpdate {
 public:
  static void Describe(eng::TypeBuilder<InstantMoneyWidgetController>& t);
  void SetVisible();
  void UnsetVisible();
  // One timed hold at most: a second call only moves its end to now + duration.
  void SetVisibleForTime(float duration);
  void SetVisibleForShortTime() { SetVisibleForTime(1.92f); }
  int Holders() const { return _visibleFlag.Count(); }
  void Enter();
  void Exit();
  void Update(const eng::FrameTime& time) override;

 private:
  double Now() const;
  eng::Ref<eng::CanvasGroup> _uiGroup;
  ToggleCounter _visibleFlag;
  double _visibleTimer = 0;
};

// On the overlay: registers the three instant widgets for the overlay's life.
class InstantMoneyWidgetRegistrar final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<InstantMoneyWidgetRegistrar>& t);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Ref<InstantMoneyWidgetController> _goldWidget, _gemWidget, _pencilWidget;
  std::shared_ptr<MoneyWidgets> _widgets;
};

// Holds the named instant widgets visible while enabled.
class InstantMoneyWidgetShower final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<InstantMoneyWidgetShower>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <typename F>
  void Each(F f);
  bool _gold = false, _gem = false, _pencil = false;
  std::shared_ptr<MoneyWidgets> _widgets;
};

}  // namespace zintra
