// Small bytes packed together: four in one word, and the five reserved bytes of a cat's bubble.
#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "lib/core/number_text.h"

namespace zintra {

class Byte4 {
 public:
  constexpr Byte4() = default;
  constexpr explicit Byte4(std::uint32_t packed) : _data(packed) {}
  constexpr std::uint32_t GetPacked() const { return _data; }
  // Positions wrap at four.
  constexpr std::uint8_t operator[](int index) const { return std::uint8_t(_data >> Shift(index)); }
  constexpr void Set(int index, std::uint8_t value) {
    _data = (_data & ~(0xFFu << Shift(index))) | (std::uint32_t(value) << Shift(index));
  }
  // The first position holding `value`, or -1.
  constexpr int FindIndex(std::uint8_t value) const {
    for (int i = 0; i < 4; ++i)
      if ((*this)[i] == value) return i;
    return -1;
  }
  // Replaces the first byte equal to `from`; false when there is none.
  constexpr bool ReplaceSingle(std::uint8_t from, std::uint8_t to) {
    int i = FindIndex(from);
    if (i < 0) return false;
    Set(i, to);
    return true;
  }
  std::string ToString() const {
    std::string s;
    for (int i = 0; i < 4; ++i) s += (i ? "," : "") + SmallNumberUtils::ToStringSmallNumber((*this)[i]);
    return s;
  }
  constexpr bool operator==(const Byte4&) const = default;

 private:
  static constexpr int Shift(int index) { return (index & 3) * 8; }
  std::uint32_t _data = 0;
};

class Byte5 {
 public:
  std::uint8_t Get(int index) const { return _b.at(Checked(index)); }
  void Set(int index, std::uint8_t value) { _b.at(Checked(index)) = value; }
  bool operator==(const Byte5&) const = default;

 private:
  static std::size_t Checked(int index) {
    if (index < 0 || index > 4) throw std::out_of_range("index: " + std::to_string(index));
    return std::size_t(index);
  }
  std::array<std::uint8_t, 5> _b{};
};

}  // namespace zintra
