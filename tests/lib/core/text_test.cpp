/*
 * Checks taking rich text tags out of a string and putting them back, plus the masking and number
 * parsing helpers. Strip edits its argument in place and returns the cuts that Restore needs to
 * rebuild it.
 */
#include <gtest/gtest.h>

#include "lib/core/rich_text_strip.h"

namespace zintra {
namespace {

using Tag = RichTextStripper::Tag;

TEST(RichText, TagsComeOutWithTheirPlacesAndGoBackThere) {
  std::u16string text = u"a<b>bc</b>d";
  auto cuts = RichTextStripper::Strip(text);
  EXPECT_EQ(text, u"abcd");
  ASSERT_TRUE(cuts);
  ASSERT_EQ(cuts->size(), 2u);
  EXPECT_EQ((*cuts)[0].tag, Tag::BoldStart);
  // Places count in the stripped text: in abcd the bold part starts before b, at 1, and ends
  // before d, at 3.
  EXPECT_EQ((*cuts)[0].index, 1);
  EXPECT_EQ((*cuts)[1].tag, Tag::BoldEnd);
  EXPECT_EQ((*cuts)[1].index, 3);
  RichTextStripper::Restore(cuts, text);
  EXPECT_EQ(text, u"a<b>bc</b>d");

  std::u16string tail = u"x<b>";
  EXPECT_FALSE(RichTextStripper::Strip(tail));
  EXPECT_EQ(tail, u"x<b>");
}

TEST(RichText, StripNoRestoreDropsColorsButKeepsOtherTagsAndAnOpenColor) {
  EXPECT_EQ(RichTextStripper::StripNoRestore("<color=#FF0000>red</color> <u>u</u>"), "red <u>u</u>");
  // Bold tags go too, while u stayed above. A color tag lacking its closing bracket is kept as
  // text.
  EXPECT_EQ(RichTextStripper::StripNoRestore("<b>x</b><color=red"), "x<color=red");
}

TEST(RichText, QuestionizeKeepsTheShapeOfAHiddenName) {
  EXPECT_EQ(TextUtils::Questionize("<b>Ab 1!</b>"), "<b>?? 1!</b>");
  EXPECT_EQ(TextUtils::Questionize("猫+$"), "???");
  // The zero-width space stays as it is.
  EXPECT_EQ(TextUtils::Questionize("a\u200Bb"), "?\u200B?");
  EXPECT_EQ(TextUtils::ParseLastInt("lvl_12", '_'), 12);
  // Without a separator the whole text is parsed.
  EXPECT_EQ(TextUtils::ParseLastInt("7", '_'), 7);
  EXPECT_THROW(TextUtils::ParseLastInt("lvl_x", '_'), std::invalid_argument);
}

}  // namespace
}  // namespace zintra
