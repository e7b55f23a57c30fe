/*
 * Runs the formatters of several languages on small templates and compares the shown text.
 * Templates pass through a local helper that packs two arguments into an array and hands them to
 * the formatter chosen for the language. The Korean and Turkish suffix functions are also called
 * directly on single words, and no case depends on another.
 */
#include <gtest/gtest.h>

#include "modules/localization/formatter.h"

namespace zintra::loc {
namespace {

// The second argument defaults to an empty string, so the array holds two entries either way: {0}
// and {1} are in range and {2} is not.
std::string Format(GameLanguage l, std::string_view text, FormatArg a, FormatArg b = std::string()) {
  FormatArg args[] = {std::move(a), std::move(b)};
  return FormatterFor(l).Format(text, args);
}

TEST(Formatters, PluralsPickByNumberAndOrdinalsByTheLastDigit) {
  using L = GameLanguage;
  // French keeps the first form for 0 and -3 as well as 1. Korean ignores the forms and prints the
  // number. A third form is not split off, so a|b|c with 1 gives a|b. An index out of range or an
  // unclosed brace leaves the template as it stands.
  struct Case {
    L language;
    const char* text;
    FormatArg arg;
    const char* shown;
  } cases[] = {
      {L::French, "{0} {0:plural~chat|chats}", 1, "1 chat"},
      {L::French, "{0} {0:plural~chat|chats}", 0, "0 chat"},
      {L::French, "{0} {0:plural~chat|chats}", -3, "-3 chat"},
      {L::German, "{0:plural~item|items}", 2, "items"},
      {L::German, "{0:plural~item|items}", std::string("1"), "item"},
      {L::English, "{0:plural~a|b|c}", 1, "a|b"},
      {L::English, "{0:ordinal}", std::string("21"), "21st"},
      {L::English, "{0:ordinal}", std::string("11"), "11st"},
      {L::English, "{0:ordinal}", std::string("100"), "100th"},
      {L::Korean, "{0:plural~a|b}", 1, "1"},
      {L::Turkish, "{0:plural~kedi|kediler}", 2, "kediler"},
      {L::English, "{0,5}|{0,-5}|", 42, "   42|42   |"},
      {L::English, "{{{0}}}", 7, "{7}"},
      {L::English, "{0:D3}", 7, "007"},
      {L::English, "{2} and {0", 1, "{2} and {0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.language, c.text, c.arg), c.shown) << c.text;
}

TEST(Formatters, KoreanParticlesFollowTheLastSyllable) {
  auto SelectJosa = &FormatterKorean::SelectJosa;
  EXPECT_EQ(SelectJosa("모카", "은"), "는");  // a vowel ending
  EXPECT_EQ(SelectJosa("고양이", "을"), "를");
  EXPECT_EQ(SelectJosa("별", "는"), "은");  // ㄹ is a final consonant too
  EXPECT_EQ(SelectJosa("책", "를"), "을");
  EXPECT_EQ(SelectJosa("3", "이"), "가");
  EXPECT_EQ(SelectJosa("Mochi", "으로"), "로");
  // The josa clause prints the particle alone, so the template needs {0} in front of it to show
  // the word.
  EXPECT_EQ(Format(GameLanguage::Korean, "{0}{0:josa~이} 왔어요", std::string("밤")), "밤이 왔어요");
  EXPECT_EQ(SelectJosa("밤", "도"), "도") << "an unknown particle comes back unchanged";
}

TEST(Formatters, TurkishGenitivesFollowVowelHarmony) {
  auto GetPossessiveSuffix = &FormatterTurkish::GetPossessiveSuffix;
  EXPECT_EQ(GetPossessiveSuffix("Kedi"), "nin");
  EXPECT_EQ(GetPossessiveSuffix("Köpek"), "in");
  EXPECT_EQ(GetPossessiveSuffix("Türk"), "ın");
  EXPECT_EQ(GetPossessiveSuffix("A"), "nın");
  EXPECT_EQ(GetPossessiveSuffix("B"), "nin");
  EXPECT_EQ(GetPossessiveSuffix("Mochi"), "nin");
  EXPECT_EQ(GetPossessiveSuffix(""), "");
  // The apostrophe belongs to the template; the sh clause adds just the suffix.
  EXPECT_EQ(Format(GameLanguage::Turkish, "{0}'{0:sh~n} kutusu", std::string("Mochi")), "Mochi'nin kutusu");
}

}  // namespace
}  // namespace zintra::loc
