/*
 * Keeps a stack of widgets for each currency and finds the current one, with an instant widget as
 * the fallback. MoneyWidget follows its display value while enabled, and MoneyWidgetRegistrar puts
 * a widget on the stack on enable and takes it off on disable. The overlay's registrar fills the
 * instant slots in Awake. Peek with an empty stack starts a timed hold on the instant controller;
 * that hold and those of InstantMoneyWidgetShower share one counter. The containers store raw
 * pointers, so a widget has to be unregistered before it is destroyed.
 */
#include "modules/game_ui_base/money_widgets.h"

#include <stdexcept>

#include "engine/reflect/type_builder.h"
#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"

namespace zintra {

void MoneyWidget::Describe(eng::TypeBuilder<MoneyWidget>& t) {
  t.Base<eng::Component>()
      .Field<&MoneyWidget::_currencyType>("currencyType")
      .Field<&MoneyWidget::_text>("text", eng::Required)
      .Field<&MoneyWidget::_attractor>("attractor")
      .InjectOptional<&MoneyWidget::_displayValues>("displayValues");
}

void MoneyWidgetRegistrar::Describe(eng::TypeBuilder<MoneyWidgetRegistrar>& t) {
  t.Base<eng::Component>()
      .Field<&MoneyWidgetRegistrar::_currencyType>("currencyType")
      .Field<&MoneyWidgetRegistrar::_moneyWidget>("moneyWidget", eng::Required)
      .InjectOptional<&MoneyWidgetRegistrar::_widgets>("widgets");
}

void InstantMoneyWidgetController::Describe(eng::TypeBuilder<InstantMoneyWidgetController>& t) {
  t.Base<eng::Component>().Field<&InstantMoneyWidgetController::_uiGroup>("uiGroup", eng::Required);
}

void InstantMoneyWidgetRegistrar::Describe(eng::TypeBuilder<InstantMoneyWidgetRegistrar>& t) {
  t.Base<eng::Component>()
      .Field<&InstantMoneyWidgetRegistrar::_goldWidget>("goldWidget")
      .Field<&InstantMoneyWidgetRegistrar::_gemWidget>("gemWidget")
      .Field<&InstantMoneyWidgetRegistrar::_pencilWidget>("pencilWidget")
      .InjectOptional<&InstantMoneyWidgetRegistrar::_widgets>("widgets");
}

void InstantMoneyWidgetShower::Describe(eng::TypeBuilder<InstantMoneyWidgetShower>& t) {
  t.Base<eng::Component>()
      .Field<&InstantMoneyWidgetShower::_gold>("gold")
      .Field<&InstantMoneyWidgetShower::_gem>("gem")
      .Field<&InstantMoneyWidgetShower::_pencil>("pencil")
      .InjectOptional<&InstantMoneyWidgetShower::_widgets>("widgets");
}

namespace {
const eng::RegisterType<MoneyWidget> moneyWidget;
const eng::RegisterType<MoneyWidgetRegistrar> moneyWidgetRegistrar;
const eng::RegisterType<InstantMoneyWidgetController> instantController;
const eng::RegisterType<InstantMoneyWidgetRegistrar> instantRegistrar;
const eng::RegisterType<InstantMoneyWidgetShower> instantShower;
const wirra::RegisterInstaller registry{"project", "money widgets",
                                        [](wirra::Container& c) { c.Bind<MoneyWidgets>(); }};
const eng::RegisterEnum<CurrencyType> currencies({{"Gold", CurrencyType::Gold},
                                                  {"Gem", CurrencyType::Gem},
                                                  {"Pencil", CurrencyType::Pencil}});
}  // namespace

// --- the registry --------------------------------------------------------------------------------

void MoneyWidgetContainer::Unregister(IMoneyWidget& widget) {
  // Searches from the newest entry: in A, B, A, removing A takes the last one and leaves B on top.
  for (auto it = _widgets.rbegin(); it != _widgets.rend(); ++it)
    if (*it == &widget) {
      // The base() of a reverse iterator points one past the element it refers to, so stepping on
      // once first gives the forward iterator of the match itself.
      _widgets.erase(std::next(it).base());
      return;
    }
  // The interface carries no name, so the path for the message comes from the component side of
  // the same object, if it has one.
  auto* component = dynamic_cast<eng::Component*>(&widget);
  throw std::invalid_argument("Widget not found: " +
                              (component ? component->GetObject().Path() : std::string("?")));
}

void MoneyWidgetContainer::RegisterInstant(InstantMoneyWidgetController& controller) {
  _instantController = &controller;
  // The widget sits on the controller's object or, for a pill dressed by the controller, below it.
  _instantWidget = controller.GetObject().Get<IMoneyWidget>();
  // When this lookup finds nothing either, _instantWidget stays null while the controller is still
  // registered, and Peek can then show the controller yet return null.
  if (!_instantWidget) _instantWidget = controller.GetObject().GetInChildren<IMoneyWidget>(true);
}

void MoneyWidgetContainer::UnregisterInstant() {
  _instantController = nullptr;
  _instantWidget = nullptr;
}

IMoneyWidget* MoneyWidgetContainer::Peek(bool* isInstant) {
  // This reports only that the stack was empty; the returned pointer may still be null if no
  // instant widget is registered.
  if (isInstant) *isInstant = _widgets.empty();
  if (!_widgets.empty()) return _widgets.back();
  // Peek is therefore more than a read: with an empty stack, each call starts the timed hold or
  // moves its end.
  if (_instantController) _instantController->SetVisibleForShortTime();
  return _instantWidget;
}

// --- the count -----------------------------------------------------------------------------------

void MoneyWidget::UpdateValue(int value) {
  if (_text) _text->SetValue(std::to_string(value));
}

void MoneyWidget::OnEnable() {
  // Looked up on the first enable that has display values, then reused on later ones.
  if (!_displayValue && _displayValues) _displayValue = &(*_displayValues)[_currencyType];
  if (!_displayValue) return;  // a widget shown with no player behind it keeps its authored text
  // Written at once because the value may have changed while nothing was subscribed, and the
  // signal brings only later changes.
  UpdateValue(_displayValue->Value());
  _subscription = _displayValue->OnChanged.Connect([this](int value, int) { UpdateValue(value); });
}

void MoneyWidget::OnDisable() {
  _subscription.Release();
}

IMoneyWidget& MoneyWidgetRegistrar::Widget() const {
  // The field holds a plain Component, so the interface is reached by a cross-cast. An empty
  // reference or a component without the interface both end in std::bad_cast, before anything is
  // put on the stack.
  auto* widget = dynamic_cast<IMoneyWidget*>(_moneyWidget.Get());
  if (!widget) throw std::bad_cast();
  return *widget;
}

void MoneyWidgetRegistrar::OnEnable() {
  if (!_widgets) return;
  // Remembered so that OnDisable takes off the very widget that went on, whatever _moneyWidget
  // refers to by then.
  _registered = &Widget();
  _widgets->Get(_currencyType).Register(*_registered);
}

void MoneyWidgetRegistrar::OnDisable() {
  // The exchange clears the pointer before the removal, so one registration is removed once, and a
  // disable with nothing registered does nothing rather than throw.
  if (auto* widget = std::exchange(_registered, nullptr)) _widgets->Get(_currencyType).Unregister(*widget);
}

// --- the instant widgets -------------------------------------------------------------------------

double InstantMoneyWidgetController::Now() const {
  auto* scheduler = eng::Scheduler::Current();
  return scheduler ? scheduler->Time().time : 0;
}

void InstantMoneyWidgetController::SetVisible() {
  // Holders are counted, so the fade in runs only when Set reports a change, and further holders
  // merely add to the count.
  if (_visibleFlag.Set()) Enter();
}

void InstantMoneyWidgetController::UnsetVisible() {
  if (_visibleFlag.Unset()) Exit();
}

void InstantMoneyWidgetController::SetVisibleForTime(float duration) {
  // Zero means that no timed hold is running. A call of 1.92 s at time 10 takes one hold ending at
  // 11.92; another at 11 moves the end to 12.92 without a second hold, so the single UnsetVisible
  // in Update balances both. A shorter duration can also bring the end forward.
  if (_visibleTimer == 0) SetVisible();
  _visibleTimer = Now() + duration;
}

void InstantMoneyWidgetController::Update(const eng::FrameTime& time) {
  if (_visibleTimer != 0 && time.time >= _visibleTimer) {
    // Resetting to zero lets the next timed call take a new hold. Only the timer's own hold is
    // released here, so the widget stays up while others still hold it.
    _visibleTimer = 0;
    UnsetVisible();
  }
}

void InstantMoneyWidgetController::Enter() {
  if (!_uiGroup) return;
  eng::Object& object = GetObject();
  if (object.ActiveSelf()) {  // on its way out: back in from where it is, without the pop
    // The running fade-out ends by deactivating the object, so it has to be stopped before the
    // fade-in starts.
    eng::Tweens::Kill(*_uiGroup);
    eng::Tweens::Fade(*_uiGroup, 1, 0.167f).SetEase(eng::EaseType::InOutSine);
    return;
  }
  eng::Tweens::Fade(*_uiGroup, 1, 0.167f).SetEase(eng::EaseType::InOutSine);
  // The small scale is set before the object is activated, so it never appears at full size first.
  // OutBack then carries it a little past 1 before it settles, which makes the pop.
  object.GetTransform().SetLocalScale(glm::vec3(0.7f));
  eng::Tweens::Scale(object.GetTransform(), 1.0f, 0.25f).SetEase(eng::EaseType::OutBack);
  object.SetActive(true);
}

void InstantMoneyWidgetController::Exit() {
  if (!_uiGroup) return;
  eng::Tweens::Kill(*_uiGroup);
  // The object stays active until the fade ends, and that is how Enter recognises a fade-out to
  // turn round. The callback keeps a checked reference because the object may be destroyed within
  // the 0.167 s.
  eng::Tweens::Fade(*_uiGroup, 0, 0.167f)
      .SetEase(eng::EaseType::InOutSine)
      .OnComplete([object = eng::Ref<eng::Object>(&GetObject())] {
        if (object) object->SetActive(false);
      });
}

void InstantMoneyWidgetRegistrar::Awake() {
  if (!_widgets) return;
  if (_goldWidget) _widgets->Gold.RegisterInstant(*_goldWidget);
  if (_gemWidget) _widgets->Gem.RegisterInstant(*_gemWidget);
  if (_pencilWidget) _widgets->Pencil.RegisterInstant(*_pencilWidget);
}

void InstantMoneyWidgetRegistrar::OnDestroy() {
  if (!_widgets) return;
  // Clears all three slots so that no container keeps a raw pointer to a controller after the
  // overlay has gone.
  for (auto* container : {&_widgets->Gold, &_widgets->Gem, &_widgets->Pencil}) container->UnregisterInstant();
}

// Runs f on the controller of each currency that is ticked, passing over those with no instant
// controller registered. OnEnable and OnDisable both choose through it, by the same three
// switches.
template <typename F>
void InstantMoneyWidgetShower::Each(F f) {
  if (!_widgets) return;
  std::pair<bool, MoneyWidgetContainer*> named[] = {
      {_gold, &_widgets->Gold}, {_gem, &_widgets->Gem}, {_pencil, &_widgets->Pencil}};
  for (auto [on, container] : named)
    if (on && container->InstantController()) f(*container->InstantController());
}

void InstantMoneyWidgetShower::OnEnable() {
  Each([](InstantMoneyWidgetController& c) { c.SetVisible(); });
}

void InstantMoneyWidgetShower::OnDisable() {
  Each([](InstantMoneyWidgetController& c) { c.UnsetVisible(); });
}

}  // namespace zintra
