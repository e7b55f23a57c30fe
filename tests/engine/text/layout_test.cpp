/*
 * Lays out short texts with the interface fonts and checks the quads and lines that come back,
 * without drawing them. The helpers run one layout with given settings and turn its result into
 * edges, widths or the text of each line. The tests cover shaping, font fallback, line breaking,
 * overflow, best fit and anchoring, mostly by comparing two layouts or testing against the box, so
 * few depend on exact glyph sizes.
 */
#include <gtest/gtest.h>

#include "engine/text/text_layout.h"
#include "fonts.h"

namespace eng {
namespace {

// The atlas and layouter are shared by all calls, but the layout is returned by value, so a test
// can hold several results and compare them.
TextLayout Lay(std::string_view text, TextSettings s = {}) {
  static GlyphAtlas atlas;
  static TextLayouter layouter(atlas);
  TextLayout out;
  layouter.Layout(test::InterfaceFonts(), text, s, out);
  return out;
}

float Left(const GlyphQuad& q) {
  return q.corners[0].x;
}
float Width(const GlyphQuad& q) {
  return q.corners[3].x - q.corners[0].x;
}

// The text of each laid-out line, from the quads' character indices.
std::vector<std::u16string> LineTexts(const TextLayout& t) {
  std::vector<std::u16string> lines;
  for (const auto& line : t.lines) {
    std::u16string s;
    // Blanks have no quad, so the text gathered here comes without them: a line "the cats" reads
    // "thecats".
    for (int q = line.firstQuad; q < line.firstQuad + line.quadCount; ++q)
      s += t.plain[static_cast<std::size_t>(t.quads[static_cast<std::size_t>(q)].index)];
    lines.push_back(s);
  }
  return lines;
}

TEST(TextLayout, LatinIsShapedWithKerningAndScalesWithSize) {
  TextSettings s;
  s.size = 100;
  auto av = Lay("AV", s), a = Lay("A", s), v = Lay("V", s);
  ASSERT_EQ(av.quads.size(), 2u);
  // The margin of one unit keeps a mere rounding difference from passing as kerning.
  EXPECT_LT(av.size.x, a.size.x + v.size.x - 1) << "pairs are kerned";
  s.size = 50;
  EXPECT_NEAR(Lay("AV", s).size.x * 2, av.size.x, 0.01f) << "layout is linear in the size";
  for (const auto& q : av.quads) EXPECT_GT(q.uvs[2].x, q.uvs[0].x);
}

TEST(TextLayout, HanFallsBackToTheCjkFaceAtFullWidth) {
  TextSettings s;
  s.size = 100;
  s.anchor = TextAnchor::MiddleLeft;
  auto t = Lay("猫猫A", s);
  ASSERT_EQ(t.quads.size(), 3u);
  EXPECT_NEAR(Left(t.quads[1]) - Left(t.quads[0]), 100, 1) << "one em apart, as the CJK face spaces them";
  EXPECT_GT(Width(t.quads[0]), 70);
  // The index counts characters of the plain text, not bytes: in UTF-8 the two ideographs before
  // the A take six bytes.
  EXPECT_EQ(t.quads[2].index, 2);
}

TEST(TextLayout, BlanksHaveNoQuadAndInvisibleCharactersAnEmptyOne) {
  // The literal is split because d is a hex digit and would otherwise be read as part of the
  // escape before it.
  auto t =
      Lay("a b\nc\xE2\x80\x8B"
          "d");  // a, blank, b, line feed, c, zero-width space, d
  ASSERT_EQ(t.quads.size(), 5u);
  std::vector<int> indices;
  for (const auto& q : t.quads) indices.push_back(q.index);
  // Index 1, the blank, and index 3, the line feed, are absent. Index 5, the zero-width space, is
  // present as the fourth quad, whose width is checked next.
  EXPECT_EQ(indices, (std::vector<int>{0, 2, 4, 5, 6}));
  EXPECT_EQ(Width(t.quads[3]), 0);
  EXPECT_EQ(t.lines.size(), 2u);
}

TEST(TextLayout, WrapsAtBlanksWithinTheBox) {
  TextSettings s;
  s.horizontal = HorizontalOverflow::Wrap;
  // A height of 0 leaves the box unbounded downwards, so only the width can make this text
  // overflow.
  s.extents = {260, 0};
  auto t = Lay("the cats sleep in boxes all day", s);
  auto lines = LineTexts(t);
  ASSERT_GE(lines.size(), 2u);
  std::u16string joined;
  for (const auto& l : lines) joined += l;
  EXPECT_EQ(joined, u"thecatssleepinboxesallday") << "no word is split";
  for (const auto& line : t.lines) EXPECT_LE(line.width, 260);
  EXPECT_FALSE(t.overflows);
  // A line feed at the end opens one more line, which is empty.
  EXPECT_EQ(LineTexts(Lay("one\ntwo\n")), (std::vector<std::u16string>{u"one", u"two", u""}));
}

TEST(TextLayout, CjkBreaksBetweenIdeographsButNeverBeforeClosingPunctuation) {
  TextSettings s;
  s.horizontal = HorizontalOverflow::Wrap;
  s.language = "zh-Hans";
  // Several widths move the place where a line is full, so that the punctuation meets the edge in
  // different ways.
  for (float width : {96.f, 128.f, 160.f, 192.f}) {
    s.extents = {width, 0};
    auto lines = LineTexts(Lay("我喜欢猫。猫喜欢箱子，也喜欢我。", s));
    ASSERT_GE(lines.size(), 2u) << width;
    // Starts at 1 because the first line begins with the text itself, not after a break.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      EXPECT_NE(lines[i][0], u'。') << "line " << i << " at width " << width;
      EXPECT_NE(lines[i][0], u'，') << "line " << i << " at width " << width;
    }
  }
}

TEST(TextLayout, OverflowIsReportedAndTruncationDropsWholeLines) {
  TextSettings s;
  s.horizontal = HorizontalOverflow::Wrap;
  s.extents = {300, 100};
  s.lineSpacing = 1.25f;
  const char* text = "a tower of boxes with a cat in every box";
  auto over = Lay(text, s);
  EXPECT_TRUE(over.overflows);
  EXPECT_GT(over.size.y, 100);
  s.vertical = VerticalOverflow::Truncate;
  auto cut = Lay(text, s);
  EXPECT_TRUE(cut.overflows);
  // A third line would need 120 units of height.
  EXPECT_EQ(cut.lines.size(), 2u) << "two lines of 40 fit in 100";
  EXPECT_LT(cut.quads.size(), over.quads.size());

  // Resets all settings, so truncation and the line spacing above do not reach the checks below.
  s = {};
  s.horizontal = HorizontalOverflow::Wrap;
  s.extents = {200, 0};
  EXPECT_TRUE(Lay("Supercalifragilistic", s).overflows) << "one word wider than the box";
  s.extents = {0, 0};
  EXPECT_FALSE(Lay("Supercalifragilistic", s).overflows) << "an unbounded box never overflows";
}

TEST(TextLayout, BestFitTakesTheLargestWholeSizeThatFits) {
  TextSettings s;
  s.size = 120;
  s.bestFit = true;
  s.minSize = 10;
  s.extents = {400, 200};
  s.horizontal = HorizontalOverflow::Wrap;
  auto t = Lay("Every cat wants a box of its own", s);
  EXPECT_FALSE(t.overflows);
  EXPECT_LT(t.fontSize, 120);
  EXPECT_EQ(t.fontSize, std::floor(t.fontSize));
  // Laying out again one size larger with best fit off shows that the size found was the largest,
  // not just one that fits.
  s.size = t.fontSize + 1;
  s.bestFit = false;
  EXPECT_TRUE(Lay("Every cat wants a box of its own", s).overflows) << "one size larger does not fit";
  s.size = 40;
  s.bestFit = true;
  EXPECT_EQ(Lay("Box", s).fontSize, 40) << "a text that fits keeps its size";
}

TEST(TextLayout, AnchorsPlaceLinesInTheBox) {
  TextSettings s;
  s.extents = {600, 300};
  // With the pivot in the middle, the box runs from -300 to 300 across and from -150 to 150
  // upwards, so its top is at 150.
  s.pivot = {0.5f, 0.5f};
  s.anchor = TextAnchor::UpperLeft;
  auto ul = Lay("Cat", s);
  EXPECT_NEAR(ul.lines[0].top, 150, 0.01f);
  // The horizontal checks allow a few units because a glyph's quad need not begin exactly at the
  // line's edge.
  EXPECT_NEAR(Left(ul.quads[0]), -300, 5);
  s.anchor = TextAnchor::LowerRight;
  auto lr = Lay("Cat", s);
  EXPECT_NEAR(lr.lines[0].top - lr.lines[0].height, -150, 0.01f);
  EXPECT_NEAR(lr.quads.back().corners[3].x, 300, 6);
  s.anchor = TextAnchor::MiddleCenter;
  auto mc = Lay("Cat", s);
  // The left and right edges of a centred line are opposite numbers, so their sum is near 0.
  EXPECT_NEAR(Left(mc.quads[0]) + mc.quads.back().corners[3].x, 0, 6);
}

}  // namespace
}  // namespace eng
