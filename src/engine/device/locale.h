// The device's language and date habits, read once from the environment (the driver fixes them).
#pragma once
#include <string>
#include <string_view>

namespace eng {

struct DeviceLocale {
  // A language tag: "en", "ja", "zh-Hans", "zh-Hant", ...
  std::string language = "en";
  // The short date pattern in the day/month/year letters the date formatter reads: "MM/dd/yy".
  std::string shortDatePattern = "MM/dd/yy";
};

// From LANGUAGE, LC_ALL, LC_MESSAGES and LANG for the language, and LC_TIME's date format.
DeviceLocale SystemLocale();
// "zh_TW.UTF-8" -> "zh-Hant", "pt_BR" -> "pt", "C" -> "en".
std::string LanguageTagFromLocaleName(std::string_view name);
// "%m/%d/%Y" -> "MM/dd/yyyy"; conversions it does not know are copied as they are.
std::string DatePatternFromStrftime(std::string_view format);

}  // namespace eng
