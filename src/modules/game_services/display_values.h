// The numbers the money and pencil widgets show. They lag the saved amounts while reward effects
// fly in, and count towards a target step by step with an out-quad ease.
#pragma once
#include <memory>

#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "modules/game_base/currency.h"
#include "modules/game_models/pencil_state.h"
#include "modules/game_models/wallet.h"

namespace zintra {

class DisplayValue {
 public:
  explicit DisplayValue(int value) : _value(value) {}
  ~DisplayValue();
  int Value() const { return _value; }
  // Raised with (new value, change) on every move but the silent jumps of Change.
  eng::Signal<int, int> OnChanged;
  void Set(int value);
  void Change(int amount);
  void Tween(int target, float duration);
  void Change(int amount, float duration) { Tween(_value + amount, duration); }

 private:
  void Step(int value);
  void FinishSilently();
  int _value;
  int _target = 0;
  eng::Tween _tween;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class DisplayValues {
 public:
  DisplayValues(std::shared_ptr<const Wallet> wallet, std::shared_ptr<const PencilState> pencils);
  DisplayValue Gold, Gem, Pencil;
  DisplayValue& operator[](CurrencyType currency);
  void IncreaseGold() { Gold.Change(1); }
  void SyncGold(bool animate);
  void SyncGem() { Gem.Set(_wallet->GetGem().GetValue()); }
  void IncreasePencil(zintra::Pencil amount) { Pencil.Change(amount.GetValue()); }
  void DecreasePencil(zintra::Pencil amount) { Pencil.Change(-amount.GetValue()); }
  void SyncPencil() { Pencil.Set(_pencils->Count().GetValue()); }

 private:
  std::shared_ptr<const Wallet> _wallet;
  std::shared_ptr<const PencilState> _pencils;
};

}  // namespace zintra
