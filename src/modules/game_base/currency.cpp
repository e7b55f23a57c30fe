#include "modules/game_base/currency.h"

#include <array>
#include <stdexcept>

namespace zintra {
namespace {

// Most amounts shown are small: their texts are made once.
const std::string& SmallNumber(std::int32_t v) {
  static const auto cache = [] {
    std::array<std::string, 100> texts;
    for (int i = 0; i < 100; ++i) texts[i] = std::to_string(i);
    return texts;
  }();
  return cache[v];
}

std::string Text(std::int32_t v) {
  return v >= 0 && v < 100 ? SmallNumber(v) : std::to_string(v);
}

}  // namespace

template <typename Self>
std::string Amount<Self>::ToString() const {
  return Text(_value);
}
template class Amount<Gold>;
template class Amount<Gem>;
template class Amount<Pencil>;

Money::operator Gold() const {
  if (Currency != CurrencyType::Gold) throw std::logic_error("CurrencyType is not Gold");
  return Gold(Amount);
}

std::string Money::ToString() const {
  return Text(Amount);
}

}  // namespace zintra
