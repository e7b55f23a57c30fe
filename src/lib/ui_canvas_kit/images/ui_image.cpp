/*
 * Turns sprites, textures, ready meshes and gradients into canvas geometry. Setters store a value
 * and mark vertices, material or both; Populate later reads the stored state and the local rect
 * and fills the mesh builder with positions, uvs, indices and colours. Sprite layouts are
 * delegated to UIMeshGenerator and UIMeshGenerator2, while solid, textured and gradient rects are
 * built here. The solid and gradient images share SolidUVCache, which gives every vertex one uv so
 * that only vertex colour shows variation.
 */
#include "lib/ui_canvas_kit/images/ui_image.h"

#include <unordered_map>

#include "engine/reflect/struct_fields.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace zintra {

namespace {
// Nothing below reads these constants: constructing them is what registers the types, so a new
// image type needs its own line here beside its Describe.
const eng::RegisterType<UIImage> uiImage;
const eng::RegisterType<UISpriteImage> uiSpriteImage;
const eng::RegisterType<UISolidImage> uiSolidImage;
const eng::RegisterType<UITextureImage> uiTextureImage;
const eng::RegisterType<UITexturePattern> uiTexturePattern;
const eng::RegisterType<UIMeshRuntimeGraphic> uiMeshRuntimeGraphic;
const eng::RegisterType<NonDrawingGraphic> nonDrawingGraphic;
const eng::RegisterType<UIGradationRect> uiGradationRect;

// Local rects are x, y, width, height, so z and w are sizes and not the far corner.
MeshRect ToMeshRect(glm::vec4 r) {
  return {r.x, r.y, r.z, r.w};
}

// False when either sprite is null, so gaining or losing a sprite also counts as a texture change
// and marks the material.
bool SameTexture(const eng::SpritePtr& a, const eng::SpritePtr& b) {
  return a && b && a->texture == b->texture;
}

// With both anchors on one point the rect no longer stretches with its parent, and sizeDelta is
// the size itself. The old anchorMax is lost.
void AnchorsTogether(eng::RectTransform& rect, glm::vec2 size) {
  rect.anchorMax = rect.anchorMin;
  rect.sizeDelta = size;
  rect.SetDirty();
}
}  // namespace

// --- UIImage -------------------------------------------------------------------------------------

void UIImage::Describe(eng::TypeBuilder<UIImage>& t) {
  // A change made through a described field goes past the setters, so it marks everything instead
  // of working out what is affected.
  t.Base<KitGraphic>()
      .Field<&UIImage::_sprite>("sprite")
      .OnChange<&UIImage::SetAllDirty>()
      .Field<&UIImage::_method>("method")
      .OnChange<&UIImage::SetAllDirty>()
      .Field<&UIImage::_borderMultiplier>("borderMultiplier")
      .OnChange<&UIImage::SetAllDirty>();
}

void UIImage::SetSprite(eng::SpritePtr sprite) {
  if (sprite == _sprite) return;
  // Must be worked out before the move below overwrites the old sprite. Two sprites of one atlas
  // share a texture, so swapping them rebuilds vertices only.
  bool sameTexture = SameTexture(_sprite, sprite);
  _sprite = std::move(sprite);
  SetVerticesDirty();
  if (!sameTexture) SetMaterialDirty();
}

// Unlike the sprite and the multiplier, the method is not compared first, so setting the same one
// still causes a rebuild.
void UIImage::SetMethod(UIMeshGenerationMethod method) {
  _method = method;
  SetVerticesDirty();
}

void UIImage::SetBorderMultiplier(float m) {
  if (m == _borderMultiplier) return;
  _borderMultiplier = m;
  SetVerticesDirty();
}

void UIImage::SetNativeSize() {
  if (!_sprite) return;  // nothing to measure by
  // The border multiplier plays no part in this size; only the layout and the sprite's pixel size
  // do.
  AnchorsTogether(Rect(), UIMeshGenerator::NativeSize(_method, *_sprite));
  SetAllDirty();
}

void UIImage::Populate(MeshBuilder& mb) {
  if (!_sprite) {
    mb.SetUpEmpty();
    return;
  }
  UIMeshGenerator::Generate(_method, ToMeshRect(LocalRect()), *_sprite, _borderMultiplier, mb);
  // Comes after Generate because it needs one colour for each position the layout has just made,
  // and that number differs by layout.
  mb.Colors.SetUp(VertexColor(), mb.Poses.Count());
}

// --- UISpriteImage -------------------------------------------------------------------------------

void UISpriteImage::Describe(eng::TypeBuilder<UISpriteImage>& t) {
  t.Base<KitGraphic>()
      .Field<&UISpriteImage::_sprite>("sprite")
      .OnChange<&UISpriteImage::SetAllDirty>()
      .Field<&UISpriteImage::_scaleFactor>("scaleFactor")
      .OnChange<&UISpriteImage::SetAllDirty>()
      .Field<&UISpriteImage::_method>("method")
      .OnChange<&UISpriteImage::SetAllDirty>();
}

void UISpriteImage::SetSprite(eng::SpritePtr sprite) {
  if (sprite == _sprite) return;
  bool sameTexture = SameTexture(_sprite, sprite);
  _sprite = std::move(sprite);
  SetVerticesDirty();
  if (!sameTexture) SetMaterialDirty();
}

void UISpriteImage::SetMethod(UIMeshGenerationMethod2 method) {
  _method = method;
  SetVerticesDirty();
}

void UISpriteImage::SetScaleFactor(float factor) {
  _scaleFactor = factor;
  SetVerticesDirty();
}

// Takes all three values at once and marks both vertices and material without comparing, so the
// other image's sprite may come from any texture.
void UISpriteImage::CopySpriteScaleFactorMethod(const UISpriteImage& other) {
  _sprite = other._sprite;
  _scaleFactor = other._scaleFactor;
  _method = other._method;
  SetVerticesDirty();
  SetMaterialDirty();
}

void UISpriteImage::Populate(MeshBuilder& mb) {
  if (!_sprite) {
    mb.SetUpEmpty();
    return;
  }
  // The local rect is not passed on: resizing the rect leaves this mesh's size as it is, and only
  // the scale factor changes it.
  UIMeshGenerator2::Generate(_method, *_sprite, _scaleFactor, mb);
  mb.Colors.SetUp(VertexColor(), mb.Poses.Count());
}

// --- solid patches -------------------------------------------------------------------------------

glm::vec2 SolidUVCache::Get(const eng::Sprite& sprite) {
  // Keyed by sprite id for the whole run: the first uv stored under an id is the one returned from
  // then on, even if the sprite's inner uv changes later.
  static std::unordered_map<std::uint32_t, glm::vec2> cache;
  auto [it, fresh] = cache.try_emplace(sprite.id, glm::vec2(sprite.innerUv.x, sprite.innerUv.y));
  return it->second;
}

void UISolidImage::Describe(eng::TypeBuilder<UISolidImage>& t) {
  t.Base<KitGraphic>().Field<&UISolidImage::_sprite>("sprite").OnChange<&UISolidImage::SetAllDirty>();
}

void UISolidImage::SetSprite(eng::SpritePtr sprite) {
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  // The uv comes from the sprite, so vertices need a rebuild even when the texture is the same.
  SetVerticesDirty();
  SetMaterialDirty();
}

void UISolidImage::Populate(MeshBuilder& mb) {
  if (!_sprite) return;
  glm::vec4 r = LocalRect();
  glm::vec2 uv = SolidUVCache::Get(*_sprite);
  // Both corners get the same uv, so the whole quad samples one point and its size never stretches
  // a picture.
  mb.SetUpQuad({r.x, r.y}, {r.x + r.z, r.y + r.w}, uv, uv, VertexColor());
}

// --- textures ------------------------------------------------------------------------------------

void UITextureImage::Describe(eng::TypeBuilder<UITextureImage>& t) {
  t.Base<KitGraphic>();
}

void UITextureImage::SetTexture(eng::TexturePtr texture) {
  if (texture == _texture) return;
  _texture = std::move(texture);
  SetMaterialDirty();  // the quad stays as it is
}

void UITextureImage::SetNativeSize() {
  if (!_texture) return;
  // One canvas unit per texel: a 256 x 128 texture gives a 256 x 128 rect.
  AnchorsTogether(Rect(), {_texture->Width(), _texture->Height()});
}

void UITextureImage::Populate(MeshBuilder& mb) {
  glm::vec4 r = LocalRect();
  mb.SetUpQuadFullUV({r.x, r.y}, {r.x + r.z, r.y + r.w}, VertexColor());
}

void UITexturePattern::Describe(eng::TypeBuilder<UITexturePattern>& t) {
  t.Base<KitGraphic>()
      .Field<&UITexturePattern::_uvOffset>("uvOffset")
      .OnChange<&UITexturePattern::SetAllDirty>()
      .Field<&UITexturePattern::_uvScale>("uvScale")
      .OnChange<&UITexturePattern::SetAllDirty>();
}

void UITexturePattern::SetTexture(eng::TexturePtr texture) {
  _texture = std::move(texture);
  // Uvs beyond 1 repeat only under this wrap mode. It is set on the texture object itself, so
  // others drawing the same texture get it too.
  if (_texture) _texture->SetWrap(eng::TextureWrap::Repeat);
  // The texture's size enters the uvs in Populate, so a new texture needs new vertices, unlike in
  // UITextureImage.
  SetVerticesDirty();
  SetMaterialDirty();
}

void UITexturePattern::SetUVOffset(glm::vec2 offset) {
  if (offset == _uvOffset) return;
  _uvOffset = offset;
  SetVerticesDirty();
}

void UITexturePattern::SetUVScale(float scale) {
  if (scale == _uvScale) return;
  _uvScale = scale;
  SetVerticesDirty();
}

void UITexturePattern::Populate(MeshBuilder& mb) {
  if (!_texture) return;
  glm::vec4 r = LocalRect();
  // The uv span is the rect's size counted in scaled tiles. A rect 320 wide with a 64 texel
  // texture at scale 2 spans 320 / 128 = 2.5 repeats; the offset shifts both corners alike and
  // leaves the count unchanged.
  glm::vec2 uvMax{r.z / (_uvScale * static_cast<float>(_texture->Width())) + _uvOffset.x,
                  r.w / (_uvScale * static_cast<float>(_texture->Height())) + _uvOffset.y};
  mb.SetUpQuad({r.x, r.y}, {r.x + r.z, r.y + r.w}, _uvOffset, uvMax, VertexColor());
}

// --- meshes and hit areas ------------------------------------------------------------------------

void UIMeshRuntimeGraphic::Describe(eng::TypeBuilder<UIMeshRuntimeGraphic>& t) {
  t.Base<eng::Graphic>();
}

// The same pointer still marks the vertices, so a mesh edited in place can be handed over again to
// have it copied anew.
void UIMeshRuntimeGraphic::SetMesh(std::shared_ptr<const eng::Mesh> mesh) {
  _mesh = std::move(mesh);
  SetVerticesDirty();
}

void UIMeshRuntimeGraphic::SetTexture(eng::TexturePtr texture) {
  if (texture == _mainTexture) return;
  _mainTexture = std::move(texture);
  SetMaterialDirty();
}

void UIMeshRuntimeGraphic::UpdateGeometry() {
  if (!_mesh) return;  // the last mesh stays on screen
  // Vertices and indices are copied, so the shared mesh is left untouched and can serve several
  // graphics.
  WorkMesh().vertices.assign(_mesh->vertices.begin(), _mesh->vertices.end());
  WorkMesh().indices.assign(_mesh->indices.begin(), _mesh->indices.end());
}

void NonDrawingGraphic::Describe(eng::TypeBuilder<NonDrawingGraphic>& t) {
  t.Base<eng::Graphic>();
}

// --- gradients -----------------------------------------------------------------------------------

const eng::FieldType& GradientKey::AsField() {
  return eng::StructFieldType<GradientKey>(
      "GradientKey", {ENG_STRUCT_MEMBER(GradientKey, color), ENG_STRUCT_MEMBER(GradientKey, time)});
}

void UIGradationRect::Describe(eng::TypeBuilder<UIGradationRect>& t) {
  t.Base<KitGraphic>()
      .Field<&UIGradationRect::_sprite>("sprite")
      .OnChange<&UIGradationRect::SetAllDirty>()
      .Field<&UIGradationRect::horizontal>("horizontal")
      .OnChange<&UIGradationRect::SetAllDirty>()
      .Field<&UIGradationRect::_colorKeys>("colorKeys")
      .OnChange<&UIGradationRect::SetAllDirty>()
      .Field<&UIGradationRect::_alphaKeys>("alphaKeys")
      .OnChange<&UIGradationRect::SetAllDirty>();
}

void UIGradationRect::SetSprite(eng::SpritePtr sprite) {
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  SetAllDirty();
}

void UIGradationRect::SetGradient(std::vector<GradientKey> colorKeys, std::vector<GradientKey> alphaKeys) {
  _colorKeys = std::move(colorKeys);
  _alphaKeys = std::move(alphaKeys);
  SetVerticesDirty();
}

// Walks both key lists in step, taking the smaller next time and sampling the list that has no key
// there. Both lists must be sorted by time, and points are appended to out. Colours red at 0 and
// blue at 1 with alphas 1 at 0 and 0 at 0.5 give points at 0, 0.5 (half-way colour, alpha 0) and 1
// (blue, alpha 0).
void UIGradationRect::MergeGradientPoints(const std::vector<GradientKey>& colors,
                                          const std::vector<GradientKey>& alphas, std::vector<Point>& out) {
  if (colors.empty() || alphas.empty()) return;
  std::size_t ci = 0, ai = 0;
  const GradientKey *prevC = &colors[0], *prevA = &alphas[0];
  auto sample = [](const GradientKey& prev, const GradientKey& next, float t) {
    float span = next.time - prev.time;
    // A zero span happens before the first key and after the last, where prev and next are the
    // same key; the result is then that key's colour, held flat.
    float f = span == 0 ? 0 : std::clamp((t - prev.time) / span, 0.0f, 1.0f);
    return eng::Lerp(prev.color, next.color, f);
  };
  while (ci < colors.size() || ai < alphas.size()) {
    float t = ci >= colors.size()   ? alphas[ai].time
              : ai >= alphas.size() ? colors[ci].time
                                    : std::min(colors[ci].time, alphas[ai].time);
    eng::Color c;
    // Exact float comparison works because t was copied from one of the keys. When both lists have
    // a key at t, both advance and one point results; two keys at one time within a list give two
    // points, hence a hard edge.
    if (ci < colors.size() && t == colors[ci].time) {
      c = colors[ci].color;
      prevC = &colors[ci++];
    } else {
      c = sample(*prevC, ci < colors.size() ? colors[ci] : *prevC, t);
    }
    float a;
    if (ai < alphas.size() && t == alphas[ai].time) {
      a = alphas[ai].color.a;
      prevA = &alphas[ai++];
    } else {
      a = sample(*prevA, ai < alphas.size() ? alphas[ai] : *prevA, t).a;
    }
    out.push_back({t, c.WithAlpha(a)});
  }
}

void UIGradationRect::Populate(MeshBuilder& mb) {
  if (!_sprite) return;
  static std::vector<Point> points;  // scratch shared by every gradient, empty between rebuilds
  MergeGradientPoints(_colorKeys, _alphaKeys, points);
  if (points.empty()) return;
  const int n = static_cast<int>(points.size());
  // A gradient that starts after 0 or ends before 1 gets an extra flat quad on that side. The
  // default single key at 0 gives n = 1, no lead and a trail: one quad over the whole rect.
  const bool lead = points.front().time != 0, trail = points.back().time != 1;
  const int quads = (n - 1) + (lead ? 1 : 0) + (trail ? 1 : 0);
  glm::vec4 r = LocalRect();
  const eng::Color tint = GetColor();
  // The key colour is rounded to 8 bits a channel before the tint is applied, and the product is
  // rounded again.
  auto colorAt = [&](int i) { return eng::ToColor32(eng::ToColor(eng::ToColor32(points[i].color)) * tint); };
  auto pos = mb.Poses.SetUp(quads * 4);
  auto col = mb.Colors.SetUp(quads * 4);
  int q = 0;
  // Each quad owns four vertices, in the order lower left, lower right, upper left, upper right.
  // Both branches keep that order; only the colours' direction differs, left to right or bottom to
  // top.
  auto quad = [&](float t0, float t1, eng::Color32 c0, eng::Color32 c1) {
    glm::vec3* p = &pos[q * 4];
    eng::Color32* c = &col[q * 4];
    if (horizontal) {
      float xa = r.x + r.z * t0, xb = r.x + r.z * t1;
      p[0] = {xa, r.y, 0}, p[1] = {xb, r.y, 0}, p[2] = {xa, r.y + r.w, 0}, p[3] = {xb, r.y + r.w, 0};
      c[0] = c0, c[1] = c1, c[2] = c0, c[3] = c1;
    } else {
      float ya = r.y + r.w * t0, yb = r.y + r.w * t1;
      p[0] = {r.x, ya, 0}, p[1] = {r.x + r.z, ya, 0}, p[2] = {r.x, yb, 0}, p[3] = {r.x + r.z, yb, 0};
      c[0] = c0, c[1] = c0, c[2] = c1, c[3] = c1;
    }
    ++q;
  };
  if (lead) quad(0, points[0].time, colorAt(0), colorAt(0));
  for (int i = 1; i < n; ++i) quad(points[i - 1].time, points[i].time, colorAt(i - 1), colorAt(i));
  if (trail) quad(points[n - 1].time, 1, colorAt(n - 1), colorAt(n - 1));
  mb.UVs.SetUp(SolidUVCache::Get(*_sprite), quads * 4);
  mb.Indices.SetUpQuad(quads);
  // Merging appends, so points left here would show up in the next gradient built. Clearing keeps
  // the capacity for reuse.
  points.clear();
}

}  // namespace zintra
