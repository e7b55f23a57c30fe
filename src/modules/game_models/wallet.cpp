/*
 * Looks up and changes balances. Plus and Minus work on one balance passed by reference, so gold,
 * gems and hints share the same limits; an amount of zero or less is logged and ignored, and the
 * name only labels the log line.
 */
#include "modules/game_models/wallet.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace zintra {

Wallet Wallet::CreateNewbie() {
  return {0, 0, 10};
}

int Wallet::operator[](CurrencyType currency) const {
  switch (currency) {
    case CurrencyType::Gold:
      return _gold;
    case CurrencyType::Gem:
      return _gem;
    default:
      throw std::out_of_range("currencyType");
  }
}

void Wallet::Plus(std::uint16_t& value, std::int32_t amount, const char* name) {
  if (amount <= 0) {
    eng::LogError("[Wallet] Given amount is not positive: {}", name);
    return;
  }
  // Summed in 64 bits, since 65535 plus the largest 32-bit amount would overflow an int.
  const std::int64_t sum = std::int64_t{value} + amount;
  if (sum > 65535) {
    eng::LogError("[Wallet] The result is bigger than ushort.MaxValue: {}", name);
    value = 65535;
    return;
  }
  value = static_cast<std::uint16_t>(sum);
}

void Wallet::Minus(std::uint16_t& value, std::int32_t amount, const char* name) {
  if (amount <= 0) {
    eng::LogError("[Wallet] Given amount is not positive: {}", name);
    return;
  }
  if (value < amount) {
    eng::LogError("[Wallet] Given value is bigger than current value: {}", name);
    value = 0;
    return;
  }
  value = static_cast<std::uint16_t>(value - amount);
}

}  // namespace zintra
