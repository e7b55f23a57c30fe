/*
 * Works out the player's language and short date pattern from the environment and the C library.
 * SystemLocale takes the language from the first variable that is set and the pattern from the
 * time locale, so the two may come from different settings. The other two functions are pure text
 * conversions that it feeds.
 */
#include "engine/device/locale.h"

#include <langinfo.h>
#include <locale.h>
#include <cstdlib>

namespace eng {

std::string LanguageTagFromLocaleName(std::string_view name) {
  // Drops the encoding, the modifier and any further entries of a list: "pt_BR.UTF-8" leaves
  // "pt_BR", and "de:fr" leaves "de".
  name = name.substr(0, name.find_first_of(".@:"));
  if (name.empty() || name == "C" || name == "POSIX") return "en";
  auto split = name.find_first_of("_-");
  std::string language(name.substr(0, split));
  for (auto& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The region matters only for Chinese, where it picks the script; "pt_BR" ends here as "pt".
  if (language != "zh") return language;
  auto region = split == std::string_view::npos ? std::string_view() : name.substr(split + 1);
  bool traditional = region == "TW" || region == "HK" || region == "MO" || region == "Hant";
  // "zh_TW" gives "zh-Hant", while "zh_CN" and a bare "zh" give "zh-Hans".
  return traditional ? "zh-Hant" : "zh-Hans";
}

std::string DatePatternFromStrftime(std::string_view format) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // Literal text passes through, and so does a lone '%' at the very end, which has no letter to
    // read.
    if (format[i] != '%' || i + 1 == format.size()) {
      out += format[i];
      continue;
    }
    char c = format[++i];
    if (c == 'E' || c == 'O') {  // alternative-numeral modifiers
      if (i + 1 == format.size()) break;
      // The modifier itself is dropped, so "%Ey" is treated as "%y".
      c = format[++i];
    }
    switch (c) {
      case 'd':
        out += "dd";
        break;
      case 'e':
        out += "d";
        break;
      case 'm':
        out += "MM";
        break;
      case 'y':
        out += "yy";
        break;
      case 'Y':
        out += "yyyy";
        break;
      case 'b':
      case 'h':
        out += "MMM";
        break;
      case 'B':
        out += "MMMM";
        break;
      case 'a':
        out += "ddd";
        break;
      case 'A':
        out += "dddd";
        break;
      case 'D':
        out += "MM/dd/yy";
        break;
      case 'F':
        out += "yyyy-MM-dd";
        break;
      case '%':
        out += '%';
        break;
      default:
        // An unhandled specifier stays as written: "%j" comes out as "%j".
        out += '%';
        out += c;
    }
  }
  return out;
}

DeviceLocale SystemLocale() {
  DeviceLocale locale;
  // The first variable that is set and not empty wins, so the order is the precedence; with none,
  // the language keeps its default.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      locale.language = LanguageTagFromLocaleName(value);
      break;
    }
  }
  // Read through a locale object of its own, so the process's C locale (number formatting) stays put.
  if (locale_t time = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0))) {
    // Converted to a string of its own before freelocale, since the C library's text may go with
    // the locale object. "%m/%d/%y" becomes "MM/dd/yy".
    locale.shortDatePattern = DatePatternFromStrftime(nl_langinfo_l(D_FMT, time));
    freelocale(time);
  }
  return locale;
}

}  // namespace eng
