// The three currencies as distinct value types. Arithmetic is plain 32-bit two's complement: nothing
// clamps at zero or saturates, and callers check balances before they spend.
#pragma once
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace zintra {

enum class CurrencyType : std::uint8_t { Gold = 0, Gem = 1, Pencil = 2 };
struct CurrencyTypeUtils {
  static constexpr int Count = 3;
};

// The one of three things that belongs to the currency; std::out_of_range naming "currencyType" for
// any other value.
template <typename T>
T& ForCurrency(CurrencyType currency, T& gold, T& gem, T& pencil) {
  switch (currency) {
    case CurrencyType::Gold:
      return gold;
    case CurrencyType::Gem:
      return gem;
    case CurrencyType::Pencil:
      return pencil;
  }
  throw std::out_of_range("currencyType");
}

namespace detail {
constexpr std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}
}  // namespace detail

template <typename Self>
class Amount {
 public:
  constexpr Amount() = default;
  constexpr explicit Amount(std::int32_t value) : _value(value) {}
  constexpr std::int32_t GetValue() const { return _value; }
  constexpr explicit operator std::int32_t() const { return _value; }
  constexpr auto operator<=>(const Amount&) const = default;
  friend constexpr Self operator+(Self a, Self b) {
    return Self(detail::Wrap(std::int64_t{a._value} + b._value));
  }
  friend constexpr Self operator-(Self a, Self b) {
    return Self(detail::Wrap(std::int64_t{a._value} - b._value));
  }
  std::string ToString() const;  // plain decimal, '-' for negative amounts

 protected:
  std::int32_t _value = 0;
};

class Gold : public Amount<Gold> {
 public:
  using Amount::Amount;
  constexpr explicit Gold(std::uint16_t value) : Amount(std::int32_t{value}) {}
  static const Gold Zero, One;
  constexpr void Assign(std::int32_t value) { _value = value; }
  friend constexpr Gold operator*(Gold a, std::int32_t k) {
    return Gold(detail::Wrap(std::int64_t{a._value} * k));
  }
};

class Gem : public Amount<Gem> {
 public:
  using Amount::Amount;
  static const Gem Zero, One;
  friend constexpr Gem operator*(Gem a, std::int32_t k) {
    return Gem(detail::Wrap(std::int64_t{a._value} * k));
  }
};

class Pencil : public Amount<Pencil> {
 public:
  using Amount::Amount;
  static const Pencil Zero, One, Two;
  constexpr void Assign(std::int32_t value) { _value = value; }
  constexpr Pencil operator-() const { return Pencil(detail::Wrap(-std::int64_t{_value})); }
  constexpr Pencil& operator++() {
    _value = detail::Wrap(std::int64_t{_value} + 1);
    return *this;
  }
  constexpr Pencil& operator--() {
    _value = detail::Wrap(std::int64_t{_value} - 1);
    return *this;
  }
};

inline constexpr Gold Gold::Zero{0}, Gold::One{1};
inline constexpr Gem Gem::Zero{0}, Gem::One{1};
inline constexpr Pencil Pencil::Zero{0}, Pencil::One{1}, Pencil::Two{2};

// An amount with its currency, for prices and rewards that may be paid in more than one.
struct Money {
  CurrencyType Currency = CurrencyType::Gold;
  std::int32_t Amount = 0;

  constexpr Money() = default;
  constexpr Money(CurrencyType currency, std::int32_t amount) : Currency(currency), Amount(amount) {}
  constexpr Money(Gold gold) : Currency(CurrencyType::Gold), Amount(gold.GetValue()) {}
  constexpr Money(Pencil pencil) : Currency(CurrencyType::Pencil), Amount(pencil.GetValue()) {}
  explicit operator Gold() const;  // throws unless the currency is gold
  std::string ToString() const;
};

}  // namespace zintra
