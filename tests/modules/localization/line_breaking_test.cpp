/*
 * Checks where line breaks are put into texts and how bold tags become colour tags. The breakers
 * edit UTF-32 text in place, while BalanceText and WrapText take UTF-8 and choose the breaks from
 * a length measured in English characters.
 */
#include <gtest/gtest.h>

#include "modules/localization/line_breaking.h"
#include "modules/localization/text_modifiers.h"

namespace zintra::loc {
namespace {

// TryBreak's result is ignored because a refused text is left as it was, so comparing the returned
// string covers both outcomes.
std::string Middle(std::string text) {
  auto chars = ToU32(text);
  TextMiddleBreaker::TryBreak(chars);
  return ToUtf8(chars);
}

TEST(LineBreaking, TheMiddleBreakPrefersABlankAfterPunctuation) {
  // The blanks stand at 6 and 12, each three away from the middle of 18 characters, and the comma
  // decides for the first.
  EXPECT_EQ(Middle("Hello, world again"), "Hello,\nworld again");
  EXPECT_EQ(Middle("abcde fghij"), "abcde fghij") << "a first line under six characters is refused";
  EXPECT_EQ(Middle("one two three four"), "one two\nthree four");
  EXPECT_EQ(Middle("nothingtobreakhere"), "nothingtobreakhere");
  EXPECT_EQ(Middle("三只猫咪\u200B坐在屋顶上"), "三只猫咪\u200B坐在屋顶上") << "too short on the left";
  // Six characters stand before the zero-width space, just enough for a first line. The break
  // replaces that space; it is not added beside it.
  EXPECT_EQ(Middle("今天的猫咪们\u200B都在屋顶上晒太阳"), "今天的猫咪们\n都在屋顶上晒太阳");
}

TEST(LineBreaking, BreakNeverPassesItsLineCount) {
  auto text = ToU32("a b c d e f g h i j k l m n o p");
  TextLineBreaker::Break(text, 2, 3);
  // Three lines need two breaks, however many blanks are left over.
  EXPECT_EQ(std::count(text.begin(), text.end(), U'\n'), 2);
  auto last = ToU32("aaaa bbbb");
  TextLineBreaker::Break(last, 1, 5);
  EXPECT_EQ(ToUtf8(last), "aaaa\nbbbb") << "one blank, one break, none after the last token";
  auto one = ToU32("a b c");
  TextLineBreaker::Break(one, 1, 1);
  EXPECT_EQ(ToUtf8(one), "a b c");
}

TEST(LineBreaking, BalanceAndWrapChooseTheirLinesByEnglishLength) {
  // 70 English characters at 35 a line is three lines, held to the default two.
  std::string seventy = "The cats have moved the sofa again and nobody will say which one did it";
  std::string balanced = seventy;
  BalanceText(balanced, GameLanguage::English, 35, 2, true);
  EXPECT_EQ(std::count(balanced.begin(), balanced.end(), '\n'), 1) << balanced;
  // A text that already holds a line break is left alone by both functions, even at a limit of 10.
  std::string held = "Already\nbroken here";
  BalanceText(held, GameLanguage::English, 35, 2, true);
  EXPECT_EQ(held, "Already\nbroken here");
  WrapText(held, GameLanguage::English, 10, 2);
  EXPECT_EQ(held, "Already\nbroken here");
  std::string bold = "<b>Bold words</b> in a sentence long enough to break in two, please";
  BalanceText(bold, GameLanguage::English, 35, 2, true);
  EXPECT_TRUE(bold.starts_with("<b>Bold words</b>")) << bold;
  EXPECT_NE(bold.find('\n'), std::string::npos);
  EXPECT_FLOAT_EQ(TextLengthCalculator::ToEn(GameLanguage::Japanese), 1.2f);
  EXPECT_FLOAT_EQ(TextLengthCalculator::ToEn(GameLanguage::Indonesian), 0.92f);
  EXPECT_THROW(TextLengthCalculator::ToEn(GameLanguage::Invalid), std::out_of_range);
}

TEST(LineBreaking, BoldBecomesColour) {
  // The channels are written as two hex digits each: 1 is FF, 128/255 is 80 and 0 is 00. Alpha is
  // left out of the tag.
  eng::Color orange{1, 128 / 255.f, 0, 1};
  EXPECT_EQ(BoldToColor("a <b>b</b> c", orange), "a <color=#FF8000>b</color> c");
  EXPECT_EQ(BoldToColor("<b>x</b><b>y</b>", orange), "<color=#FF8000>x</color><color=#FF8000>y</color>");
  EXPECT_EQ(BoldToColor("no tags", orange), "no tags");
  // Tags are replaced one by one, so a missing closing tag is not made up.
  EXPECT_EQ(BoldToColor("open <b>end", orange), "open <color=#FF8000>end");
}

}  // namespace
}  // namespace zintra::loc
