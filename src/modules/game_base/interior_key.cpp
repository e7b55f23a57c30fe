/*
 * Formats interior and treasure keys as text and counts the pieces of a treasure photo.
 */
#include "modules/game_base/interior_key.h"

#include <fmt/format.h>

#include "modules/game_base/game_error.h"

namespace zintra {

std::string InteriorKey::ToString() const {
  return fmt::format("{}:{:02}", CatTypeUtils::ToStringFast(Cat()), unsigned(Index()));
}

std::string InteriorIndexMask::ToString() const {
  // Zero-padded with index 0 as the last digit, so raw value 5 ends in 101.
  return fmt::format("{:032b}", _bits);
}

int TreasureIndexUtils::TotalPieceCount(TreasureIndex i) {
  // The size formula accepts any number; an index of 3 would yield 36 pieces without this check.
  if (unsigned(i) > 2) ThrowOutOfRange("value", unsigned(i));
  int side = GetPhotoGridSize(i);
  return side * side;
}

std::string TreasureKey::ToString() const {
  return fmt::format("{}:{}", CatTypeUtils::ToStringFast(_cat), unsigned(_index));
}

}  // namespace zintra
