// Lays text out into glyph quads in canvas units (y up), relative to the pivot of its box. Shaping
// happens once a text; wrapping, alignment and best fit then only scale and place the shaped glyphs.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/text/font_stack.h"
#include "engine/text/glyph_atlas.h"

namespace eng {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };
enum class FontEmphasis { Normal, Bold, Italic, BoldAndItalic };

struct TextSettings {
  float size = 32;        // canvas units an em
  float lineSpacing = 1;  // line pitch in ems
  TextAnchor anchor = TextAnchor::MiddleCenter;
  HorizontalOverflow horizontal = HorizontalOverflow::Overflow;
  VerticalOverflow vertical = VerticalOverflow::Overflow;
  FontEmphasis emphasis = FontEmphasis::Normal;
  bool richText = false;
  bool bestFit = false;  // the largest whole size in [minSize, size] that fits the box
  float minSize = 0;
  glm::vec2 extents{0};   // the box; 0 on an axis leaves that axis unbounded
  glm::vec2 pivot{0.5f};  // where the origin sits in the box
  glm::vec4 color{1};
  std::string_view language = "en";  // for line breaking rules and glyph forms
};

// One drawn character. Corners run lower left, upper left, upper right, lower right (slanted in italics),
// each with its atlas uv; an invisible character has a degenerate quad at its pen position.
struct GlyphQuad {
  std::array<glm::vec2, 4> corners;
  std::array<glm::vec2, 4> uvs;
  glm::vec4 color{1};
  glm::vec4 tag{-1};  // the colour of the tag it stands under; negative when it takes the text's colour
  int page = 0;
  int index = 0;  // UTF-16 index of its character in the text without tags
};

struct TextLine {
  int firstQuad = 0, quadCount = 0;
  float top = 0, height = 0, width = 0;  // top in the quads' coordinates
};

// Blanks (space, no-break space, line feed) have no quad; every other character has exactly one, in
// logical order, so revealing the first n quads reveals the first n visible characters.
struct TextLayout {
  std::vector<GlyphQuad> quads;
  std::vector<TextLine> lines;
  std::u16string plain;  // the text without tags
  float fontSize = 0;    // after best fit
  glm::vec2 size{0};     // of the laid-out block
  // It does not fit in the box: too tall (lines were dropped when truncating), too wide, or a word
  // had to be split to wrap.
  bool overflows = false;
};

// Gives the quads the text's colour as Layout does: those under a colour tag keep the tag's colour,
// its alpha times the text's. A colour change needs this and new meshes, not a new layout.
void Recolor(TextLayout& layout, glm::vec4 color);

class TextLayouter {
 public:
  explicit TextLayouter(GlyphAtlas& atlas);
  ~TextLayouter();

  // An empty font stack lays out nothing.
  void Layout(const FontStack& fonts, std::string_view utf8, const TextSettings& settings, TextLayout& out);
  // The size the text wants: unwrapped width, and the height when wrapped to `width` (0: unwrapped).
  glm::vec2 Preferred(const FontStack& fonts, std::string_view utf8, const TextSettings& settings,
                      float width = 0);

 private:
  struct Work;
  GlyphAtlas& _atlas;
  std::unique_ptr<Work> _work;
};

}  // namespace eng
