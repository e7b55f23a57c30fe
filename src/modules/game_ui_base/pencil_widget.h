// The pencils on screen, in one of two faces: the count (5/8 below the cap, the bare count at or above
// it) with the time to the next refill, or during a bought endless period the infinity sign with the
// time it has left, and the count only when more than the cap is held. Which face shows follows the
// app-wide PencilWidgetDisplayMode; the timers tick once a second.
#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tasks/routine.h"
#include "engine/text/text.h"
#include "lib/core/time_values.h"
#include "modules/game_models/pencil_state.h"
#include "modules/game_services/display_values.h"
#include "modules/game_ui_base/money_widgets.h"
#include "modules/localization/localized_text.h"

namespace zintra {

// Whether the endless face is to be shown; the pencil services switch it as periods start and end.
class PencilWidgetDisplayMode {
 public:
  explicit PencilWidgetDisplayMode(bool infinite) : _infinite(infinite) {}
  bool Infinite() const { return _infinite; }
  void SetInfinite(bool infinite) {
    if (infinite == _infinite) return;
    _infinite = infinite;
    OnChanged.Emit(infinite);
  }
  void SetNormal() { SetInfinite(false); }
  void SetInfinite() { SetInfinite(true); }
  eng::Signal<bool> OnChanged;

 private:
  bool _infinite;
};

class IPencilWidgetModeControl {
 public:
  virtual ~IPencilWidgetModeControl() = default;
  virtual void UpdatePencilAmount(int value) = 0;
  virtual void Tick(StandardTime now) = 0;
};

class PencilWidgetNormal final : public eng::Component, public IPencilWidgetModeControl {
 public:
  static void Describe(eng::TypeBuilder<PencilWidgetNormal>& t);
  void BindModel(std::shared_ptr<const PencilState> state) { _pencilState = std::move(state); }
  void UpdatePencilAmount(int value) override;
  void Tick(StandardTime now) override;

 private:
  eng::Ref<eng::Text> _count, _timer;
  std::shared_ptr<const PencilState> _pencilState;
  int _oldPencilValue = -1;
};

class PencilWidgetInfinite final : public eng::Component, public IPencilWidgetModeControl {
 public:
  static void Describe(eng::TypeBuilder<PencilWidgetInfinite>& t);
  void BindModel(std::shared_ptr<const PencilState> state) { _pencilState = std::move(state); }
  void UpdatePencilAmount(int value) override;
  void Tick(StandardTime now) override;

 private:
  eng::Ref<eng::Text> _count;
  eng::Ref<eng::Object> _countCont;
  eng::Ref<loc::LocalizedText> _timer;
  std::shared_ptr<const PencilState> _pencilState;
  int _oldPencilValue = -1;
  int _shownSeconds = -1;
};

class PencilWidget final : public eng::Component, public IMoneyWidget {
 public:
  static void Describe(eng::TypeBuilder<PencilWidget>& t);
  eng::Transform* Attractor() const override { return _attractor ? &_attractor->GetTransform() : nullptr; }
  void SwitchMode(bool infinite);
  void SwitchToNormal();
  // A cross-fade: the count fades out over 0.3 s, the infinity sign in over 0.15 s from 0.7 s on.
  void SwitchToInfinite();
  eng::Transform* GetInfiniteSymbol() const;
  bool ShowsInfinite() const {
    return _modeControl == static_cast<IPencilWidgetModeControl*>(_infinite.Get());
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetModeControl(IPencilWidgetModeControl& control);
  void UpdatePencilAmount(int value);
  int CurrentAmount() const;
  eng::Routine TickEverySecond();

  eng::Ref<PencilWidgetNormal> _normal;
  eng::Ref<PencilWidgetInfinite> _infinite;
  eng::Ref<eng::Object> _attractor;
  std::shared_ptr<PencilWidgetDisplayMode> _displayMode;
  std::shared_ptr<DisplayValues> _displayValues;
  std::shared_ptr<PencilState> _pencilState;
  IPencilWidgetModeControl* _modeControl = nullptr;
  DisplayValue* _displayValue = nullptr;
  eng::Scope _modeChanged, _amountChanged;
};

}  // namespace zintra
