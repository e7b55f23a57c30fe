/*
 * Keeps one table row per language and answers name, tag and whitespace queries by using the enum
 * value as the row index. Lookups that need a real language go through one checked accessor that
 * throws, while the whitespace query falls back to a blank. Going the other way, FromTag accepts
 * exact texts only, and ResolveGameLanguage normalizes a device tag first and ends in some
 * language whatever it is given.
 */
#include "lib/core/game_language.h"

#include <stdexcept>
#include <string>

namespace zintra {

namespace {
struct Row {
  std::string_view member, name, tag;
  char32_t whitespace;
};
// Row order must follow the enum's values, since rows are picked by index: Italian is 11 and so
// stands twelfth. A language added to the enum needs its row at the same position and a higher
// kLanguageCount.
constexpr Row kRows[] = {
    {"English", "English", "en", U' '},
    {"French", "Français", "fr", U' '},
    {"German", "Deutsch", "de", U' '},
    {"Spanish", "Español", "es", U' '},
    {"ChineseSimplified", "简体中文", "zh-Hans", U'\u200B'},
    {"Japanese", "日本語", "ja", U'\u200B'},
    {"Korean", "한국어", "ko", U' '},
    {"Portuguese", "Português", "pt", U' '},
    {"Turkish", "Türkçe", "tr", U' '},
    {"Russian", "Русский", "ru", U' '},
    {"Indonesian", "Bahasa Indonesia", "id", U' '},
    {"Italian", "Italiano", "it", U' '},
    {"ChineseTraditional", "繁體中文", "zh-Hant", U'\u200B'},
};

const Row& RowOf(GameLanguage l) {
  if (!GameLanguageUtils::IsValid(l))
    throw std::out_of_range("language: " + std::to_string(static_cast<int>(l)) + " is no game language");
  return kRows[static_cast<int>(l)];
}
}  // namespace

const std::array<GameLanguage, GameLanguageUtils::kLanguageCount> GameLanguageUtils::All = [] {
  std::array<GameLanguage, kLanguageCount> all{};
  for (int i = 0; i < kLanguageCount; ++i) all[static_cast<std::size_t>(i)] = static_cast<GameLanguage>(i);
  return all;
}();

const std::array<GameLanguage, GameLanguageUtils::kLanguageCount> GameLanguageUtils::Ordered = {
    GameLanguage::English,
    GameLanguage::French,
    GameLanguage::German,
    GameLanguage::Spanish,
    GameLanguage::Italian,
    GameLanguage::ChineseSimplified,
    GameLanguage::ChineseTraditional,
    GameLanguage::Japanese,
    GameLanguage::Korean,
    GameLanguage::Portuguese,
    GameLanguage::Russian,
    GameLanguage::Turkish,
    GameLanguage::Indonesian};

std::string_view GameLanguageUtils::ToStringFast(GameLanguage l) {
  return RowOf(l).member;
}
std::string_view GameLanguageUtils::GetName(GameLanguage l) {
  return RowOf(l).name;
}
char32_t GameLanguageUtils::DefaultWhitespace(GameLanguage l) {
  return IsValid(l) ? kRows[static_cast<int>(l)].whitespace : U' ';
}
std::string_view GameLanguageUtils::ToTag(GameLanguage l) {
  return RowOf(l).tag;
}

// The comparison is case-sensitive: "zh-Hans" and "ChineseSimplified" match, "zh-hans" does not.
std::optional<GameLanguage> GameLanguageUtils::FromTag(std::string_view tag) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (kRows[i].tag == tag || kRows[i].member == tag) return static_cast<GameLanguage>(i);
  return std::nullopt;
}

GameLanguage ResolveGameLanguage(std::string_view tag) {
  std::string lower;
  // Lowercases ASCII letters and turns underscores into hyphens, so "pt_BR" becomes "pt-br" and
  // its primary part "pt". A tag without a hyphen is its own primary part.
  for (char c : tag)
    lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : (c == '_' ? '-' : c);
  auto primary = std::string_view(lower).substr(0, std::string_view(lower).find('-'));
  // Chinese has to be settled before the loop below: its rows are tagged "zh-Hans" and "zh-Hant",
  // which a bare "zh" would never equal.
  if (primary == "zh") {
    bool traditional = lower.find("hant") != std::string::npos || lower.ends_with("-tw") ||
                       lower.ends_with("-hk") || lower.ends_with("-mo");
    return traditional ? GameLanguage::ChineseTraditional : GameLanguage::ChineseSimplified;
  }
  for (int i = 0; i < GameLanguageUtils::kLanguageCount; ++i)
    if (kRows[i].tag == primary) return static_cast<GameLanguage>(i);
  return GameLanguage::English;
}

}  // namespace zintra
