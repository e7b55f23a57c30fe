// The 13 languages the game speaks, in one byte, with their names, display order and typographic
// defaults, and the mapping from a device's language tag.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zintra {

enum class GameLanguage : std::uint8_t {
  English = 0,
  French = 1,
  German = 2,
  Spanish = 3,
  ChineseSimplified = 4,
  Japanese = 5,
  Korean = 6,
  Portuguese = 7,
  Turkish = 8,
  Russian = 9,
  Indonesian = 10,
  Italian = 11,
  ChineseTraditional = 12,
  Invalid = 255,
};

struct GameLanguageUtils {
  static constexpr int kLanguageCount = 13;
  // Value order 0 to 12, and the order a language list shows them in.
  static const std::array<GameLanguage, kLanguageCount> All;
  static const std::array<GameLanguage, kLanguageCount> Ordered;

  static constexpr bool IsValid(GameLanguage l) { return static_cast<std::uint8_t>(l) < kLanguageCount; }
  static constexpr int ToIndex(GameLanguage l) { return static_cast<int>(l); }
  // The member's name ("ChineseSimplified"); std::out_of_range naming "language" for others.
  static std::string_view ToStringFast(GameLanguage l);
  // The language's own name ("简体中文"); throws as ToStringFast for others.
  static std::string_view GetName(GameLanguage l);
  // A zero-width space for the languages written without blanks between words, else a blank.
  static char32_t DefaultWhitespace(GameLanguage l);
  // The usual BCP 47 tag: "en", "fr", "de", "es", "zh-Hans", "ja", "ko", "pt", "tr", "ru", "id", "it",
  // "zh-Hant".
  static std::string_view ToTag(GameLanguage l);
  // Exactly one of the tags above (or a member name); none otherwise.
  static std::optional<GameLanguage> FromTag(std::string_view tag);
};

// A device's language tag to the game's language: Chinese without a script is simplified; regions are
// ignored ("pt-BR" is Portuguese); anything unsupported is English.
GameLanguage ResolveGameLanguage(std::string_view deviceTag);

}  // namespace zintra
