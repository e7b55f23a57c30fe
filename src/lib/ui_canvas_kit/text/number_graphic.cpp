/*
 * Draws small numbers from glyph quads prepared in advance. Build lays out each number once and
 * stores its quads divided by the point size; Get shares the finished tables through a static
 * cache. The graphic fetches its table on the first Populate that finds a text system, and SetMesh
 * then multiplies the stored quads by the font size. Until that fetch MainTexture returns null.
 */
#include "lib/ui_canvas_kit/text/number_graphic.h"

#include <map>

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/text/glyph_pages.h"
#include "engine/text/text_system.h"

namespace zintra {

namespace {
const eng::RegisterType<NumberGraphic> registered;
}

std::shared_ptr<const NumberMeshData> NumberMeshData::Build(eng::TextSystem& texts, const std::string& style,
                                                            int maxNum, float pointSize) {
  auto data = std::make_shared<NumberMeshData>();
  data->_maxNum = maxNum;
  data->_pointSize = pointSize;
  const eng::FontStack* fonts = texts.FindStyle(style);
  if (!fonts) throw std::runtime_error("NumberMeshData: no font style " + style);
  // Ten single entries plus two for each number from 10 on: 10 + 2 * (maxNum - 9) = 2 * maxNum -
  // 8. For 99 that is 190 entries, the last pair at 188 and 189.
  data->_glyphData.resize(maxNum < 10 ? static_cast<std::size_t>(maxNum) + 1
                                      : static_cast<std::size_t>(2 * maxNum - 8));
  eng::TextSettings settings;
  settings.size = pointSize;
  // Centred on the origin, so scaling in SetMesh grows a number around its middle.
  settings.anchor = eng::TextAnchor::MiddleCenter;
  eng::TextLayout layout;
  for (int n = 0; n <= maxNum; ++n) {
    texts.Layouter().Layout(*fonts, std::to_string(n), settings, layout);
    int first = n < 10 ? n : 2 * n - 10;
    for (std::size_t q = 0; q < layout.quads.size() && q < 2; ++q) {
      const eng::GlyphQuad& quad = layout.quads[q];
      NumberGlyphInfo& g = data->_glyphData[static_cast<std::size_t>(first) + q];
      // The layout's corners run lower left, upper left, upper right, lower right.
      g.PosMin = quad.corners[0] / pointSize;
      // A corner at 16 with point size 64 is stored as 0.25, which becomes 10 at font size 40.
      g.PosMax = quad.corners[2] / pointSize;
      g.UVMin = quad.uvs[0];
      g.UVMax = quad.uvs[2];
      g.page = quad.page;
    }
  }
  return data;
}

std::shared_ptr<const NumberMeshData> NumberMeshData::Get(eng::TextSystem& texts, const std::string& style,
                                                          int maxNum) {
  static std::map<std::pair<std::string, int>, std::shared_ptr<const NumberMeshData>> cache;
  auto& slot = cache[{style, maxNum}];
  // If Build throws for an unknown style, the slot stays empty and the next call tries again.
  if (!slot) slot = Build(texts, style, maxNum);
  return slot;
}

bool NumberMeshData::SetMesh(int num, float fontSize, eng::Color32 color, MeshBuilder& mb) const {
  // Checked before the builder is touched; on false, Populate sets up an empty mesh instead.
  if (num < 0 || num > _maxNum) {
    eng::LogError("[NumberMeshData] Invalid number: {}", num);
    return false;
  }
  const int quads = num < 10 ? 1 : 2;
  // The same indexing as in Build: 7 is entry 7, 10 starts at entry 10, and 42 at 74 with its
  // second digit at 75.
  const int first = num < 10 ? num : 2 * num - 10;
  auto writer = mb.SetUpQuads(quads);
  for (int q = 0; q < quads; ++q) {
    const NumberGlyphInfo& g = _glyphData[static_cast<std::size_t>(first + q)];
    writer.Add(g.PosMin.x * fontSize, g.PosMin.y * fontSize, g.PosMax.x * fontSize, g.PosMax.y * fontSize,
               g.UVMin.x, g.UVMin.y, g.UVMax.x, g.UVMax.y);
  }
  writer.Commit(color);
  return true;
}

// The style and the largest number have no change handler: they are read when the table is first
// fetched, so they must be set before that.
void NumberGraphic::Describe(eng::TypeBuilder<NumberGraphic>& t) {
  t.Base<KitGraphic>()
      .Field<&NumberGraphic::_number>("number")
      .OnChange<&NumberGraphic::SetVerticesDirty>()
      .Field<&NumberGraphic::_fontSize>("fontSize")
      .OnChange<&NumberGraphic::SetVerticesDirty>()
      .Field<&NumberGraphic::_style>("style")
      .Field<&NumberGraphic::_maxNum>("maxNum");
}

void NumberGraphic::Awake() {
  SetMaterial(eng::GlyphPages::Material());
}

void NumberGraphic::SetNumber(int number) {
  if (number == _number) return;
  _number = number;
  SetVerticesDirty();
}

void NumberGraphic::SetFontSize(float size) {
  if (size == _fontSize) return;
  _fontSize = size;
  SetVerticesDirty();
}

// With no current text system this returns null and keeps nothing, so a later call tries again.
const NumberMeshData* NumberGraphic::Data() {
  if (!_data)
    if (auto* texts = eng::TextSystem::Current()) _data = NumberMeshData::Get(*texts, _style, _maxNum);
  return _data.get();
}

const eng::Texture* NumberGraphic::MainTexture() const {
  auto* texts = eng::TextSystem::Current();
  if (!_data || !texts || _data->Page() >= texts->Pages().PageCount()) return nullptr;
  return texts->Pages().Page(_data->Page()).get();
}

void NumberGraphic::Populate(MeshBuilder& mb) {
  const NumberMeshData* data = Data();
  if (!data || !data->SetMesh(_number, _fontSize, VertexColor(), mb)) mb.SetUpEmpty();
}

}  // namespace zintra
