// Line breaking done before layout, because translations differ widely in length and some scripts
// have no blanks: a text's length in English-equivalent characters picks a line count, and line
// feeds go at blanks or zero-width spaces, preferring a break right after punctuation near the middle.
#pragma once
#include <string>

#include "lib/core/game_language.h"

namespace zintra::loc {

struct TextLengthCalculator {
  // How long one character of the language is in English characters.
  static float ToEn(GameLanguage language);
};

struct TextLineBreaker {
  static bool IsWhitespace(char32_t c);
  // Cuts after each blank: up to lineCount - 1 line feeds where a running length passes the ideal.
  static void Break(std::u32string& text, float ideal, int lineCount);
  static void Wrap(std::u32string& text, float ideal, int maxLines);
  static void Balance(std::u32string& text, int lineCount);
};

struct TextMiddleBreaker {
  // One line feed near the middle, after punctuation when it can; false when no place fits.
  static bool TryBreak(std::u32string& text);
};

std::u32string ToU32(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);
bool IsPunctuation(char32_t c);

}  // namespace zintra::loc
