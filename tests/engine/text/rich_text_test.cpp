/*
 * Parses marked-up strings into plain text and style runs, then checks that the styles survive
 * layout. The first two tests call the parser alone and look up the run or the plain text; the
 * last lays out styled and plain letters side by side and compares their quads.
 */
#include <gtest/gtest.h>

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "fonts.h"

namespace eng {
namespace {

TEST(RichText, TagsBecomeStylesAndLeaveThePlainText) {
  StyledText t;
  ParseRichText("a<b>b</b><color=#FF8000>c<i>d</i></color><color=#bd6b3a80>e</color>", true, glm::vec4(1),
                false, false, t);
  EXPECT_EQ(t.plain, u"abcde");
  // Finds the run that holds character i; a run's end is exclusive. If none does, the failure is
  // recorded and a default run returned, so the remaining checks still run.
  auto at = [&](int i) {
    for (const auto& r : t.runs)
      if (i >= r.begin && i < r.end) return r;
    ADD_FAILURE() << "no run at " << i;
    return StyleRun{};
  };
  EXPECT_FALSE(at(0).bold);
  EXPECT_TRUE(at(1).bold);
  // Hex 80 is 128, so the green part is 128/255. Six digits leave alpha at 1, while the
  // eight-digit form further on gives its own.
  EXPECT_EQ(at(2).color, glm::vec4(1, 128 / 255.f, 0, 1));
  EXPECT_TRUE(at(3).italic);
  EXPECT_EQ(at(3).color, at(2).color);
  EXPECT_NEAR(at(4).color.a, 128 / 255.f, 1e-6);
}

// An unknown, unopened, malformed or unfinished tag stays in the text, as do all tags when rich
// text is off. Invalid UTF-8 becomes one U+FFFD for each bad byte in the last case.
TEST(RichText, WhatIsNotAKnownTagIsShownAsWritten) {
  struct Case {
    const char* in;
    bool rich;
    const char16_t* plain;
  } cases[] = {
      {"<b>x</b>", false, u"<b>x</b>"},
      {"<size=40>x", true, u"<size=40>x"},
      {"x</b>", true, u"x</b>"},
      {"<color=#12>x</color>", true, u"<color=#12>x</color>"},
      {"a <b", true, u"a <b"},
      {"caf\xC3\xA9 \xE7\x8C\xAB \xF0\x9F\x90\x88", true, u"café 猫 🐈"},
      {"bad \xFF\xC3 byte", true, u"bad \uFFFD\uFFFD byte"},
  };
  for (const auto& c : cases) {
    StyledText t;
    ParseRichText(c.in, c.rich, glm::vec4(1), false, false, t);
    EXPECT_EQ(t.plain, c.plain) << c.in;
  }
}

TEST(RichText, StylesReachTheQuads) {
  GlyphAtlas atlas;
  TextLayouter layouter(atlas);
  TextSettings s;
  s.size = 100;
  s.richText = true;
  s.color = {0.2f, 0.2f, 0.2f, 0.5f};
  TextLayout plain, styled;
  layouter.Layout(test::InterfaceFonts(), "lll", s, plain);
  layouter.Layout(test::InterfaceFonts(), "l<b>l</b><i><color=#FF0000>l</color></i>", s, styled);
  ASSERT_EQ(styled.quads.size(), 3u);
  auto width = [](const GlyphQuad& q) { return q.corners[3].x - q.corners[0].x; };
  EXPECT_GT(width(styled.quads[1]), width(plain.quads[1]) + 2) << "bold is thicker";
  EXPECT_GT(styled.quads[2].corners[1].x, styled.quads[2].corners[0].x + 10) << "italic slants";
  EXPECT_EQ(styled.quads[0].color, s.color);
  // The tag replaces the colour, but its alpha is multiplied by the text's: 1 times 0.5.
  EXPECT_EQ(styled.quads[2].color, glm::vec4(1, 0, 0, 0.5f));
}

}  // namespace
}  // namespace eng
