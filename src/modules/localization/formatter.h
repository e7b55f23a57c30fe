// Texts are composite templates: {0} and {1} for a form's variables, each with an optional alignment
// and format ({0,5}, {0:plural~cat|cats}). Some formats are one language's grammar: plurals, English
// ordinals, Korean particles after a name, Turkish genitive suffixes by vowel harmony.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "lib/core/game_language.h"

namespace zintra::loc {

using FormatArg = std::variant<std::string, std::int32_t>;

std::string ArgText(const FormatArg& arg);

class FormatterBase {
 public:
  virtual ~FormatterBase() = default;
  // Composite formatting of a template; a malformed item is written as it stands.
  std::string Format(std::string_view text, std::span<const FormatArg> args) const;
  // One item's text: the language's grammar when it knows the format, else the plain text.
  std::string FormatItem(std::string_view format, const FormatArg& arg) const;

 protected:
  virtual bool DoFormat(std::string_view format, const FormatArg& arg, std::string& out) const = 0;
};

// English, Korean and Turkish have formatters of their own; the other languages share the default.
const FormatterBase& FormatterFor(GameLanguage language);

struct FormatterUtils {
  static bool TryProcessPlural(std::string_view format, const FormatArg& arg, std::string& out);
};

struct FormatterKorean {
  // The particle's form after the word: 은/는, 을/를, 이/가 ... by whether the word ends in a final
  // consonant.
  static std::string SelectJosa(std::string_view word, std::string_view particle);
  static bool CheckJongsung(char16_t c);
};

struct FormatterTurkish {
  static std::string SelectSuffix(std::string_view word, std::string_view name);
  static std::string GetPossessiveSuffix(std::string_view word);
};

// The last character of UTF-8 text, or 0.
char32_t LastChar(std::string_view utf8);

}  // namespace zintra::loc
