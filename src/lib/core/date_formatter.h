// Short dates for display: the device's short date pattern (years in two digits), or "yy/MM/dd"
// for the languages of East Asia. A pattern it cannot write falls back to "yy/MM/dd".
#pragma once
#include <string>
#include <string_view>

#include "lib/core/game_language.h"
#include "lib/core/time_values.h"

namespace zintra {

class DateFormatter {
 public:
  explicit DateFormatter(std::string_view deviceShortDatePattern);
  const std::string& SystemShortDateFormat() const { return _pattern; }
  std::string FormatShortDate(const GameDate& date, GameLanguage language) const;
  // Writes the pattern's y, M and d runs; other letters are refused (std::invalid_argument).
  static std::string Format(std::string_view pattern, const GameDate& date);

 private:
  std::string _pattern;
};

}  // namespace zintra
