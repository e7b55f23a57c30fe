/*
 * Prints interior indices and sets, and picks a random member of a set by clearing low bits.
 */
#include "modules/game_base/index_utils.h"

#include "engine/device/random.h"
#include "modules/game_base/game_error.h"

namespace zintra {

std::string InteriorIndexUtils::ToStringFast(InteriorIndex index) {
  return TwoDigits(index);
}

InteriorIndex InteriorBitField::Random() const {
  int count = Count();
  // An empty set would otherwise reach countr_zero(0), which is 64 rather than the 255 that marks
  // no index.
  if (count == 0) return 255;
  int k = eng::GlobalRandom().Range(0, count);
  std::uint64_t bits = _bits;
  // With indices 1, 2 and 4 set and k = 2, this clears 1 and 2 and leaves 4.
  for (int i = 0; i < k; ++i) bits &= bits - 1;  // drop the lowest set bit k times
  return InteriorIndex(std::countr_zero(bits));
}

std::string InteriorBitField::ToString() const {
  std::string text(64, '0');
  for (int i = 0; i < 64; ++i)
    if ((_bits >> i) & 1u) text[63 - i] = '1';
  return text;
}

}  // namespace zintra
