// A text on screen: a string in a font style, laid out in its object's rectangle (or around its
// position when it has none) and drawn in the sorting order given. Rich-text tags are read when
// richText is on. The layout is redone only when the text, a setting or the rectangle's size changes;
// a new colour (a fade) only recolours the laid-out glyphs.
#pragma once
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/text/glyph_pages.h"

namespace eng {

class TextSystem;

class Text : public Component {
 public:
  static void Describe(TypeBuilder<Text>& t);

  const std::string& Value() const { return _text; }
  void SetValue(std::string text);
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  const Color& GetColor() const { return _color; }
  void SetColor(Color color);
  void SetStyle(std::string style);
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing);
  bool BestFit() const { return _bestFit; }
  float MinSize() const { return _minSize; }
  float MaxSize() const { return _maxSize; }
  // The range best fit chooses sizes from.
  void SetBestFitRange(float minSize, float maxSize);
  // Raises the drawn glyphs by this part of the size they are drawn at (after best fit); the layout,
  // its box and its lines stay where they are.
  void SetGlyphRaise(float factor);
  float GlyphRaise() const { return _glyphRaise; }
  // Shows only the first n characters (negative: all): what a typewriter has revealed.
  void SetVisibleQuads(int count);
  // Call after changing a setting by other means than the setters (animation and copying do).
  // The colour field has a follow-up of its own, which keeps the layout.
  void SetDirty() {
    _dirty = true;
    _preferred[0].valid = _preferred[1].valid = false;
  }

  // The current layout: the text without tags, its quads and lines, the size used, overflow.
  const TextLayout& Layout() const { return _layout; }
  // Lays the text out now if anything changed since, so that Layout() holds the current lines.
  void ForceLayout();
  bool Overflows() const { return _layout.overflows; }
  // The size the text wants at its settings: unwrapped width; height wrapped to `width` (0: unwrapped).
  // Kept until a setting changes, so layouts may ask every frame.
  glm::vec2 PreferredSize(float width = 0);
  // The glyph quads of the current layout, one mesh an atlas page (TextSystem::Pages).
  const std::vector<Mesh>& Meshes() const { return _meshes; }
  // A text under a UI canvas is drawn by the canvas, in its tree's order with its groups and masks;
  // the text system then leaves it out of its own drawing.
  void SetDrawnByCanvas(bool drawn) { _drawnByCanvas = drawn; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class TextSystem;
  TextSettings Settings(const TextSystem& system, glm::vec2 box, glm::vec2 pivot) const;
  // Lays out again when something changed; true when the meshes must be rebuilt.
  bool Refresh(TextSystem& system);
  void RebuildMeshes(const GlyphPages& pages);
  void SetColorDirty() { _colorDirty = true; }

  std::string _text;
  std::string _style = "Interface";
  float _fontSize = 32;
  Color _color;
  TextAnchor _alignment = TextAnchor::MiddleCenter;
  float _lineSpacing = 1;
  HorizontalOverflow _horizontal = HorizontalOverflow::Overflow;
  VerticalOverflow _vertical = VerticalOverflow::Overflow;
  FontEmphasis _emphasis = FontEmphasis::Normal;
  bool _richText = true;
  bool _bestFit = false;
  float _minSize = 10, _maxSize = 40;  // the range best fit chooses from
  float _glyphRaise = 0;
  int _sortingLayer = 0, _order = 0;

  TextLayout _layout;
  std::vector<Mesh> _meshes;  // one an atlas page
  int _visibleQuads = -1, _meshQuads = -2;
  glm::vec2 _laidOutBox{-1};
  bool _dirty = true;
  bool _colorDirty = false;  // the layout stands; its glyphs want the new colour
  bool _meshStale = true;
  bool _styleMissingLogged = false;
  bool _drawnByCanvas = false;
  struct Preferred {
    float width = 0;
    glm::vec2 size{0};
    bool valid = false;
  } _preferred[2];  // unwrapped, and wrapped to the last width asked
};

}  // namespace eng
