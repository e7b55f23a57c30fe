/*
 * Turns a sprite or a plain texture into the vertices of a UI graphic. Sliced and tiled pictures
 * are cut into spans along x and y, which Grid crosses into quads; simple and straight filled
 * pictures are one quad, and a radial fill is a fan of triangles. Setters and changed fields mark
 * vertices or material dirty, and OnPopulateMesh builds the shape from the current fields and
 * rectangle.
 */
#include "engine/ui/sprite_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/sprite_field.h"
#include "engine/scene/object.h"

namespace eng {
namespace {
const RegisterType<SpriteImage> spriteImage;
const RegisterType<RawImage> rawImage;
const RegisterEnum<ImageType> types({{"Simple", ImageType::Simple},
                                     {"Sliced", ImageType::Sliced},
                                     {"Tiled", ImageType::Tiled},
                                     {"Filled", ImageType::Filled}});
const RegisterEnum<FillMethod> methods({{"Horizontal", FillMethod::Horizontal},
                                        {"Vertical", FillMethod::Vertical},
                                        {"Radial360", FillMethod::Radial360}});
const RegisterEnum<FillOrigin> origins({{"Left", FillOrigin::Left},
                                        {"Right", FillOrigin::Right},
                                        {"Bottom", FillOrigin::Bottom},
                                        {"Top", FillOrigin::Top}});

// One axis of an image cut into spans of position and uv: a sliced or tiled picture is every span of
// x against every span of y.
struct Span {
  float p0, p1, u0, u1;
  bool middle;
};
constexpr int kMaxSpans = 66;  // two borders and at most 64 tiles a row: 16,900 vertices at most
struct Spans {
  Span at[kMaxSpans];
  int count = 0;
  // Empty and inverted spans are dropped, so a zero border or a vanished middle makes no quad.
  // Spans beyond the array's end are ignored.
  void Add(float p0, float p1, float u0, float u1, bool middle = false) {
    if (p1 > p0 && count < kMaxSpans) at[count++] = {p0, p1, u0, u1, middle};
  }
};

// lo, hi: the rectangle; a, b: the border sizes; uv: outer lo, inner lo, inner hi, outer hi.
void Borders(float lo, float hi, float& a, float& b) {
  float size = hi - lo;
  if (a + b > size && a + b > 0) {  // too small for its borders: they shrink in proportion
    // Borders of 30 and 10 in a width of 20 give k = 0.5 and become 15 and 5. They then fill the
    // rectangle exactly and leave no middle.
    float k = size / (a + b);
    a *= k;
    b *= k;
  }
}

void SlicedAxis(Spans& s, float lo, float hi, float a, float b, const float uv[4]) {
  Borders(lo, hi, a, b);
  s.Add(lo, lo + a, uv[0], uv[1]);
  s.Add(lo + a, hi - b, uv[1], uv[2], true);
  s.Add(hi - b, hi, uv[2], uv[3]);
}

void TiledAxis(Spans& s, float lo, float hi, float a, float b, float tile, const float uv[4]) {
  Borders(lo, hi, a, b);
  s.Add(lo, lo + a, uv[0], uv[1]);
  if (tile > 0) {
    // With 6400 between the borders and a tile of 10, 640 tiles would be needed; the tile grows to
    // 6400 / 64 = 100 instead, which leaves room for the two borders.
    tile = std::max(tile, (hi - b - lo - a) / (kMaxSpans - 2));  // a tiny tile over a wide rectangle grows
    // The small margin keeps rounding in p from adding a sliver of a tile at the end.
    for (float p = lo + a; p < hi - b - 1e-4f; p += tile) {
      float end = std::min(p + tile, hi - b);
      // A stretch of 100 with tiles of 40 gives 40, 40 and 20, and the last shows half of the
      // inner uv range, so the picture is cut and not squeezed.
      s.Add(p, end, uv[1], uv[1] + (uv[2] - uv[1]) * (end - p) / tile, true);  // the last is cut, uvs too
    }
  }
  s.Add(hi - b, hi, uv[2], uv[3]);
}

// Without the centre, the spans that are middle on both axes are left out.
void Grid(Mesh& mesh, const Spans& xs, const Spans& ys, Color32 color, bool centre) {
  for (int j = 0; j < ys.count; ++j)
    for (int i = 0; i < xs.count; ++i) {
      const Span &x = xs.at[i], &y = ys.at[j];
      if (!centre && x.middle && y.middle) continue;
      mesh.AddQuad({x.p0, y.p0}, {x.p1, y.p1}, {x.u0, y.u0}, {x.u1, y.u1}, color);
    }
}

}  // namespace

void SpriteImage::Describe(TypeBuilder<SpriteImage>& t) {
  // A new sprite may bring another texture, so it dirties everything; the other fields only change
  // the shape.
  t.Base<Graphic>()
      .Field<&SpriteImage::_sprite>("sprite")
      .OnChange<&SpriteImage::SetAllDirty>()
      .Field<&SpriteImage::type>("imageType")
      .OnChange<&SpriteImage::SetVerticesDirty>()
      .Field<&SpriteImage::preserveAspect>("preserveAspect")
      .OnChange<&SpriteImage::SetVerticesDirty>()
      .Field<&SpriteImage::fillCenter>("fillCenter")
      .OnChange<&SpriteImage::SetVerticesDirty>()
      .Field<&SpriteImage::borderScale>("borderScale")
      .OnChange<&SpriteImage::SetVerticesDirty>()
      .Field<&SpriteImage::fillMethod>("fillMethod")
      .OnChange<&SpriteImage::SetVerticesDirty>()
      .Field<&SpriteImage::fillOrigin>("fillOrigin")
      .OnChange<&SpriteImage::SetVerticesDirty>()
      .Field<&SpriteImage::fillClockwise>("fillClockwise")
      .OnChange<&SpriteImage::SetVerticesDirty>()
      .Field<&SpriteImage::fillAmount>("fillAmount")
      .OnChange<&SpriteImage::SetVerticesDirty>();
}

void SpriteImage::SetSprite(SpritePtr sprite) {
  if (sprite == _sprite) return;
  // Sprites that share a texture need new vertices but can keep the material. If either one is
  // null the textures count as different.
  bool sameTexture = sprite && _sprite && sprite->texture == _sprite->texture;
  _sprite = std::move(sprite);
  SetVerticesDirty();
  if (!sameTexture) SetMaterialDirty();
}

void SpriteImage::SetNativeSize() {
  if (!_sprite) return;
  RectTransform& rect = Rect();
  // The anchors are brought together before the size is set, so that it does not stretch with the
  // parent.
  rect.anchorMax = rect.anchorMin;
  rect.SetSize(_sprite->size);
  SetAllDirty();
}

float SpriteImage::PreferredWidth() const {
  if (!_sprite) return 0;
  if (type == ImageType::Sliced || type == ImageType::Tiled)
    return (_sprite->border.x + _sprite->border.z) * borderScale;
  return _sprite->size.x;
}

float SpriteImage::PreferredHeight() const {
  if (!_sprite) return 0;
  if (type == ImageType::Sliced || type == ImageType::Tiled)
    return (_sprite->border.y + _sprite->border.w) * borderScale;
  return _sprite->size.y;
}

void SpriteImage::OnPopulateMesh(Mesh& mesh) {
  if (!_sprite) return;  // nothing to draw, and no error
  const Sprite& s = *_sprite;
  eng::Rect r = Rect().LocalRect();
  Color32 color = VertexColor();
  // Four cuts per axis, from the outer low edge through the two inner ones to the outer high edge,
  // in the order the axis helpers expect.
  const float us[4] = {s.uv.x, s.innerUv.x, s.innerUv.z, s.uv.z};
  const float vs[4] = {s.uv.y, s.innerUv.y, s.innerUv.w, s.uv.w};
  glm::vec4 border = s.border * borderScale;
  Spans xs, ys;
  switch (type) {
    case ImageType::Simple:
      if (preserveAspect && s.size.x > 0 && s.size.y > 0) {
        glm::vec2 size = r.Size(), c = r.Center();
        // The smaller ratio makes the picture fit both ways: a 50 by 50 sprite in 200 by 100 gets
        // min(4, 2) = 2 and is drawn 100 by 100 around the centre.
        float k = std::min(size.x / s.size.x, size.y / s.size.y);
        glm::vec2 half = s.size * k * 0.5f;
        r = {c - half, c + half};
      }
      mesh.AddQuad(r.min, r.max, {s.uv.x, s.uv.y}, {s.uv.z, s.uv.w}, color);
      return;
    case ImageType::Sliced:
      SlicedAxis(xs, r.min.x, r.max.x, border.x, border.z, us);
      SlicedAxis(ys, r.min.y, r.max.y, border.y, border.w, vs);
      break;
    case ImageType::Tiled: {
      // The tile is the sprite without its borders, at its own size; borderScale affects the
      // borders alone.
      glm::vec2 inner = s.size - glm::vec2(s.border.x + s.border.z, s.border.y + s.border.w);
      TiledAxis(xs, r.min.x, r.max.x, border.x, border.z, inner.x, us);
      TiledAxis(ys, r.min.y, r.max.y, border.y, border.w, inner.y, vs);
      break;
    }
    case ImageType::Filled: {
      float f = std::clamp(fillAmount, 0.0f, 1.0f);
      if (f <= 0) return;
      if (fillMethod == FillMethod::Radial360) return Radial(mesh, r, color);
      glm::vec2 pmin = r.min, pmax = r.max, umin{s.uv.x, s.uv.y}, umax{s.uv.z, s.uv.w};
      int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
      bool fromHigh = fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top;
      if (fromHigh) {
        // Position and uv are trimmed by the same share, so the picture is uncovered and not
        // squeezed. A width of 200 filled to 0.25 from the right keeps the last 50 and the last
        // quarter of the uv range.
        pmin[axis] = pmax[axis] - (pmax[axis] - pmin[axis]) * f;
        umin[axis] = umax[axis] - (umax[axis] - umin[axis]) * f;
      } else {
        pmax[axis] = pmin[axis] + (pmax[axis] - pmin[axis]) * f;
        umax[axis] = umin[axis] + (umax[axis] - umin[axis]) * f;
      }
      mesh.AddQuad(pmin, pmax, umin, umax, color);
      return;
    }
  }
  // Only the sliced and tiled cases get here; the others have returned.
  Grid(mesh, xs, ys, color, fillCenter);
}

void SpriteImage::Radial(Mesh& mesh, const eng::Rect& r, Color32 color) const {
  // A fan from the centre over the perimeter, from the origin's direction through the filled angle.
  const Sprite& s = *_sprite;
  const float pi = std::numbers::pi_v<float>;
  glm::vec2 c = r.Center(), half = r.Size() * 0.5f;
  // An empty rectangle would divide by zero when the uvs are worked out.
  if (half.x <= 0 || half.y <= 0) return;
  float start = fillOrigin == FillOrigin::Right  ? 0
                : fillOrigin == FillOrigin::Top  ? pi / 2
                : fillOrigin == FillOrigin::Left ? pi
                                                 : -pi / 2;
  // Angles grow counterclockwise, so a clockwise fill has a negative sweep.
  float sweep = std::clamp(fillAmount, 0.0f, 1.0f) * 2 * pi * (fillClockwise ? -1.0f : 1.0f);
  auto edge = [&](float a) {
    glm::vec2 d(std::cos(a), std::sin(a));
    // The ray leaves through whichever side it meets first. With half sizes 100 and 50 at 45
    // degrees, both divisions are by 0.707, the smaller gives 70.7, and the point is (50, 50) from
    // the centre. A direction almost parallel to a side skips that division.
    float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                       std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
    return c + d * t;
  };
  auto vertex = [&](glm::vec2 p) {
    glm::vec2 k = (p - r.min) / r.Size();
    glm::vec2 uv(s.uv.x + (s.uv.z - s.uv.x) * k.x, s.uv.y + (s.uv.w - s.uv.y) * k.y);
    mesh.vertices.push_back({{p, 0}, color, uv, {0, 0}});
  };
  // Angles where the perimeter turns a corner, so the fan follows the rectangle exactly.
  float corners[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x), std::atan2(-half.y, -half.x),
                      std::atan2(-half.y, half.x)};
  // Taken before the first vertex is added, so the indices stay right when the mesh already holds
  // vertices.
  auto base = static_cast<std::uint16_t>(mesh.vertices.size());
  vertex(c);
  vertex(edge(start));
  // Holds at most the four corners and the end of the sweep.
  float steps[6];
  int n = 0;
  for (float corner : corners) {
    // How far along the sweep this corner lies, in (0, |sweep|).
    float along = (corner - start) * (sweep < 0 ? -1.0f : 1.0f);
    // Adding a full turn between the two remainders brings negative angles into range: -90 degrees
    // becomes 270.
    along = std::fmod(std::fmod(along, 2 * pi) + 2 * pi, 2 * pi);
    // A corner exactly at the start or the end is left out, because those points get vertices of
    // their own.
    if (along > 0 && along < std::abs(sweep)) steps[n++] = along;
  }
  // The fan joins neighbouring points, so corners must follow in sweep order. A quarter fill of a
  // square from the right has steps at 45 and 90 degrees and makes two triangles.
  std::sort(steps, steps + n);
  steps[n++] = std::abs(sweep);
  for (int i = 0; i < n; ++i) vertex(edge(start + steps[i] * (sweep < 0 ? -1.0f : 1.0f)));
  for (int i = 0; i < n; ++i) {
    // The centre is at base and the starting point at base + 1, so triangle i spans perimeter
    // points i and i + 1. With n steps there are n + 2 vertices, and the last index is just in
    // range.
    mesh.indices.push_back(base);
    mesh.indices.push_back(static_cast<std::uint16_t>(base + 1 + i));
    mesh.indices.push_back(static_cast<std::uint16_t>(base + 2 + i));
  }
}

void RawImage::Describe(TypeBuilder<RawImage>& t) {
  t.Base<Graphic>().Field<&RawImage::uvRect>("uvRect").OnChange<&RawImage::SetVerticesDirty>();
}

void RawImage::SetTexture(TexturePtr texture) {
  if (texture == _texture) return;
  _texture = std::move(texture);
  // The quad depends on the rectangle, uvRect and colour but not on the texture, so the vertices
  // can stay.
  SetMaterialDirty();
}

void RawImage::OnPopulateMesh(Mesh& mesh) {
  eng::Rect r = Rect().LocalRect();
  // uvRect holds a corner and a size, not two corners: (0.5, 0, 0.5, 1) shows the right half of
  // the texture.
  mesh.AddQuad(r.min, r.max, {uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w}, VertexColor());
}

}  // namespace eng
