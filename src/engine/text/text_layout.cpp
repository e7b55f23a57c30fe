/*
 * Shapes text into glyphs measured in ems, breaks them into lines and places them as coloured
 * quads. Work keeps the shaped glyphs of the last text, so Preferred and Layout can follow each
 * other, and best fit can try many sizes, without shaping again. Prepare fills the glyphs, their
 * styles and the allowed breaks; Break then rewrites the line list for one width. Whoever reads
 * the lines must therefore do so after the Break call for the size wanted. Layout multiplies ems
 * by the final size only when it places the quads.
 */
#include "engine/text/text_layout.h"

#include <cmath>

#include <unicode/ubrk.h>
#include <unicode/uloc.h>

#include "engine/core/log.h"
#include "engine/text/rich_text.h"

namespace eng {
namespace {

constexpr float kItalicSlant = 0.2f;  // x shift per unit of height above the baseline
constexpr float kFitSlack = 0.01f;    // canvas units of rounding a box may be short by

glm::vec4 QuadColor(const GlyphQuad& q, glm::vec4 color) {
  // A negative red marks a quad without a colour tag, as real colour parts run from 0 to 1. A tag
  // alpha of 0.5 under a text alpha of 0.5 gives 0.25.
  return q.tag.r < 0 ? color : glm::vec4(glm::vec3(q.tag), q.tag.a * color.a);
}

// The typewriter's blanks: consumed without a quad.
bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\n' || c == u'\u00A0';
}
// Blanks that may hang past the end of a line without making it wider.
bool Hangs(char16_t c) {
  // This set differs from IsBlank on purpose-built cases: a no-break space has no quad but counts
  // towards the width, while U+3000 may hang yet still gets a quad.
  return c == u' ' || c == u'\u3000' || c == u'\n';
}
bool IsInvisible(char16_t c) {
  return c < 0x20 || c == u'\u200B' || c == u'\uFEFF';
}

char32_t CodePointAt(const std::u16string& s, std::size_t i) {
  char16_t c = s[i];
  if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
    return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00);
  return c;
}

// One shaped glyph. The cluster is the UTF-16 index of its character in the plain text and links
// it to its break flag and style run.
struct Glyph {
  int font = 0;
  std::uint32_t id = 0;
  int cluster = 0;
  int run = 0;
  float advance = 0, xOffset = 0, yOffset = 0;  // ems, bold widening included
  bool blank = false, hangs = false, invisible = false;
};

// A half-open range of glyphs. Hanging blanks stay inside the range although the width leaves them
// out.
struct Line {
  int begin = 0, end = 0;  // glyphs
  float width = 0;         // ems, without hanging blanks
};

}  // namespace

// State kept between calls for one text at a time. It owns the ICU break iterator, which is
// reopened only for another language or after a failed open.
struct TextLayouter::Work {
  // What the shaped glyphs were made from, so measuring and drawing the same text shape once.
  const FontStack* fonts = nullptr;
  std::string text;
  std::string language;
  FontEmphasis emphasis = FontEmphasis::Normal;
  bool rich = false;

  StyledText styled;
  std::vector<ShapedGlyph> shaped;
  std::vector<Glyph> glyphs;
  std::vector<std::uint8_t> breaks;  // per UTF-16 index: 1 a line may start here, 2 a line must
  std::vector<Line> lines;
  bool splitWord = false;  // a line had to break where no break is allowed
  float ascender = 0.8f, descender = -0.2f;

  UBreakIterator* breaker = nullptr;
  std::string breakerLanguage;

  ~Work() {
    if (breaker) ubrk_close(breaker);
  }

  void Prepare(const FontStack& stack, std::string_view utf8, const TextSettings& s);
  void FindBreaks(std::string_view language);
  // Lines for a box `maxWidth` ems wide (0: no wrapping); the widest line's width in ems.
  float Break(float maxWidth);
};

void TextLayouter::Work::Prepare(const FontStack& stack, std::string_view utf8, const TextSettings& s) {
  // Size, spacing, box and colour are not compared because shaping does not depend on them; a new
  // setting that does affect shaping must join this test.
  if (fonts == &stack && text == utf8 && language == s.language && emphasis == s.emphasis &&
      rich == s.richText)
    return;
  fonts = &stack;
  text.assign(utf8);
  language.assign(s.language);
  emphasis = s.emphasis;
  rich = s.richText;
  bool bold = s.emphasis == FontEmphasis::Bold || s.emphasis == FontEmphasis::BoldAndItalic;
  bool italic = s.emphasis == FontEmphasis::Italic || s.emphasis == FontEmphasis::BoldAndItalic;
  // Shaped on a white base, so that a run's colour is its tag's own; the text's colour comes last.
  ParseRichText(utf8, s.richText, glm::vec4(1), bold, italic, styled);
  glyphs.clear();
  ascender = stack.Primary().Ascender();
  descender = stack.Primary().Descender();
  const auto& plain = styled.plain;
  int n = static_cast<int>(plain.size());

  // Runs of one font each: blanks and controls stay with the font before them when it has them.
  int runStart = 0, runFont = -1;
  auto flush = [&](int end) {
    if (runFont < 0 || end <= runStart) return;
    shaped.clear();
    stack.At(runFont).Shape(plain, runStart, end, language, shaped);
    for (const auto& g : shaped) {
      Glyph glyph;
      glyph.font = runFont;
      glyph.id = g.glyph;
      glyph.cluster = g.cluster;
      glyph.advance = g.advance;
      glyph.xOffset = g.xOffset;
      glyph.yOffset = g.yOffset;
      glyphs.push_back(glyph);
    }
  };
  for (int i = 0; i < n;) {
    char32_t cp = CodePointAt(plain, static_cast<std::size_t>(i));
    int width = cp >= 0x10000 ? 2 : 1;
    bool neutral = cp <= 0x20 || cp == 0xA0 || cp == 0x200B || cp == 0x3000;
    // Blanks and controls do not start a new font run, so words parted by spaces are shaped
    // together. Only one at the very start picks its own font, as no run exists yet.
    int font = (neutral && runFont >= 0) ? runFont : stack.Pick(cp);
    if (font != runFont) {
      flush(i);
      runStart = i;
      runFont = font;
    }
    i += width;
  }
  flush(n);

  // Styles, blanks and bold widening, per glyph. Glyphs come in logical order (no right-to-left text).
  std::size_t run = 0;
  // Clusters rise along the glyphs, so a single forward walk over the runs finds each style. With
  // runs [0,1) and [1,2), cluster 1 moves on to the second.
  for (auto& g : glyphs) {
    while (run + 1 < styled.runs.size() && styled.runs[run].end <= g.cluster) ++run;
    g.run = static_cast<int>(run);
    char16_t c = plain[static_cast<std::size_t>(g.cluster)];
    g.blank = IsBlank(c);
    g.hangs = Hangs(c);
    g.invisible = IsInvisible(c);
    if (g.invisible || c == u'\n') g.advance = 0;
    if (!styled.runs.empty() && styled.runs[run].bold && !g.blank) g.advance += GlyphAtlas::BoldAdvance();
  }
  FindBreaks(language);
}

void TextLayouter::Work::FindBreaks(std::string_view lang) {
  const auto& plain = styled.plain;
  // One entry more than the text has units, because ICU also reports the boundary at the end of
  // the text.
  breaks.assign(plain.size() + 1, 0);
  if (plain.empty()) return;
  UErrorCode status = U_ZERO_ERROR;
  if (!breaker || breakerLanguage != lang) {
    if (breaker) ubrk_close(breaker);
    breaker = nullptr;
    breakerLanguage.assign(lang);
    char locale[64] = {};
    uloc_forLanguageTag(breakerLanguage.c_str(), locale, sizeof locale, nullptr, &status);
    // ICU calls return at once when the status already holds an error, so a language tag that
    // failed to convert must not block the open.
    status = U_ZERO_ERROR;
    breaker = ubrk_open(UBRK_LINE, locale, nullptr, 0, &status);
    if (U_FAILURE(status)) {
      LogError("line breaking for {} is not available: {}", breakerLanguage, u_errorName(status));
      breaker = nullptr;
    }
  }
  if (!breaker) {
    // Simple rules in place of ICU: a line may start after a space and must start after a line
    // feed. In "a b" index 2 gets 1, in "a\nb" it gets 2.
    for (std::size_t i = 1; i < plain.size(); ++i)
      breaks[i] = plain[i - 1] == u' ' ? 1 : plain[i - 1] == u'\n' ? 2 : 0;
    return;
  }
  status = U_ZERO_ERROR;
  ubrk_setText(breaker, reinterpret_cast<const UChar*>(plain.data()), static_cast<int32_t>(plain.size()),
               &status);
  if (U_FAILURE(status)) return;
  for (int32_t at = ubrk_following(breaker, 0); at != UBRK_DONE; at = ubrk_next(breaker)) {
    int32_t rule = ubrk_getRuleStatus(breaker);
    breaks[static_cast<std::size_t>(at)] = (rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT) ? 2 : 1;
  }
}

// Fills the lines greedily and goes back to the last allowed break when a glyph does not fit. With
// every advance 0.5 and a width of 2.5, "aaa bbb" overflows at the second 'b': the first line
// closes before the first 'b' with width 1.5, and x restarts at 0.5 for the 'b' carried over. No
// glyphs means no lines.
float TextLayouter::Work::Break(float maxWidth) {
  lines.clear();
  splitWord = false;
  int count = static_cast<int>(glyphs.size());
  if (count == 0) return 0;
  float widest = 0;
  auto close = [&](int begin, int end) {
    Line line{begin, end, 0};
    int last = end;
    while (last > begin && glyphs[static_cast<std::size_t>(last - 1)].hangs) --last;
    for (int g = begin; g < last; ++g) line.width += glyphs[static_cast<std::size_t>(g)].advance;
    widest = std::max(widest, line.width);
    lines.push_back(line);
  };
  int start = 0, lastBreak = -1;
  float x = 0;
  for (int g = 0; g < count; ++g) {
    const Glyph& glyph = glyphs[static_cast<std::size_t>(g)];
    std::uint8_t kind = breaks[static_cast<std::size_t>(glyph.cluster)];
    if (g > start && kind == 2) {
      close(start, g);
      start = g;
      lastBreak = -1;
      x = 0;
    } else if (g > start && kind == 1) {
      lastBreak = g;
    }
    // Requiring g > start leaves at least one glyph on each line, so a glyph wider than the box
    // does not produce an empty line. Hanging blanks never force a wrap.
    if (maxWidth > 0 && !glyph.hangs && g > start && x + glyph.advance > maxWidth) {
      int at = lastBreak > start ? lastBreak : g;
      // Breaking right at this glyph counts as splitting a word only if no break is allowed there.
      splitWord = splitWord || (at == g && breaks[static_cast<std::size_t>(glyph.cluster)] == 0);
      close(start, at);
      start = at;
      lastBreak = -1;
      x = 0;
      for (int k = start; k < g; ++k) x += glyphs[static_cast<std::size_t>(k)].advance;
    }
    x += glyph.advance;
  }
  close(start, count);
  // A closing line feed opens an empty last line.
  if (styled.plain.back() == u'\n') lines.push_back({count, count, 0});
  return widest;
}

void Recolor(TextLayout& layout, glm::vec4 color) {
  // Works from the stored tag and not from the current colour, so repeated fades do not compound
  // the alpha.
  for (auto& q : layout.quads) q.color = QuadColor(q, color);
}

TextLayouter::TextLayouter(GlyphAtlas& atlas) : _atlas(atlas), _work(std::make_unique<Work>()) {}
// Defined here, where Work is complete, because unique_ptr needs the full type to delete it.
TextLayouter::~TextLayouter() = default;

glm::vec2 TextLayouter::Preferred(const FontStack& fonts, std::string_view utf8, const TextSettings& s,
                                  float width) {
  if (fonts.Empty() || s.size <= 0) return {0, 0};
  auto& w = *_work;
  w.Prepare(fonts, utf8, s);
  // The unwrapped width is taken first; the second Break replaces the lines, so the height counts
  // wrapped ones. At size 20 a width of 100 is 5 ems, and two lines at spacing 1.5 are 60 high.
  float widest = w.Break(0) * s.size;
  if (width > 0) w.Break(width / s.size);
  return {widest, static_cast<float>(w.lines.size()) * s.lineSpacing * s.size};
}

void TextLayouter::Layout(const FontStack& fonts, std::string_view utf8, const TextSettings& s,
                          TextLayout& out) {
  out.quads.clear();
  out.lines.clear();
  out.plain.clear();
  out.size = {0, 0};
  out.overflows = false;
  out.fontSize = s.size;
  if (fonts.Empty() || s.size <= 0) return;
  auto& w = *_work;
  w.Prepare(fonts, utf8, s);
  out.plain = w.styled.plain;

  bool wrap = s.horizontal == HorizontalOverflow::Wrap && s.extents.x > 0;
  // Whether the text fits its box at a size; leaves the lines of that size in w.lines.
  auto fits = [&](float size, float& widest) {
    widest = w.Break(wrap ? s.extents.x / size : 0) * size;
    float height = static_cast<float>(w.lines.size()) * s.lineSpacing * size;
    // A split word counts as not fitting, so best fit prefers a smaller size to cutting a word.
    return !w.splitWord && !(s.extents.x > 0 && widest > s.extents.x + kFitSlack) &&
           !(s.extents.y > 0 && height > s.extents.y + kFitSlack);
  };
  float size = s.size, widest = 0;
  bool fit = fits(size, widest);
  if (!fit && s.bestFit && (s.extents.x > 0 || s.extents.y > 0)) {
    // Binary search over whole sizes, on the assumption that whatever fits also fits when smaller.
    // The full size has just failed, so a range of 10 to 40 tries 10 to 39. The lower bound of 1
    // keeps the division by size valid. If nothing fits, best stays at the minimum.
    int lo = std::max(1, static_cast<int>(std::ceil(s.minSize))),
        hi = static_cast<int>(std::floor(s.size)) - 1;
    int best = lo;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      if (fits(static_cast<float>(mid), widest)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = static_cast<float>(best);
    // The last size tried need not be the best one: if 20 is the largest that fits in 10 to 39,
    // the search ends on 21. Breaking again restores the lines for the chosen size.
    fit = fits(size, widest);
  }
  out.fontSize = size;
  out.overflows = !fit;

  float pitch = s.lineSpacing * size;
  std::size_t shown = w.lines.size();
  if (s.vertical == VerticalOverflow::Truncate && s.extents.y > 0) {
    // Only whole lines are kept: a box 100 high with a pitch of 24 shows 4. Overflow was decided
    // before this, so dropped lines still count as overflow.
    shown = std::min(shown, static_cast<std::size_t>(std::floor((s.extents.y + kFitSlack) / pitch)));
  }
  float height = static_cast<float>(shown) * pitch;
  out.size = {widest, height};

  // The origin is the pivot and y points up: a 200 by 100 box with a centred pivot has left -100
  // and top 50.
  float left = -s.pivot.x * s.extents.x, top = (1 - s.pivot.y) * s.extents.y;
  // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, giving column 2
  // and row 1.
  int column = static_cast<int>(s.anchor) % 3, row = static_cast<int>(s.anchor) / 3;
  float blockTop = row == 0 ? top : row == 1 ? top - (s.extents.y - height) / 2 : top - s.extents.y + height;
  // The baseline sits so that the primary font's ascent and descent are centred in the line's pitch.
  float baselineDrop = pitch / 2 + size * (w.ascender + w.descender) / 2;

  for (std::size_t li = 0; li < shown; ++li) {
    const Line& line = w.lines[li];
    float width = line.width * size;
    // On an axis without a box the same sums still work: with zero width a centred line starts at
    // minus half its width and a right-aligned one ends at the origin.
    float x = column == 0   ? left
              : column == 1 ? left + (s.extents.x - width) / 2
                            : left + s.extents.x - width;
    float lineTop = blockTop - static_cast<float>(li) * pitch;
    float baseline = lineTop - baselineDrop;
    TextLine record{static_cast<int>(out.quads.size()), 0, lineTop, pitch, width};
    for (int g = line.begin; g < line.end; ++g) {
      const Glyph& glyph = w.glyphs[static_cast<std::size_t>(g)];
      float advance = glyph.advance * size;
      if (glyph.blank) {
        // The pen still moves over a blank, though no quad is added.
        x += advance;
        continue;
      }
      const StyleRun& style = w.styled.runs[static_cast<std::size_t>(glyph.run)];
      GlyphQuad q;
      q.index = glyph.cluster;
      q.tag = style.tinted ? style.color : glm::vec4(-1);
      q.color = QuadColor(q, s.color);
      q.uvs = {};
      const AtlasGlyph* a =
          glyph.invisible ? nullptr : &_atlas.Get(fonts.At(glyph.font), glyph.id, style.bold);
      if (!a || a->size.x <= 0) {
        // A glyph with no picture still adds a quad of zero area, which keeps the count of
        // revealed characters in step.
        q.corners.fill({x, baseline});
      } else {
        float x0 = x + (glyph.xOffset + a->offset.x) * size,
              y0 = baseline + (glyph.yOffset + a->offset.y) * size;
        float x1 = x0 + a->size.x * size, y1 = y0 + a->size.y * size;
        float slant0 = 0, slant1 = 0;
        if (style.italic) {
          // The slant is measured from the baseline, so an edge 10 above it moves right by 2 and
          // one 4 below it moves left by 0.8. The pen advance is unaffected.
          slant0 = (y0 - baseline) * kItalicSlant;
          slant1 = (y1 - baseline) * kItalicSlant;
        }
        q.page = a->page;
        q.corners = {glm::vec2{x0 + slant0, y0}, {x0 + slant1, y1}, {x1 + slant1, y1}, {x1 + slant0, y0}};
        q.uvs = {a->uvMin, glm::vec2{a->uvMin.x, a->uvMax.y}, a->uvMax, {a->uvMax.x, a->uvMin.y}};
      }
      out.quads.push_back(q);
      x += advance;
    }
    // Counted after the loop because blanks add no quads, so the glyph range does not give the
    // number.
    record.quadCount = static_cast<int>(out.quads.size()) - record.firstQuad;
    out.lines.push_back(record);
  }
}

}  // namespace eng
