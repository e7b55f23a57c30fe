/*
 * Moves each shown number by a jump, a signed change or a tween, and signals listeners with the
 * new value and the difference. A new change or tween first settles a running one at its target,
 * so no amount is lost.
 */
#include "modules/game_services/display_values.h"

#include <cmath>
#include <stdexcept>

#include "engine/tween/tweens.h"

namespace zintra {

DisplayValue::~DisplayValue() {
  *_alive = false;
  // The setter captures a raw this, so the alive flag is cleared before the tween is killed.
  if (_tween.IsActive()) _tween.Kill();
}

void DisplayValue::Step(int value) {
  if (value == _value) return;
  const int change = value - _value;
  _value = value;
  OnChanged.Emit(_value, change);
}

// Listeners hear nothing of this jump. With a tween from 10 to 20 at 14, Change(5) goes to 20
// silently, then emits (25, 5).
void DisplayValue::FinishSilently() {
  if (!_tween.IsActive()) return;
  _tween.Kill();
  _value = _target;
}

void DisplayValue::Set(int value) {
  if (_tween.IsActive()) _tween.Kill();  // stays where the count had got to
  Step(value);
}

void DisplayValue::Change(int amount) {
  FinishSilently();
  _value += amount;
  OnChanged.Emit(_value, amount);
}

void DisplayValue::Tween(int target, float duration) {
  FinishSilently();
  _target = target;
  const float from = float(_value);
  std::weak_ptr<bool> alive = _alive;
  _tween = eng::Tweens::Value(from, float(target), duration, [this, alive](float v) {
    if (auto a = alive.lock(); a && *a) Step(int(std::lround(v)));
  });
  _tween.SetEase(eng::EaseType::OutQuad);
}

// The numbers are declared before _wallet and _pencils, so they are read before the parameters are
// moved from.
DisplayValues::DisplayValues(std::shared_ptr<const Wallet> wallet, std::shared_ptr<const PencilState> pencils)
    : Gold(wallet->GetGold().GetValue()),
      Gem(wallet->GetGem().GetValue()),
      Pencil(pencils->Count().GetValue()),
      _wallet(std::move(wallet)),
      _pencils(std::move(pencils)) {}

DisplayValue& DisplayValues::operator[](CurrencyType currency) {
  return ForCurrency(currency, Gold, Gem, Pencil);
}

void DisplayValues::SyncGold(bool animate) {
  if (animate)
    Gold.Tween(_wallet->GetGold().GetValue(), 0.5f);
  else
    Gold.Set(_wallet->GetGold().GetValue());
}

}  // namespace zintra
