#include "lib/core/date_formatter.h"

#include <fmt/format.h>
#include <cctype>
#include <stdexcept>

#include "engine/core/log.h"

namespace zintra {
namespace {

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (auto at = s.find(from); at != s.npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

}  // namespace

DateFormatter::DateFormatter(std::string_view deviceShortDatePattern) : _pattern(deviceShortDatePattern) {
  ReplaceAll(_pattern, "yyyy", "yy");
  ReplaceAll(_pattern, "yyy", "yy");
}

std::string DateFormatter::Format(std::string_view pattern, const GameDate& date) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    if (c == 'y') {
      out += run <= 2 ? fmt::format("{:02}", date.Year() % 100) : fmt::format("{:0{}}", date.Year(), run);
    } else if (c == 'M') {
      out += run == 1 ? fmt::format("{}", date.Month) : fmt::format("{:02}", date.Month);
    } else if (c == 'd') {
      out += run == 1 ? fmt::format("{}", date.Day) : fmt::format("{:02}", date.Day);
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      throw std::invalid_argument(fmt::format("unknown date pattern letter '{}' in \"{}\"", c, pattern));
    } else {
      out.append(run, c);
    }
    i += run;
  }
  return out;
}

std::string DateFormatter::FormatShortDate(const GameDate& date, GameLanguage language) const {
  bool eastAsian = language == GameLanguage::ChineseSimplified || language == GameLanguage::Japanese ||
                   language == GameLanguage::Korean || language == GameLanguage::ChineseTraditional;
  try {
    return Format(eastAsian ? "yy/MM/dd" : _pattern, date);
  } catch (const std::exception& e) {
    eng::Log(eng::LogLevel::Exception, e.what());
    return date.ToString();
  }
}

}  // namespace zintra
