// Gold, gems and hint items. Amounts are kept in 16 bits: additions clamp at 65535 and
// subtractions at 0, each logged, so a transaction never wraps a balance.
#pragma once
#include <cstdint>

#include "modules/game_base/currency.h"

namespace zintra {

class Wallet {
 public:
  Wallet() = default;
  Wallet(std::uint16_t gold, std::uint16_t gem, std::uint16_t hint)
      : _gold(gold), _gem(gem), _hintItem(hint) {}
  static Wallet CreateNewbie();

  Gold GetGold() const { return Gold(std::int32_t{_gold}); }
  Gem GetGem() const { return Gem(std::int32_t{_gem}); }
  int HintItem() const { return _hintItem; }
  std::uint16_t RawGold() const { return _gold; }
  std::uint16_t RawGem() const { return _gem; }
  std::uint16_t RawHint() const { return _hintItem; }
  int operator[](CurrencyType currency) const;  // gold or gems; throws for pencils

  bool Affordable(Gold price) const { return GetGold() >= price; }
  bool Affordable(Gem price) const { return GetGem() >= price; }
  bool Affordable(Money price) const { return (*this)[price.Currency] >= price.Amount; }
  template <typename P>
  bool NotAffordable(P price) const {
    return !Affordable(price);
  }

  void SetGold(Gold gold) { _gold = static_cast<std::uint16_t>(gold.GetValue()); }  // developer aid
  void PlusGold(Gold amount) { Plus(_gold, amount.GetValue(), "Gold"); }
  void PlusGem(Gem amount) { Plus(_gem, amount.GetValue(), "Gem"); }
  void PlusHintItem(int amount) { Plus(_hintItem, amount, "HintItem"); }
  void MinusGold(Gold amount) { Minus(_gold, amount.GetValue(), "Gold"); }
  void MinusGem(Gem amount) { Minus(_gem, amount.GetValue(), "Gem"); }
  void MinusHintItem(int amount) { Minus(_hintItem, amount, "HintItem"); }

 private:
  static void Plus(std::uint16_t& value, std::int32_t amount, const char* name);
  static void Minus(std::uint16_t& value, std::int32_t amount, const char* name);
  std::uint16_t _gold = 0, _gem = 0, _hintItem = 0;
};

}  // namespace zintra
