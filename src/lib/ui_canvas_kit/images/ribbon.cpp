/*
 * Assembles a ribbon from sprite meshes in two stages. Build lays out a geometry that does not
 * depend on the width: the right half's vertices, then their mirror images, then the quads that
 * stretch; Get keeps it per set of sprites. Fill scales a copy of the positions and slides the
 * halves apart to the wanted width, while CreateColors tints ranges marked by the pointers Build
 * recorded. The mesh builder points into the cached uvs, indices and colours, so a geometry has to
 * outlive its use there.
 */
#include "lib/ui_canvas_kit/images/ribbon.h"

#include <map>

#include "engine/reflect/struct_fields.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite_field.h"
#include "lib/ui_canvas_kit/images/ui_mesh_generator.h"

namespace zintra {

namespace {
const eng::RegisterType<UIRibbon> uiRibbon;
constexpr float kScale = 100;  // canvas units a world unit of a sprite

std::uint32_t IdOf(const eng::SpritePtr& s) {
  return s ? s->id : 0;
}
std::uint32_t Pack(eng::Color32 c) {
  return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
}

// Writes sprite meshes into the right half and their mirror into the left half.
struct HalfWriter {
  std::vector<glm::vec3>& poses;
  std::vector<glm::vec2>& uvs;
  std::vector<std::uint16_t>& indices;
  int mirrorV, mirrorN;
  int v = 0, n = 0;

  // Each vertex is written twice, mirrorV apart and with x negated, and each index twice, mirrorN
  // apart. The index order is not reversed, so the left half winds the other way. The cursors then
  // move past this mesh, so the next sprite is drawn over it. Indices are 16-bit, which limits a
  // geometry to 65536 vertices.
  void AddMirrored(const eng::Sprite& sprite, float y) {
    const SpriteMeshInfo& mesh = SpriteMeshCache::Get(sprite);
    for (int k = 0; k < mesh.VertCount(); ++k) {
      glm::vec2 p = mesh.Poses[k] * kScale;
      poses[v + k] = {p.x, p.y + y, 0};
      poses[v + k + mirrorV] = {-p.x, p.y + y, 0};
      uvs[v + k] = uvs[v + k + mirrorV] = mesh.UV[k];
    }
    for (int j = 0; j < mesh.IndexCount(); ++j) {
      indices[n + j] = static_cast<std::uint16_t>(mesh.Index[j] + v);
      indices[n + j + mirrorN] = static_cast<std::uint16_t>(mesh.Index[j] + v + mirrorV);
    }
    v += mesh.VertCount();
    n += mesh.IndexCount();
  }
  // A quad at vertex `first`, index `at`: (x0, y0) to (x1, y1), one uv.
  void Quad(int first, int at, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, glm::vec2 uv) {
    poses[first] = {a, 0}, poses[first + 1] = {b, 0}, poses[first + 2] = {c, 0}, poses[first + 3] = {d, 0};
    for (int i = 0; i < 4; ++i) uvs[first + i] = uv;
    const int order[6] = {0, 1, 3, 3, 2, 0};
    for (int i = 0; i < 6; ++i) indices[at + i] = static_cast<std::uint16_t>(first + order[i]);
  }
};

// A missing sprite counts as nothing, just as Build skips it; the buffers are sized from these
// sums, so they must match what AddMirrored writes.
int Verts(const eng::SpritePtr& s) {
  return s ? SpriteMeshCache::Get(*s).VertCount() : 0;
}
int Indices(const eng::SpritePtr& s) {
  return s ? SpriteMeshCache::Get(*s).IndexCount() : 0;
}
glm::vec2 SolidUV(const eng::Sprite& center) {
  return {center.uv.x, (center.uv.y + center.uv.w) / 2};
}
}  // namespace

const eng::FieldType& RibbonSprites::AsField() {
  return eng::StructFieldType<RibbonSprites>(
      "RibbonSprites", {ENG_STRUCT_MEMBER(RibbonSprites, Center), ENG_STRUCT_MEMBER(RibbonSprites, Wing1),
                        ENG_STRUCT_MEMBER(RibbonSprites, Wing2), ENG_STRUCT_MEMBER(RibbonSprites, Shade),
                        ENG_STRUCT_MEMBER(RibbonSprites, Shadow1), ENG_STRUCT_MEMBER(RibbonSprites, Shadow2),
                        ENG_STRUCT_MEMBER(RibbonSprites, Shadow3)});
}

const eng::FieldType& RibbonColorSetDef::AsField() {
  return eng::StructFieldType<RibbonColorSetDef>(
      "RibbonColorSet",
      {ENG_STRUCT_MEMBER(RibbonColorSetDef, Center), ENG_STRUCT_MEMBER(RibbonColorSetDef, Wing),
       ENG_STRUCT_MEMBER(RibbonColorSetDef, Shade), ENG_STRUCT_MEMBER(RibbonColorSetDef, Shadow),
       ENG_STRUCT_MEMBER(RibbonColorSetDef, Text)});
}

// The extra vertices and indices are reserved at the front of each half, so what is put there
// later is drawn beneath that half's pieces. With Wing2, Wing1, Shade and Center of 8, 6, 4 and 10
// vertices and no extras, _shadePointer is 14, _centerPointer 18, _half 28 and the total 2 * 28 +
// 4 = 60. Center must be set.
RibbonGeometry RibbonGeometry::Build(const RibbonSprites& s, int extraVertices, int extraIndices,
                                     int extraQuads) {
  RibbonGeometry g;
  const float h = s.Center->size.y;
  const int V = extraVertices + Verts(s.Center) + Verts(s.Wing1) + Verts(s.Wing2) + Verts(s.Shade);
  const int N = extraIndices + Indices(s.Center) + Indices(s.Wing1) + Indices(s.Wing2) + Indices(s.Shade);
  const int total = 2 * V + 4 * (extraQuads + 1);
  g._poses.resize(total);
  g._uvs.resize(total);
  g._indices.resize(2 * N + 6 * (extraQuads + 1));
  g._half = V;
  HalfWriter w{g._poses, g._uvs, g._indices, V, N, extraVertices, extraIndices};
  // All but the centre piece are lowered by half the centre's height.
  if (s.Wing2) w.AddMirrored(*s.Wing2, -h / 2);
  if (s.Wing1) w.AddMirrored(*s.Wing1, -h / 2);
  g._shadePointer = w.v;
  if (s.Shade) w.AddMirrored(*s.Shade, -h / 2);
  g._centerPointer = w.v;
  w.AddMirrored(*s.Center, 0);
  const float wC = s.Center->size.x;
  // The ends start out swapped, and Fill moves them past each other by half the width: at width
  // 400, scale 1 and wC = 30 the quad runs from -170 to 170.
  w.Quad(total - 4, static_cast<int>(g._indices.size()) - 6, {wC, -h / 2}, {-wC, -h / 2}, {wC, h / 2},
         {-wC, h / 2}, SolidUV(*s.Center));
  g._wingPointer = extraVertices;
  return g;
}

RibbonGeometry RibbonGeometry::CreateBaseGeometry(const RibbonSprites& sprites) {
  return Build(sprites, 0, 0, 0);
}

RibbonGeometry RibbonGeometry::CreateGeometryWithShadow(const RibbonSprites& s) {
  const int v0 = Verts(s.Shadow1) + Verts(s.Shadow2) + Verts(s.Shadow3) + 4;
  const int n0 = Indices(s.Shadow1) + Indices(s.Shadow2) + Indices(s.Shadow3) + 6;
  RibbonGeometry g = Build(s, v0, n0, 1);
  g._shadow = true;
  // The last 12 indices belong to the two stretching quads; the rest divides evenly between the
  // halves.
  const int V = g._half, N = (static_cast<int>(g._indices.size()) - 12) / 2;
  const float y = -s.Center->size.y / 2;
  HalfWriter w{g._poses, g._uvs, g._indices, V, N, 0, 0};
  if (s.Shadow3) w.AddMirrored(*s.Shadow3, y);
  if (s.Shadow2) w.AddMirrored(*s.Shadow2, y);
  if (s.Shadow1) w.AddMirrored(*s.Shadow1, y);
  const glm::vec2 uv = SolidUV(*s.Center);
  // The strap under the centre, and its mirror.
  w.Quad(w.v, w.n, {-41, y - 23}, {43, y - 23}, {-41, y - 15}, {43, y - 15}, uv);
  w.Quad(w.v + V, w.n + N, {41, y - 23}, {-43, y - 23}, {41, y - 15}, {-43, y - 15}, uv);
  const int total = g.VertexCount();
  w.Quad(total - 8, static_cast<int>(g._indices.size()) - 12, {50, y - 8}, {-50, y - 8}, {50, y}, {-50, y},
         uv);
  return g;
}

// Builds a geometry only on the first request for its key. The reference stays valid because map
// entries do not move and nothing here erases them.
const RibbonGeometry& RibbonGeometry::Get(const RibbonSprites& s, bool shadow) {
  static std::map<std::array<std::uint32_t, 8>, RibbonGeometry> cache;
  std::array<std::uint32_t, 8> key{IdOf(s.Center),  IdOf(s.Wing1),   IdOf(s.Wing2),   IdOf(s.Shade),
                                   IdOf(s.Shadow1), IdOf(s.Shadow2), IdOf(s.Shadow3), shadow ? 1u : 0u};
  auto it = cache.find(key);
  if (it == cache.end())
    it = cache.emplace(key, shadow ? CreateGeometryWithShadow(s) : CreateBaseGeometry(s)).first;
  return it->second;
}

void RibbonGeometry::Fill(float width, float s, MeshBuilder& mb) const {
  const int total = VertexCount();
  auto out = mb.Poses.SetUp(total);
  const float hw = width / 2;
  for (int i = 0; i < total; ++i) out[i] = _poses[i] * s;
  // Added after scaling, so the scale factor resizes the pieces but not the distance between the
  // halves: at width 400 each moves by 200 whatever the factor.
  for (int i = 0; i < _half; ++i) out[i].x += hw, out[_half + i].x -= hw;
  auto spread = [&](int first) {  // a quad whose first and third corners sit left of the middle
    out[first].x -= hw, out[first + 2].x -= hw;
    out[first + 1].x += hw, out[first + 3].x += hw;
  };
  spread(total - 4);
  if (_shadow) spread(total - 8);
  mb.UVs.SetUp(std::span<const glm::vec2>(_uvs));
  mb.Indices.SetUp(std::span<const std::uint16_t>(_indices));
}

std::vector<eng::Color32> RibbonGeometry::CreateColors(const RibbonColorSet& c) const {
  const int total = VertexCount();
  // Starting from Center already covers the centre pieces and the last quad; the loop then
  // recolours the other ranges at the same offsets in both halves. Without a shadow _wingPointer
  // is 0, so its first range is empty.
  std::vector<eng::Color32> colors(total, c.Center);
  for (int base : {0, _half}) {
    for (int i = 0; i < _wingPointer; ++i) colors[base + i] = c.Shadow;
    for (int i = _wingPointer; i < _shadePointer; ++i) colors[base + i] = c.Wing;
    for (int i = _shadePointer; i < _centerPointer; ++i) colors[base + i] = c.Shade;
  }
  if (_shadow)
    for (int i = total - 8; i < total - 4; ++i) colors[i] = c.Shadow;
  return colors;
}

// Kept per geometry because the table's length and ranges follow that geometry's layout. A linear
// search compares the four packed colours the mesh uses.
std::span<const eng::Color32> RibbonGeometry::CachedColors(const RibbonColorSet& c) const {
  std::array<std::uint32_t, 4> key{Pack(c.Center), Pack(c.Wing), Pack(c.Shade), Pack(c.Shadow)};
  for (auto& [k, colors] : _colorCache)
    if (k == key) return colors;
  _colorCache.emplace_back(key, CreateColors(c));
  return _colorCache.back().second;
}

void UIRibbon::Describe(eng::TypeBuilder<UIRibbon>& t) {
  t.Base<KitGraphic>()
      .Field<&UIRibbon::_sprites>("sprites")
      .OnChange<&UIRibbon::SetAllDirty>()
      .Field<&UIRibbon::_colorSet>("colorSet")
      .OnChange<&UIRibbon::SetVerticesDirty>()
      .Field<&UIRibbon::_shadow>("shadow")
      .OnChange<&UIRibbon::SetVerticesDirty>()
      .Field<&UIRibbon::_scaleFactor>("scaleFactor")
      .OnChange<&UIRibbon::SetVerticesDirty>();
}

void UIRibbon::OverrideColorSet(const RibbonColorSet& colors) {
  _overridenColorSet = colors;
  SetVerticesDirty();
}

void UIRibbon::Populate(MeshBuilder& mb) {
  if (!_sprites.Center) return;
  const RibbonGeometry& geometry = RibbonGeometry::Get(_sprites, _shadow);
  geometry.Fill(LocalRect().z, _scaleFactor, mb);
  // An override wins for as long as it is set, so changes to _colorSet do not show until then.
  const RibbonColorSet colors =
      _overridenColorSet ? *_overridenColorSet : static_cast<RibbonColorSet>(_colorSet);
  mb.Colors.SetUp(geometry.CachedColors(colors));
}

}  // namespace zintra
