/*
 * Serves the texts of 0 to 99 from two tables, one plain and one zero-padded, and builds others
 * digit by digit or with std::to_string.
 */
#include "lib/core/number_text.h"

#include <array>
#include <stdexcept>

namespace zintra {
namespace {

template <bool kPadded>
const std::array<std::string, 100>& Cache() {
  // Each instantiation has its own table, filled on first use; static initialization makes that
  // thread-safe.
  static const auto texts = [] {
    std::array<std::string, 100> t;
    for (int i = 0; i < 100; ++i) t[i] = (kPadded && i < 10 ? "0" : "") + std::to_string(i);
    return t;
  }();
  return texts;
}

}  // namespace

std::string SmallNumberUtils::ToStringSmallNumber(std::int32_t v) {
  return v >= 0 && v < 100 ? Cache<false>()[std::size_t(v)] : std::to_string(v);
}

const std::string& SmallNumberUtils::ToTwoDigits(std::int32_t v) {
  if (v < 0 || v > 99) throw std::out_of_range("two digits: " + std::to_string(v));
  return Cache<true>()[std::size_t(v)];
}

std::string SmallNumberUtils::ToThreeDigits(std::int32_t v) {
  // 123 gives 1, then 12 % 10 = 2, then 3. Only 0 to 999 yields three digits.
  return {char('0' + v / 100), char('0' + v / 10 % 10), char('0' + v % 10)};
}

}  // namespace zintra
