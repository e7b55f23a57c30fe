// A small set of indices as the bits of one word: masks of cats, skins owned, gift keys, free slots.
// Every index wraps at the width (index 33 of a 32-bit set is index 1).
#pragma once
#include <bit>
#include <cstdint>
#include <string>

#include "engine/device/random.h"

namespace zintra {

template <typename Word>
class BitField {
 public:
  static constexpr int kBits = sizeof(Word) * 8;
  constexpr BitField() = default;
  constexpr explicit BitField(Word value) : _data(value) {}
  static constexpr BitField Single(int index) { return BitField(Word(1) << Wrap(index)); }
  // {0 .. count-1}; a count of 0 or of the full width is empty, as stored masks expect.
  static constexpr BitField Ones(int count) { return BitField(Word(~(~Word(0) << Wrap(count)))); }

  constexpr bool operator[](int index) const { return (_data >> Wrap(index)) & 1; }
  constexpr void Set(int index) { _data |= Word(1) << Wrap(index); }
  constexpr void Unset(int index) { _data &= ~(Word(1) << Wrap(index)); }
  constexpr void Assign(int index, bool on) { on ? Set(index) : Unset(index); }
  constexpr void Set(BitField other) { _data |= other._data; }
  constexpr void Unset(BitField other) { _data &= ~other._data; }
  constexpr Word GetValue() const { return _data; }
  constexpr bool Any() const { return _data != 0; }
  constexpr bool None() const { return _data == 0; }
  constexpr bool Contains(BitField other) const { return (_data & other._data) == other._data; }
  constexpr bool Includes(BitField other) const { return Contains(other); }
  constexpr bool Overlaps(BitField other) const { return (_data & other._data) != 0; }
  // Keeps the members below `start`; a start of 0 or of the full width keeps every member.
  constexpr BitField TrimFrom(int start) const { return BitField(_data & (~Word(0) >> Wrap(-start))); }
  constexpr int CountBits() const { return std::popcount(_data); }
  constexpr int MSBIndex() const { return _data ? kBits - 1 - std::countl_zero(_data) : -1; }
  constexpr int LSBIndex() const { return _data ? std::countr_zero(_data) : -1; }
  // The ith member counting from 0; past the last member, the last one; -1 for none.
  constexpr int IndexOfITh(int ith) const {
    if (ith < 0) return -1;
    int last = -1;
    Word rest = _data;
    for (int i = 0; i <= ith && rest; ++i) {
      last = std::countr_zero(rest);
      rest &= rest - 1;
    }
    return last;
  }
  // A member drawn uniformly, or -1 for the empty set; always exactly one draw, so that a replayed
  // run draws the same numbers after it.
  int Random(eng::Random& random) const {
    int count = CountBits();
    if (count == 0) random.Next();
    return count ? IndexOfITh(random.Range(0, count)) : -1;
  }

  // The width in binary, most significant bit first.
  std::string ToString() const {
    std::string s(kBits, '0');
    for (int i = 0; i < kBits; ++i)
      if ((*this)[i]) s[kBits - 1 - i] = '1';
    return s;
  }
  std::string ToStringIndexJoined() const;

  class Iterator {
   public:
    constexpr explicit Iterator(Word rest) : _rest(rest) {}
    constexpr int operator*() const { return std::countr_zero(_rest); }
    constexpr Iterator& operator++() {
      _rest &= _rest - 1;
      return *this;
    }
    constexpr bool operator!=(const Iterator& o) const { return _rest != o._rest; }

   private:
    Word _rest;
  };
  constexpr Iterator begin() const { return Iterator(_data); }
  constexpr Iterator end() const { return Iterator(0); }

  constexpr BitField operator~() const { return BitField(Word(~_data)); }
  constexpr BitField operator|(BitField o) const { return BitField(_data | o._data); }
  constexpr BitField operator|(Word mask) const { return BitField(_data | mask); }
  constexpr BitField operator&(BitField o) const { return BitField(_data & o._data); }
  constexpr BitField operator-(BitField o) const { return BitField(_data & ~o._data); }
  constexpr bool operator==(const BitField&) const = default;
  constexpr std::uint32_t Hash() const {
    if constexpr (kBits == 64)
      return std::uint32_t(_data) ^ std::uint32_t(_data >> 32);
    else
      return _data;
  }

 private:
  static constexpr int Wrap(int index) { return index & (kBits - 1); }
  Word _data = 0;
};

template <typename Word>
std::string BitField<Word>::ToStringIndexJoined() const {
  std::string s;
  for (int i : *this) {
    if (!s.empty()) s += ',';
    s += std::to_string(i);
  }
  return s;
}

using BitField32 = BitField<std::uint32_t>;
using BitField64 = BitField<std::uint64_t>;

}  // namespace zintra
