/*
 * Holds the settings of a text component and turns them into a layout and then into meshes,
 * redoing only the stages a change affects. Setters and field hooks mostly just set flags. Refresh
 * reads the layout flags and does nothing, recolours the quads or lays the text out through the
 * text system's layouter. RebuildMeshes fills the meshes from that layout, so it has to run after
 * Refresh. PreferredSize stands apart from this path and keeps its own cached measurements.
 */
#include "engine/text/text.h"

#include "engine/core/log.h"
#include "engine/render/mesh_effect.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_system.h"

namespace eng {
namespace {

const RegisterEnum<TextAnchor> anchors({{"UpperLeft", TextAnchor::UpperLeft},
                                        {"UpperCenter", TextAnchor::UpperCenter},
                                        {"UpperRight", TextAnchor::UpperRight},
                                        {"MiddleLeft", TextAnchor::MiddleLeft},
                                        {"MiddleCenter", TextAnchor::MiddleCenter},
                                        {"MiddleRight", TextAnchor::MiddleRight},
                                        {"LowerLeft", TextAnchor::LowerLeft},
                                        {"LowerCenter", TextAnchor::LowerCenter},
                                        {"LowerRight", TextAnchor::LowerRight}});
const RegisterEnum<HorizontalOverflow> horizontal({{"Wrap", HorizontalOverflow::Wrap},
                                                   {"Overflow", HorizontalOverflow::Overflow}});
const RegisterEnum<VerticalOverflow> vertical({{"Truncate", VerticalOverflow::Truncate},
                                               {"Overflow", VerticalOverflow::Overflow}});
const RegisterEnum<FontEmphasis> emphasis({{"Normal", FontEmphasis::Normal},
                                           {"Bold", FontEmphasis::Bold},
                                           {"Italic", FontEmphasis::Italic},
                                           {"BoldAndItalic", FontEmphasis::BoldAndItalic}});

}  // namespace

void Text::Describe(TypeBuilder<Text>& t) {
  // Each OnChange belongs to the field before it and does what the setter would do when the field
  // is written directly. A new field that Settings reads needs SetDirty here, or the old layout
  // and cached sizes stay in use. The sorting fields have no hook because neither the layout nor
  // the meshes depend on them.
  t.Base<Component>()
      .Field<&Text::_text>("text")
      .OnChange<&Text::SetDirty>()
      .Field<&Text::_style>("style")
      .OnChange<&Text::SetDirty>()
      .Field<&Text::_fontSize>("fontSize")
      .OnChange<&Text::SetDirty>()
      .Field<&Text::_color>("color")
      .OnChange<&Text::SetColorDirty>()
      .Field<&Text::_alignment>("alignment")
      .OnChange<&Text::SetDirty>()
      .Field<&Text::_lineSpacing>("lineSpacing")
      .OnChange<&Text::SetDirty>()
      .Field<&Text::_horizontal>("horizontalOverflow")
      .OnChange<&Text::SetDirty>()
      .Field<&Text::_vertical>("verticalOverflow")
      .OnChange<&Text::SetDirty>()
      .Field<&Text::_emphasis>("emphasis")
      .OnChange<&Text::SetDirty>()
      .Field<&Text::_richText>("richText")
      .OnChange<&Text::SetDirty>()
      .Field<&Text::_bestFit>("bestFit")
      .OnChange<&Text::SetDirty>()
      .Field<&Text::_minSize>("minSize")
      .OnChange<&Text::SetDirty>()
      .Field<&Text::_maxSize>("maxSize")
      .OnChange<&Text::SetDirty>()
      .Field<&Text::_sortingLayer>("sortingLayer")
      .Field<&Text::_order>("order");
}

namespace {
const RegisterType<Text> registered;
}

void Text::SetValue(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  SetDirty();
}

void Text::SetFontSize(float size) {
  if (size == _fontSize) return;
  _fontSize = size;
  SetDirty();
}

void Text::SetColor(Color color) {
  if (color == _color) return;
  _color = color;
  SetColorDirty();
}

void Text::SetStyle(std::string style) {
  if (style == _style) return;
  _style = std::move(style);
  // A new style name may be reported again if it is missing too.
  _styleMissingLogged = false;
  SetDirty();
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == _lineSpacing) return;
  _lineSpacing = spacing;
  SetDirty();
}

void Text::SetBestFitRange(float minSize, float maxSize) {
  if (minSize == _minSize && maxSize == _maxSize) return;
  _minSize = minSize;
  _maxSize = maxSize;
  SetDirty();
}

void Text::SetGlyphRaise(float factor) {
  if (factor == _glyphRaise) return;
  // The raise is applied to mesh vertices only, so the layout stays valid and just the meshes are
  // redone.
  _glyphRaise = factor;
  _meshStale = true;
}

// Refresh clears the dirty flags, so a later call would report no change. Marking the meshes stale
// keeps the news that they still show the old layout.
void Text::ForceLayout() {
  if (auto* system = TextSystem::Current(); system && Refresh(*system)) _meshStale = true;
}

void Text::SetVisibleQuads(int count) {
  // All negative counts become -1, so _meshQuads, which starts at -2, cannot match any count
  // before the first rebuild.
  _visibleQuads = count < 0 ? -1 : count;
}

void Text::OnEnable() {
  if (auto* system = TextSystem::Current()) system->Register(*this);
}

void Text::OnDisable() {
  if (auto* system = TextSystem::Current()) system->Unregister(*this);
}

TextSettings Text::Settings(const TextSystem& system, glm::vec2 box, glm::vec2 pivot) const {
  TextSettings s;
  // With best fit on, the search starts from the largest size and _fontSize is not used.
  s.size = _bestFit ? _maxSize : _fontSize;
  s.minSize = _minSize;
  s.bestFit = _bestFit;
  s.lineSpacing = _lineSpacing;
  s.anchor = _alignment;
  s.horizontal = _horizontal;
  s.vertical = _vertical;
  s.emphasis = _emphasis;
  s.richText = _richText;
  s.extents = box;
  s.pivot = pivot;
  s.color = {_color.r, _color.g, _color.b, _color.a};
  s.language = system.Language();
  return s;
}

bool Text::Refresh(TextSystem& system) {
  // Without a rectangle the box is zero, which leaves both axes unbounded and places the text
  // around the origin.
  glm::vec2 box{0}, pivot{0.5f};
  if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) {
    box = rect->Size();
    pivot = rect->pivot;
  }
  // Recolouring is enough only while the text, settings and box size all stand; otherwise the full
  // layout below applies the new colour as well, which is why both flags are cleared together.
  if (!_dirty && box == _laidOutBox) {
    if (!_colorDirty) return false;
    _colorDirty = false;
    Recolor(_layout, {_color.r, _color.g, _color.b, _color.a});
    return true;
  }
  _dirty = _colorDirty = false;
  _laidOutBox = box;
  const FontStack* fonts = system.FindStyle(_style);
  if (!fonts) {
    if (!_styleMissingLogged) LogError("{}: the font style {} is not loaded", GetObject().Path(), _style);
    _styleMissingLogged = true;
    // An empty layout and a true result make the caller rebuild, so glyphs of the former style do
    // not stay on screen.
    _layout = {};
    return true;
  }
  system.Layouter().Layout(*fonts, _text, Settings(system, box, pivot), _layout);
  return true;
}

// Makes one mesh for each page the textures have now; quads on a page beyond that count get no
// mesh. Effects run last and so work on the raised vertices. A raise of 0.1 at a final size of 40
// lifts them by 4 units.
void Text::RebuildMeshes(const GlyphPages& pages) {
  _meshes.resize(static_cast<std::size_t>(pages.PageCount()));
  for (std::size_t p = 0; p < _meshes.size(); ++p) {
    _meshes[p].Clear();
    AppendTextQuads(_layout, static_cast<int>(p), _visibleQuads, _meshes[p]);
    if (_glyphRaise != 0)
      for (Vertex& v : _meshes[p].vertices) v.position.y += _glyphRaise * _layout.fontSize;
    ApplyMeshEffects(GetObject(), _meshes[p]);
  }
  _meshQuads = _visibleQuads;
  _meshStale = false;
}

// Slot 0 keeps the unwrapped size and slot 1 the size for the last positive width, so asking for
// both in turn does not evict either. A missing system or style gives zero and is not cached, so
// the next call tries again.
glm::vec2 Text::PreferredSize(float width) {
  Preferred& cached = _preferred[width > 0 ? 1 : 0];
  if (cached.valid && cached.width == width) return cached.size;
  auto* system = TextSystem::Current();
  const FontStack* fonts = system ? system->FindStyle(_style) : nullptr;
  if (!fonts) return {0, 0};
  cached = {width,
            system->Layouter().Preferred(*fonts, _text, Settings(*system, {0, 0}, {0.5f, 0.5f}), width),
            true};
  return cached.size;
}

}  // namespace eng
