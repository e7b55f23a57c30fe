/*
 * Prints amounts as decimal text and converts tagged money back to gold, refusing other
 * currencies.
 */
#include "modules/game_base/currency.h"

#include <stdexcept>

#include "lib/core/number_text.h"

namespace zintra {
namespace {

std::string Text(std::int32_t v) {
  return SmallNumberUtils::ToStringSmallNumber(v);
}

}  // namespace

template <typename Self>
std::string Amount<Self>::ToString() const {
  return Text(_value);
}
// ToString is defined only in this source file, so each currency needs an instantiation here for
// other files to link against.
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
