// What fills a cat's box: interiors bought with gold, three treasures a cat, and the key that names
// either for the shared thumbnail. Saved and table forms are decimal: cat x 100 + index.
#pragma once
#include <bit>
#include <cstdint>
#include <string>

#include "modules/game_base/cat_type.h"

namespace zintra {

using InteriorIndex = std::uint8_t;
enum class InteriorOwnState : std::int32_t { Locked = 0, Unlocked = 1, Owned = 2 };

// One decimal number holds both parts, so the index must stay within 0 to 99. An index of 100
// would carry into the cat: cat 7 with index 100 is stored as 800 and reads back as cat 8, index
// 0.
class InteriorKey {
 public:
  constexpr InteriorKey() = default;
  // Takes an already packed value as it is; 704 means cat 7, index 4.
  constexpr explicit InteriorKey(std::uint16_t value) : _value(value) {}
  constexpr InteriorKey(CatType cat, InteriorIndex index)
      : _value(std::uint16_t(unsigned(cat) * 100 + index)) {}
  constexpr CatType Cat() const { return CatType(_value / 100); }
  constexpr InteriorIndex Index() const { return InteriorIndex(_value % 100); }
  constexpr std::uint16_t GetValue() const { return _value; }
  constexpr explicit operator std::uint16_t() const { return _value; }
  constexpr bool operator==(const InteriorKey&) const = default;
  std::string ToString() const;  // "Rock:03"

 private:
  std::uint16_t _value = 0;
};

// Interior indices of one box, 0 to 31; the mission table's requirement sets.
class InteriorIndexMask {
 public:
  constexpr InteriorIndexMask() = default;
  constexpr explicit InteriorIndexMask(std::uint32_t raw) : _bits(raw) {}
  constexpr std::uint32_t Flat() const { return _bits; }
  // i must be below 32, here and in the other operations that shift by an index, since shifting a
  // 32-bit value by its width or more is undefined.
  constexpr bool operator[](InteriorIndex i) const { return (_bits >> i) & 1u; }
  constexpr int Count() const { return std::popcount(_bits); }
  constexpr bool Any() const { return _bits != 0; }
  constexpr bool None() const { return _bits == 0; }
  constexpr void Set(InteriorIndex i) { _bits |= 1u << i; }
  constexpr void Unset(InteriorIndex i) { _bits &= ~(1u << i); }
  constexpr void UnsetAll() { _bits = 0; }
  // Holds when no bit of o is absent here: 5 includes 4, because 5 & 4 is 4. An empty o is
  // included in every mask.
  constexpr bool Includes(InteriorIndexMask o) const { return (_bits & o._bits) == o._bits; }
  // Gives the lowest set index, so 40 (binary 101000) yields 3. The 255 for an empty mask must be
  // tested before it is used as an index.
  constexpr InteriorIndex First() const { return _bits ? InteriorIndex(std::countr_zero(_bits)) : 255; }
  constexpr InteriorIndexMask operator&(InteriorIndexMask o) const {
    return InteriorIndexMask(_bits & o._bits);
  }
  constexpr InteriorIndexMask operator|(InteriorIndexMask o) const {
    return InteriorIndexMask(_bits | o._bits);
  }
  // Set difference, not arithmetic: 7 minus 2 leaves 5, and bits present only in o have no effect.
  constexpr InteriorIndexMask operator-(InteriorIndexMask o) const {
    return InteriorIndexMask(_bits & ~o._bits);
  }
  // Returns a copy with the index added; Set changes the mask in place.
  constexpr InteriorIndexMask operator|(InteriorIndex i) const {
    return InteriorIndexMask(_bits | (1u << i));
  }
  constexpr bool operator==(const InteriorIndexMask&) const = default;
  std::string ToString() const;  // 32 binary digits

 private:
  std::uint32_t _bits = 0;
};

enum class TreasureIndex : std::uint8_t { First = 0, Second = 1, Third = 2 };

struct TreasureIndexUtils {
  // The values 0, 1 and 2 give sides of 3, 4 and 5, so renumbering TreasureIndex would change the
  // photo grids.
  static constexpr int GetPhotoGridSize(TreasureIndex i) { return int(i) + 3; }
  static int TotalPieceCount(TreasureIndex i);  // 9, 16, 25
};

class TreasureKey {
 public:
  constexpr TreasureKey() = default;
  constexpr TreasureKey(CatType cat, TreasureIndex index) : _cat(cat), _index(index) {}
  constexpr CatType Cat() const { return _cat; }
  constexpr TreasureIndex Index() const { return _index; }
  // The same decimal packing as InteriorKey: cat 7 with Third is 702. Both kinds share one number
  // range, so the flat value alone does not tell a treasure from an interior.
  constexpr std::uint16_t Flat() const { return std::uint16_t(unsigned(_cat) * 100 + unsigned(_index)); }
  // Splits without checking, so 705 yields a treasure index of 5, which TotalPieceCount would then
  // reject.
  static constexpr TreasureKey Unflat(std::uint16_t v) { return {CatType(v / 100), TreasureIndex(v % 100)}; }
  constexpr bool operator==(const TreasureKey&) const = default;
  std::string ToString() const;  // "Rock:2"

 private:
  CatType _cat = CatType::Normal;
  TreasureIndex _index = TreasureIndex::First;
};

// Any thing shown in a box: kind 0 an interior, kind 1 a treasure. Flat: cat x 10000 + kind x 100 + index.
struct BoxStuffKey {
  CatType Cat = CatType::Normal;
  // Kind and Index each have two decimal digits in the flat form, so both must stay below 100 to
  // survive a round trip.
  std::uint8_t Kind = 0;
  std::uint8_t Index = 0;

  // Cat 7, kind 1, index 2 gives 70102, which is already too large for the 16 bits the other keys
  // use.
  constexpr std::int32_t Flat() const { return int(Cat) * 10000 + Kind * 100 + Index; }
  // Reverses Flat for nonnegative values: 70102 / 10000 is 7, 701 % 100 is 1 and 70102 % 100 is 2.
  static constexpr BoxStuffKey Unflat(std::int32_t f) {
    return {CatType(std::uint8_t(f / 10000)), std::uint8_t((f / 100) % 100), std::uint8_t(f % 100)};
  }
  constexpr bool operator==(const BoxStuffKey&) const = default;
};

using GiftKey = std::uint8_t;

}  // namespace zintra
