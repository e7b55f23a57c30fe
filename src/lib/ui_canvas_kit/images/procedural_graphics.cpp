/*
 * Computes the meshes of a bubble (28 vertices) and a button (44 vertices) from a definition and a
 * rect. On each rebuild Populate writes fresh positions into the builder's own buffer, while uvs,
 * indices and the button's colours are spans into static tables filled on first use. Positions,
 * uvs, colours and indices come from separate methods that agree only on the vertex order, so a
 * quad moved in one has to move in the others. A mesh is drawn with one texture, so the sprites of
 * a definition must share it.
 */
#include "lib/ui_canvas_kit/images/procedural_graphics.h"

#include <map>
#include <tuple>

#include "engine/reflect/struct_fields.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite_field.h"

namespace zintra {

namespace {
const eng::RegisterType<UIBubble> uiBubble;
const eng::RegisterType<UIButtonGraphic> uiButton;

std::uint32_t IdOf(const eng::SpritePtr& s) {
  return s ? s->id : 0;
}

// Corners lower-left, lower-right, upper-left, upper-right of a sprite's outer rectangle.
std::array<glm::vec2, 4> Corners(const eng::Sprite& s, bool mirrored = false, bool flipped = false) {
  float u0 = s.uv.x, u1 = s.uv.z, v0 = s.uv.y, v1 = s.uv.w;
  if (mirrored) std::swap(u0, u1);
  if (flipped) std::swap(v0, v1);
  return {glm::vec2(u0, v0), glm::vec2(u1, v0), glm::vec2(u0, v1), glm::vec2(u1, v1)};
}
}  // namespace

// --- bubbles ---------------------------------------------------------------------------------------

const eng::FieldType& BubbleDef::AsField() {
  return eng::StructFieldType<BubbleDef>(
      "BubbleDef",
      {ENG_STRUCT_MEMBER(BubbleDef, Body), ENG_STRUCT_MEMBER(BubbleDef, Specular),
       ENG_STRUCT_MEMBER(BubbleDef, SpecularSize), ENG_STRUCT_MEMBER(BubbleDef, SpecularPosition),
       ENG_STRUCT_MEMBER(BubbleDef, ShadowHeight)});
}

// Each quad lists its lower-left, lower-right, upper-left and upper-right vertex; 0, 1, 6, 7
// becomes the triangles 0, 6, 7 and 7, 1, 0. Quad 6, 11, 12, 15 takes up the spare height, the two
// quads with vertex 21 are the tail halves, and the highlight comes last so that it lies over the
// body.
std::span<const std::uint16_t> BubbleGeometry::Indices() {
  static const std::vector<std::uint16_t> indices = [] {
    static constexpr int quads[][4] = {{0, 1, 6, 7},    {1, 2, 7, 8},     {3, 4, 9, 10},    {4, 5, 10, 11},
                                       {6, 11, 12, 15}, {12, 13, 16, 17}, {13, 14, 17, 18}, {14, 15, 18, 19},
                                       {20, 21, 8, 23}, {21, 22, 23, 9},  {24, 25, 26, 27}};
    std::vector<std::uint16_t> out;
    for (const auto& q : quads)
      for (int i : {q[0], q[2], q[3], q[3], q[1], q[0]}) out.push_back(static_cast<std::uint16_t>(i));
    return out;
  }();
  return indices;
}

// Keyed by the sprite ids alone, since the definition's sizes and offsets do not affect uvs. The
// mesh channel keeps only a pointer to the result, which works because map entries do not move
// when others are added and nothing here erases them.
std::span<const glm::vec2> BubbleGeometry::GetUVs(const BubbleDef& def) {
  static std::map<std::pair<std::uint32_t, std::uint32_t>, std::array<glm::vec2, VertexCount>> cache;
  auto [it, fresh] = cache.try_emplace({IdOf(def.Body), IdOf(def.Specular)});
  if (fresh && def.Body) {
    const eng::Sprite& b = *def.Body;
    const float U0 = b.uv.x, U1 = b.innerUv.x, U3 = b.uv.z;
    const float V0 = b.uv.y, V1 = b.innerUv.y, V2 = b.innerUv.w, V3 = b.uv.w;
    auto& uv = it->second;
    // Both side columns read the sprite from its right edge U3 inwards to U1, so the left side is
    // the right one mirrored. Between two neighbouring U1 vertices the texture has no width, so
    // those parts stretch without distortion.
    const float band[6] = {U3, U1, U1, U1, U1, U3};
    for (int i = 0; i < 6; ++i) uv[i] = {band[i], V1}, uv[6 + i] = {band[i], V2};
    const float top[4] = {U3, U1, U1, U3};
    // Vertices 6, 11, 12 and 15 all end up at (U3, V2), so the quad between the lower and upper
    // bands is filled from a single point at any height.
    for (int i = 0; i < 4; ++i) uv[12 + i] = {top[i], V2}, uv[16 + i] = {top[i], V3};
    // The sprite holds half a tail: U1 is its outer side and U0 its middle, shared by both halves
    // through vertices 21 and 23.
    uv[20] = {U1, V0}, uv[21] = {U0, V0}, uv[22] = {U1, V0}, uv[23] = {U0, V2};
    auto spec = def.Specular ? Corners(*def.Specular) : Corners(b);
    for (int i = 0; i < 4; ++i) uv[24 + i] = spec[i];
  }
  return it->second;
}

void BubbleGeometry::SetUpPoses(glm::vec4 r, const BubbleDef& def, float m, std::span<glm::vec3> p) {
  const eng::Sprite& b = *def.Body;
  const float x0 = r.x, x1 = r.x + r.z, y0 = r.y, y1 = r.y + r.w, xm = (x0 + x1) / 2;
  const float bl = b.border.x, bb = b.border.y, br = b.border.z, bt = b.border.w, H = b.size.y;
  const float yb = y0 - static_cast<float>(def.ShadowHeight) * m;
  const float ytip = yb - bb * m;
  // From the tail's tip to this row is the sprite's height without its top border, unstretched.
  // With y0 = 0, H = 64, bt = 16, bb = 8, ShadowHeight = 4 and m = 1, yb is -4, ytip -12 and ya
  // 36. The row stays at or below yc while the rect is at least (H - bb - ShadowHeight) * m high,
  // here 52.
  const float ya = ytip + (H - bt) * m;
  const float yc = y1 - bt * m;
  const float xl = x0 + br * m, xr = x1 - br * m;  // both side columns by the right border
  const float xtl = xm - bl * m, xtr = xm + bl * m;
  const float band[6] = {x0, xl, xtl, xtr, xr, x1};
  for (int i = 0; i < 6; ++i) p[i] = {band[i], yb, 0}, p[6 + i] = {band[i], ya, 0};
  const float top[4] = {x0, xl, xr, x1};
  for (int i = 0; i < 4; ++i) p[12 + i] = {top[i], yc, 0}, p[16 + i] = {top[i], y1, 0};
  p[20] = {xtl, ytip, 0}, p[21] = {xm, ytip, 0}, p[22] = {xtr, ytip, 0}, p[23] = {xm, ya, 0};
  const float sx = x0 + def.SpecularPosition.x * m, sy = y1 - def.SpecularPosition.y * m;
  const float z = static_cast<float>(def.SpecularSize) * m;
  p[24] = {sx, sy - z, 0}, p[25] = {sx + z, sy - z, 0}, p[26] = {sx, sy, 0}, p[27] = {sx + z, sy, 0};
}

void BubbleGeometry::Fill(glm::vec4 rect, const BubbleDef& def, eng::Color32 color, float m,
                          MeshBuilder& mb) {
  SetUpPoses(rect, def, m, mb.Poses.SetUp(VertexCount));
  mb.UVs.SetUp(GetUVs(def));
  mb.Colors.SetUp(color, VertexCount);
  mb.Indices.SetUp(Indices());
}

void UIBubble::Describe(eng::TypeBuilder<UIBubble>& t) {
  // A new def can change the texture that MainTexture returns, so it marks everything dirty; the
  // multiplier only moves vertices.
  t.Base<KitGraphic>()
      .Field<&UIBubble::_def>("def")
      .OnChange<&UIBubble::SetAllDirty>()
      .Field<&UIBubble::_borderMultiplier>("borderMultiplier")
      .OnChange<&UIBubble::SetVerticesDirty>();
}

void UIBubble::SetDef(BubbleDef def) {
  _def = std::move(def);
  SetAllDirty();
}

void UIBubble::Populate(MeshBuilder& mb) {
  if (!_def.Body) return;
  BubbleGeometry::Fill(LocalRect(), _def, VertexColor(), _borderMultiplier, mb);
}

// --- buttons ---------------------------------------------------------------------------------------

const eng::FieldType& ButtonSprites::AsField() {
  return eng::StructFieldType<ButtonSprites>(
      "ButtonSprites", {ENG_STRUCT_MEMBER(ButtonSprites, Quarter), ENG_STRUCT_MEMBER(ButtonSprites, Circle),
                        ENG_STRUCT_MEMBER(ButtonSprites, Shade)});
}

const eng::FieldType& ButtonDimensions::AsField() {
  return eng::StructFieldType<ButtonDimensions>(
      "ButtonDimensions",
      {ENG_STRUCT_MEMBER(ButtonDimensions, Intrusion), ENG_STRUCT_MEMBER(ButtonDimensions, ShadeThickness),
       ENG_STRUCT_MEMBER(ButtonDimensions, ShadeHeight), ENG_STRUCT_MEMBER(ButtonDimensions, SpecularSize),
       ENG_STRUCT_MEMBER(ButtonDimensions, SpecularPosition)});
}

const eng::FieldType& ButtonColorSet::AsField() {
  return eng::StructFieldType<ButtonColorSet>(
      "ButtonColorSet",
      {ENG_STRUCT_MEMBER(ButtonColorSet, Center), ENG_STRUCT_MEMBER(ButtonColorSet, Specular),
       ENG_STRUCT_MEMBER(ButtonColorSet, Shade), ENG_STRUCT_MEMBER(ButtonColorSet, Text)});
}

std::span<const glm::vec2> ButtonSprites::UVs() const {
  static std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, std::array<glm::vec2, 44>> cache;
  auto [it, fresh] = cache.try_emplace({IdOf(Quarter), IdOf(Circle), IdOf(Shade)});
  if (fresh && Quarter) {
    auto& uv = it->second;
    // One point repeated on all four corners gives a flat fill, so these quads can stretch to any
    // size and are tinted by the vertex colour.
    const glm::vec2 w{Quarter->uv.x, Quarter->uv.y};
    const eng::Sprite& shade = Shade ? *Shade : *Quarter;
    auto put = [&](int quad, const std::array<glm::vec2, 4>& corners) {
      for (int i = 0; i < 4; ++i) uv[quad * 4 + i] = corners[i];
    };
    const std::array<glm::vec2, 4> white{w, w, w, w};
    put(0, Corners(shade, true)), put(1, Corners(shade)), put(2, white);
    // Unchanged, the sprite serves as the upper-right corner; flipping gives the lower corners and
    // mirroring the left ones, so one picture makes all four.
    put(3, Corners(*Quarter, true, true)), put(4, Corners(*Quarter, false, true)), put(5, white);
    put(6, Corners(*Quarter, true)), put(7, Corners(*Quarter)), put(8, white);
    put(9, white);
    put(10, Corners(Circle ? *Circle : *Quarter));
  }
  return it->second;
}

// Text is left out of the key because the mesh does not use it. Sets that round to the same 8-bit
// colours share one entry.
std::span<const eng::Color32> ButtonColorSet::Colors() const {
  static std::map<std::array<std::uint32_t, 3>, std::array<eng::Color32, 44>> cache;
  auto pack = [](const eng::Color& c) {
    eng::Color32 b = eng::ToColor32(c);
    return std::uint32_t(b.r) << 24 | std::uint32_t(b.g) << 16 | std::uint32_t(b.b) << 8 | b.a;
  };
  auto [it, fresh] = cache.try_emplace({pack(Center), pack(Specular), pack(Shade)});
  if (fresh) {
    auto& c = it->second;
    // Vertices 0 to 11 are the shade strip, 12 to 39 the edges and body, 40 to 43 the highlight,
    // in drawing order from back to front.
    for (int i = 0; i < 44; ++i) c[i] = eng::ToColor32(i < 12 ? Shade : i < 40 ? Center : Specular);
  }
  return it->second;
}

// Each position is an unscaled offset from the button edge its vertex belongs to, negative where
// it points inwards from the right or top edge. SetVertices adds the edges.
std::array<glm::vec3, ButtonDimensions::VertexCount> ButtonDimensions::CreateVertexTemplate() const {
  std::array<glm::vec3, VertexCount> v{};
  int n = 0;
  auto rect = [&](float x, float y, float w, float h) {
    v[n++] = {x, y, 0}, v[n++] = {x + w, y, 0}, v[n++] = {x, y + h, 0}, v[n++] = {x + w, y + h, 0};
  };
  const float I = Intrusion;
  auto strip = [&](float y, float thickness, float height) {
    rect(0, y, I, height);
    rect(-I, y, I, height);
    rect(I, y, -2 * I, thickness);
  };
  strip(0, ShadeThickness, ShadeHeight);
  strip(ShadeThickness, I, I);
  strip(-I, I, I);
  rect(0, ShadeHeight, 0, -I - ShadeHeight);
  rect(SpecularPosition.x, -SpecularPosition.y - SpecularSize, SpecularSize, SpecularSize);
  return v;
}

// Scaling comes before the half sizes are added, so the factor changes corners, shade and
// highlight but not the overall size. At width 200, Intrusion 10 and factor 2 the left corners
// span -100 to -80.
void ButtonDimensions::SetVertices(float width, float height, float s, std::span<glm::vec3> out) const {
  auto t = CreateVertexTemplate();
  const float hw = width / 2, hh = height / 2;
  for (int i = 0; i < VertexCount; ++i) {
    glm::vec3 p = t[i] * s;
    if (i < 24) p.y -= hh;
    if (i >= 24 && i < 36) p.y += hh;
    if (i < 36) {
      // In a strip of 12 the first quad goes to the left edge and the second to the right, while
      // the third has its even vertices on the left and its odd ones on the right.
      int inStrip = i % 12;
      if (inStrip < 4)
        p.x -= hw;
      else if (inStrip < 8)
        p.x += hw;
      else
        p.x += (inStrip % 2 == 0) ? -hw : hw;
    } else if (i < 40) {
      static constexpr glm::vec2 corner[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
      p.x += corner[i - 36].x * hw;
      p.y += corner[i - 36].y * hh;
    } else {
      p.x -= hw;
      p.y += hh;
    }
    out[i] = p;
  }
}

void UIButtonGraphic::Describe(eng::TypeBuilder<UIButtonGraphic>& t) {
  t.Base<KitGraphic>()
      .Field<&UIButtonGraphic::_sprites>("sprites")
      .OnChange<&UIButtonGraphic::SetAllDirty>()
      .Field<&UIButtonGraphic::_dimensions>("dimensions")
      .OnChange<&UIButtonGraphic::SetVerticesDirty>()
      .Field<&UIButtonGraphic::_colorSet>("colorSet")
      .OnChange<&UIButtonGraphic::SetVerticesDirty>()
      .Field<&UIButtonGraphic::_scaleFactor>("scaleFactor")
      .OnChange<&UIButtonGraphic::SetVerticesDirty>();
}

void UIButtonGraphic::SetColorSet(const ButtonColorSet& set) {
  _colorSet = set;
  SetVerticesDirty();
}

void UIButtonGraphic::SetSprites(ButtonSprites sprites) {
  _sprites = std::move(sprites);
  SetAllDirty();
}

void UIButtonGraphic::SetDimensions(const ButtonDimensions& dimensions) {
  _dimensions = dimensions;
  SetVerticesDirty();
}

void UIButtonGraphic::SetScaleFactor(float factor) {
  _scaleFactor = factor;
  SetVerticesDirty();
}

void UIButtonGraphic::Populate(MeshBuilder& mb) {
  // Quarter supplies the texture and the flat fill point, so nothing is built without it; a
  // missing Circle or Shade is replaced by it in UVs.
  if (!_sprites.Quarter) return;
  glm::vec4 r = LocalRect();
  _dimensions.SetVertices(r.z, r.w, _scaleFactor, mb.Poses.SetUp(ButtonDimensions::VertexCount));
  mb.UVs.SetUp(_sprites.UVs());
  mb.Colors.SetUp(_colorSet.Colors());
  mb.Indices.SetUpQuad(ButtonDimensions::QuadCount);
}

}  // namespace zintra
