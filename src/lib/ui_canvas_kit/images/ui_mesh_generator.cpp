/*
 * Builds the vertices, uvs and indices for each sprite layout. Whole-sprite layouts scale the quad
 * from SpriteMeshCache, while sliced ones lay a grid of lines over the rect and pick a uv line for
 * each from UVMatrix. Positions, uvs and grid indices all run row by row from the bottom, and must
 * agree on that order. Mirroring in a grid comes from repeating uv lines in reverse, not from
 * extra meshes. Sprite meshes, some uv tables and the index lists are kept in static storage after
 * first use.
 */
#include "lib/ui_canvas_kit/images/ui_mesh_generator.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/reflect/enum_desc.h"

namespace zintra {

namespace {
using M = UIMeshGenerationMethod;
// Ties each name to its value. A new method needs an entry here and also a case in both Generate
// and NativeSize, which throw for a value they don't handle.
const eng::RegisterEnum<M> methodNames({
    {"Identity", M::Identity},
    {"FlipX", M::FlipX},
    {"FlipY", M::FlipY},
    {"FlipXY", M::FlipXY},
    {"MirrorX", M::MirrorX},
    {"MirrorY", M::MirrorY},
    {"MirrorXY", M::MirrorXY},
    {"R1C3", M::R1C3},
    {"R3C3", M::R3C3},
    {"R3C3_NF", M::R3C3_NF},
    {"MirrorX_R1C3", M::MirrorX_R1C3},
    {"MirrorX_R1C4", M::MirrorX_R1C4},
    {"MirrorX_R3C2", M::MirrorX_R3C2},
    {"MirrorX_R3C3", M::MirrorX_R3C3},
    {"MirrorX_R3C4", M::MirrorX_R3C4},
    {"MirrorX_R3C6", M::MirrorX_R3C6},
    {"MirrorY_R2C3", M::MirrorY_R2C3},
    {"MirrorY_R3C3", M::MirrorY_R3C3},
    {"MirrorXY_R3C3", M::MirrorXY_R3C3},
    {"MirrorXY_R3C3_NF", M::MirrorXY_R3C3_NF},
});
using M2 = UIMeshGenerationMethod2;
// A separate, shorter list for UIMeshGenerator2, which has no sliced layouts.
const eng::RegisterEnum<M2> method2Names({{"Identity", M2::Identity},
                                          {"MirrorX", M2::MirrorX},
                                          {"MirrorY", M2::MirrorY},
                                          {"MirrorXY", M2::MirrorXY},
                                          {"FlipX", M2::FlipX},
                                          {"FlipY", M2::FlipY},
                                          {"FlipXY", M2::FlipXY}});

// Marked noreturn so that NativeSize can end in this call without returning a value.
[[noreturn]] void OutOfRange(int value) {
  throw std::out_of_range("UIMeshGenerationMethod out of range: " + std::to_string(value));
}
}  // namespace

// --- sprite meshes and uv tables ---------------------------------------------------------------

const SpriteMeshInfo& SpriteMeshCache::Get(const eng::Sprite& sprite) {
  // References to elements of an unordered_map survive later insertions, so callers can hold the
  // result while other sprites are added. An entry is filled once per sprite id and not refreshed.
  static std::unordered_map<std::uint32_t, SpriteMeshInfo> cache;
  auto [it, fresh] = cache.try_emplace(sprite.id);
  if (fresh) {
    // Corners are measured from the pivot in world units. A 200 x 100 sprite with its pivot at
    // (50, 50) and 100 pixels a unit runs from (-0.5, -0.5) to (1.5, 0.5).
    glm::vec2 lo = -sprite.pivot / sprite.pixelsPerUnit,
              hi = (sprite.size - sprite.pivot) / sprite.pixelsPerUnit;
    const eng::UvRect& uv = sprite.uv;
    it->second.Poses = {{lo.x, lo.y}, {hi.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}};
    it->second.UV = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}};
    // Corners are numbered lower left, lower right, upper left, upper right. The triangles wind
    // the same way as those of CreateIndices.
    it->second.Index = {0, 2, 3, 3, 1, 0};
  }
  return it->second;
}

// Four uv lines on each axis: 0 is the outer low edge, 1 the inner low, 2 the inner high and 3 the
// outer high. The number lists passed to GridUVs and OwnUVs are indices into these.
UVMatrix::UVMatrix(const eng::Sprite& s)
    : U{s.uv.x, s.innerUv.x, s.innerUv.z, s.uv.z}, V{s.uv.y, s.innerUv.y, s.innerUv.w, s.uv.w} {}

void SpriteUtils::GetBorderAndPadding(const eng::Sprite& sprite, float m, glm::vec4& border,
                                      glm::vec4& padding) {
  border = sprite.border * m;
  padding = sprite.padding * m;
}

// The sprite is taken as the upper right quarter of the picture, so its right and top values serve
// the opposite sides too. A border of (4, 6, 10, 12) becomes (10, 12, 10, 12).
void SpriteUtils::GetBorderAndPaddingMirrorXY(const eng::Sprite& sprite, float m, glm::vec4& border,
                                              glm::vec4& padding) {
  GetBorderAndPadding(sprite, m, border, padding);
  border = {border.z, border.w, border.z, border.w};
  padding = {padding.z, padding.w, padding.z, padding.w};
}

// Two triangles a cell over (cols + 1) vertices a row. In a 3 x 3 grid the centre cell has b = 1 *
// 4 + 1 = 5 and t = 9, giving 5, 9, 10, 10, 6, 5.
std::vector<std::uint16_t> GridIndexCache::CreateIndices(int rows, int cols) {
  std::vector<std::uint16_t> out;
  out.reserve(static_cast<std::size_t>(rows) * cols * 6);
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < cols; ++k) {
      auto b = static_cast<std::uint16_t>(r * (cols + 1) + k);
      auto t = static_cast<std::uint16_t>(b + cols + 1);
      for (std::uint16_t i : {b, t, static_cast<std::uint16_t>(t + 1), static_cast<std::uint16_t>(t + 1),
                              static_cast<std::uint16_t>(b + 1), b})
        out.push_back(i);
    }
  return out;
}

// Each function builds its list on the first call and keeps it in a static, so the returned span
// stays valid.
#define ZINTRA_GRID(name, rows, cols)                                            \
  std::span<const std::uint16_t> GridIndexCache::name() {                        \
    static const std::vector<std::uint16_t> indices = CreateIndices(rows, cols); \
    return indices;                                                              \
  }
// The arguments count cells, so each grid needs one more line of vertices on each axis: R3C6 goes
// with 7 x 4 positions.
ZINTRA_GRID(R1C3, 1, 3)
ZINTRA_GRID(R1C4, 1, 4)
ZINTRA_GRID(R2C3, 2, 3)
ZINTRA_GRID(R3C2, 3, 2)
ZINTRA_GRID(R3C3, 3, 3)
ZINTRA_GRID(R3C4, 3, 4)
ZINTRA_GRID(R3C6, 3, 6)
#undef ZINTRA_GRID

std::span<const std::uint16_t> GridIndexCache::R3C3NF() {
  // Only the centre's six indices go. Its four corner vertices stay, as the neighbouring cells use
  // them, so the positions and uvs of the full grid fit unchanged.
  static const std::vector<std::uint16_t> indices = [] {
    auto all = CreateIndices(3, 3);
    all.erase(all.begin() + 4 * 6, all.begin() + 5 * 6);  // the centre is the fifth cell
    return all;
  }();
  return indices;
}

// The destination must have room for times * source.size() entries; nothing here checks it.
void UVRepeater::Repeat(std::span<const glm::vec2> source, std::span<glm::vec2> destination, int times) {
  for (int k = 0; k < times; ++k)
    std::copy(source.begin(), source.end(), destination.begin() + k * source.size());
}

namespace {

// A grid of lines with the uv column and row each line of vertices takes.
template <std::size_t C, std::size_t R>
void GridPositions(MeshBuilder& mb, const std::array<float, C>& xs, const std::array<float, R>& ys) {
  // C and R count lines, not cells. Filling row by row puts vertex (r, c) at r * C + c, which is
  // where CreateIndices looks for it.
  auto out = mb.Poses.SetUp(static_cast<int>(C * R));
  for (std::size_t r = 0; r < R; ++r)
    for (std::size_t c = 0; c < C; ++c) out[r * C + c] = {xs[c], ys[r], 0};
}

// A line number may occur twice in a row: the cell between then has no uv width and stretches a
// single line of the sprite. Descending numbers draw the sprite mirrored.
template <std::size_t C, std::size_t R>
void GridUVs(std::span<glm::vec2> out, const UVMatrix& uv, const std::array<int, C>& us,
             const std::array<int, R>& vs) {
  for (std::size_t r = 0; r < R; ++r)
    for (std::size_t c = 0; c < C; ++c) out[r * C + c] = {uv.U[us[c]], uv.V[vs[r]]};
}

// The 3 x 3 uv tables that depend only on the sprite, kept for the run.
enum class Cached { R3C3, MirrorX_R3C3, MirrorY_R3C3, MirrorXY_R3C3 };
std::span<const glm::vec2> CachedUVs(Cached which, const eng::Sprite& sprite) {
  static std::unordered_map<std::uint64_t, std::array<glm::vec2, 16>> cache;
  // Two bits hold the four kinds. A fifth would overlap the lowest bit of the id and needs a wider
  // shift.
  auto key = (static_cast<std::uint64_t>(sprite.id) << 2) | static_cast<std::uint64_t>(which);
  auto [it, fresh] = cache.try_emplace(key);
  if (fresh) {
    UVMatrix uv(sprite);
    switch (which) {
      case Cached::R3C3:
        GridUVs<4, 4>(it->second, uv, {0, 1, 2, 3}, {0, 1, 2, 3});
        break;
      case Cached::MirrorX_R3C3:
        // The sprite's right edge lies on both outer sides and its left edge on both inner lines,
        // so each side column shows the full width and the middle stretches the left edge.
        GridUVs<4, 4>(it->second, uv, {3, 0, 0, 3}, {0, 1, 2, 3});
        break;
      case Cached::MirrorY_R3C3:
        GridUVs<4, 4>(it->second, uv, {0, 1, 2, 3}, {3, 0, 0, 3});
        break;
      case Cached::MirrorXY_R3C3:
        GridUVs<4, 4>(it->second, uv, {3, 2, 2, 3}, {3, 2, 2, 3});
        break;
    }
  }
  return it->second;
}

// For tables without a cache entry: the uvs are written straight into the builder at each rebuild.
template <std::size_t C, std::size_t R>
void OwnUVs(MeshBuilder& mb, const eng::Sprite& sprite, const std::array<int, C>& us,
            const std::array<int, R>& vs) {
  GridUVs<C, R>(mb.UVs.SetUp(static_cast<int>(C * R)), UVMatrix(sprite), us, vs);
}

// The pivot as a fraction of the size; an axis of zero size counts as centred, which avoids
// dividing by zero.
glm::vec2 NormalisedPivot(const eng::Sprite& s) {
  return {s.size.x > 0 ? s.pivot.x / s.size.x : 0.5f, s.size.y > 0 ? s.pivot.y / s.size.y : 0.5f};
}

// The sprite's mesh fitted to the rect: its bounds fill it and its pivot lands where p falls inside.
void Fitted(const MeshRect& r, const eng::Sprite& s, bool flipX, bool flipY, MeshBuilder& mb) {
  const SpriteMeshInfo& info = SpriteMeshCache::Get(s);
  glm::vec2 p = NormalisedPivot(s);
  // A flip mirrors about the pivot, so the pivot must move to the opposite fraction to keep the
  // mesh inside the rect. For a rect from 0 to 400, a pivot at 0.25 and scaled corners at -100 and
  // 300, the flip puts the pivot at 300 and the corners at 400 and 0.
  if (flipX) p.x = 1 - p.x;
  if (flipY) p.y = 1 - p.y;
  glm::vec2 ext = s.BoundsExtents();
  glm::vec2 scale{r.width / (2 * ext.x), r.height / (2 * ext.y)};
  glm::vec2 offset{r.x + p.x * r.width, r.y + p.y * r.height};
  glm::vec2 sign{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
  auto out = mb.Poses.SetUp(info.VertCount());
  for (int i = 0; i < info.VertCount(); ++i) out[i] = {offset + sign * scale * info.Poses[i], 0};
  mb.UVs.SetUp(std::span<const glm::vec2>(info.UV));
  mb.Indices.SetUp(std::span<const std::uint16_t>(info.Index));
}

// Copies of the sprite's mesh about a mirror point: `signs` says how each copy mirrors.
void Mirrored(const MeshRect& r, const eng::Sprite& s, glm::vec2 slice, glm::vec2 mirror,
              std::span<const glm::vec2> signs, MeshBuilder& mb) {
  const SpriteMeshInfo& info = SpriteMeshCache::Get(s);
  glm::vec2 p = NormalisedPivot(s);
  // The slice is the share of the rect that one copy covers, and the scale fits the sprite to that
  // share.
  glm::vec2 size{slice.x * r.width, slice.y * r.height};
  glm::vec2 ext = s.BoundsExtents();
  glm::vec2 scale{size.x / (2 * ext.x), size.y / (2 * ext.y)};
  glm::vec2 pivotOffset = size * p;
  glm::vec2 c{r.x + mirror.x * r.width, r.y + mirror.y * r.height};
  int n = info.VertCount(), copies = static_cast<int>(signs.size());
  auto out = mb.Poses.SetUp(n * copies);
  for (int k = 0; k < copies; ++k)
    for (int i = 0; i < n; ++i) {
      // Adding the pivot offset measures d from the sprite's lower left corner, so that corner
      // lands on the mirror point in each copy. With MirrorX in a rect 200 wide, d runs from 0 to
      // 100 and the copies cover 100 to 200 and 100 to 0.
      glm::vec2 d = pivotOffset + scale * info.Poses[i];
      out[k * n + i] = {c + signs[k] * d, 0};
    }
  // Uvs repeat for each copy and indices step by n a copy, matching the copy-by-copy order of the
  // positions above.
  mb.UVs.SetUpRepeat(info.UV, copies);
  mb.Indices.SetUpIncremental(info.Index, n, copies);
}

}  // namespace

// For the methods not listed, Generate scales the borders by 1, so the caller's multiplier has no
// effect on them.
bool UIMeshGenerator::UsesBorderMultiplier(UIMeshGenerationMethod method) {
  switch (method) {
    case M::R1C3:
    case M::R3C3:
    case M::R3C3_NF:
    case M::MirrorX_R1C3:
    case M::MirrorX_R3C3:
    case M::MirrorY_R2C3:
    case M::MirrorY_R3C3:
    case M::MirrorXY_R3C3:
    case M::MirrorXY_R3C3_NF:
      return true;
    default:
      return false;
  }
}

// The columns keep the sprite's own left and right borders; only the rows are mirrored.
void UIMeshGenerator::MirrorYR3C3(const MeshRect& r, const eng::Sprite& s, float m, MeshBuilder& mb) {
  glm::vec4 b, pd;
  SpriteUtils::GetBorderAndPadding(s, m, b, pd);
  float x0 = r.x, x1 = r.XMax(), y0 = r.y, y1 = r.YMax();
  // Both inner row lines are placed by the top border: the bottom row is the top one mirrored.
  GridPositions<4, 4>(mb, {x0, x0 + b.x, x1 - b.z, x1}, {y0, y0 + b.w, y1 - b.w, y1});
  mb.UVs.SetUp(CachedUVs(Cached::MirrorY_R3C3, s));
  mb.Indices.SetUp(GridIndexCache::R3C3());
}

void UIMeshGenerator::Generate(UIMeshGenerationMethod method, const MeshRect& r, const eng::Sprite& s,
                               float m, MeshBuilder& mb) {
  const float x0 = r.x, x1 = r.XMax(), y0 = r.y, y1 = r.YMax();
  const float xm = r.x + r.width * 0.5f, ym = r.y + r.height * 0.5f;
  glm::vec4 b, pd;  // left, bottom, right, top
  SpriteUtils::GetBorderAndPadding(s, UsesBorderMultiplier(method) ? m : 1, b, pd);
  const glm::vec4 raw = s.border;
  // Each case returns, so the throw after the switch is reached only by a value outside the enum.
  switch (method) {
    case M::Identity:
      return Fitted(r, s, false, false, mb);
    case M::FlipX:
      return Fitted(r, s, true, false, mb);
    case M::FlipY:
      return Fitted(r, s, false, true, mb);
    case M::FlipXY:
      return Fitted(r, s, true, true, mb);
    case M::MirrorX: {
      // The first copy is unmirrored and grows right from the middle line; the second mirrors it
      // to the left.
      static constexpr glm::vec2 signs[] = {{1, 1}, {-1, 1}};
      return Mirrored(r, s, {0.5f, 1}, {0.5f, 0}, signs, mb);
    }
    case M::MirrorY: {
      static constexpr glm::vec2 signs[] = {{1, 1}, {1, -1}};
      return Mirrored(r, s, {1, 0.5f}, {0, 0.5f}, signs, mb);
    }
    case M::MirrorXY: {
      static constexpr glm::vec2 signs[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
      return Mirrored(r, s, {0.5f, 0.5f}, {0.5f, 0.5f}, signs, mb);
    }
    case M::R1C3:
      GridPositions<4, 2>(mb, {x0, x0 + b.x, x1 - b.z, x1}, {y0, y1});
      OwnUVs<4, 2>(mb, s, {0, 1, 1, 3}, {0, 3});
      mb.Indices.SetUp(GridIndexCache::R1C3());
      return;
    case M::R3C3:
    case M::R3C3_NF:
      // Padding pulls in the outer lines only. The inner ones are measured from the rect's edge:
      // padding 2 and border 10 on the left put the first two columns at 2 and 10.
      GridPositions<4, 4>(mb, {x0 + pd.x, x0 + b.x, x1 - b.z, x1 - pd.z},
                          {y0 + pd.y, y0 + b.y, y1 - b.w, y1 - pd.w});
      mb.UVs.SetUp(CachedUVs(Cached::R3C3, s));
      mb.Indices.SetUp(method == M::R3C3 ? GridIndexCache::R3C3() : GridIndexCache::R3C3NF());
      return;
    case M::MirrorX_R1C3: {
      // The side columns are as wide as the whole sprite, not its border. A sprite 50 wide at m =
      // 1 in a rect 200 wide gives lines at 0, 50, 150 and 200.
      float w = s.size.x * m;
      GridPositions<4, 2>(mb, {x0, x0 + w, x1 - w, x1}, {y0, y1});
      OwnUVs<4, 2>(mb, s, {3, 0, 0, 3}, {0, 3});
      mb.Indices.SetUp(GridIndexCache::R1C3());
      return;
    }
    case M::MirrorX_R1C4: {
      GridPositions<5, 2>(mb, {x0, x0 + b.z, xm, x1 - b.z, x1}, {y0, y1});
      auto uv = mb.UVs.SetUp(10);
      GridUVs<5, 2>(uv, UVMatrix(s), {3, 2, 0, 2, 3}, {0, 3});
      UVMatrix matrix(s);
      // The first five uvs are the bottom row and the next five the top, so this changes v at
      // vertices 1, 3, 6 and 8 and leaves the rest at the outer edges.
      for (int c : {1, 3}) {  // the lines by the borders sample the inner rows
        uv[c].y = matrix.V[1];
        uv[5 + c].y = matrix.V[2];
      }
      mb.Indices.SetUp(GridIndexCache::R1C4());
      return;
    }
    case M::MirrorX_R3C2:
      GridPositions<3, 4>(mb, {x0, xm, x1}, {y0, y0 + raw.y, y1 - raw.w, y1});
      // Each half holds the sprite's full width, its left edge on the middle line. The rows use
      // the border without the multiplier.
      OwnUVs<3, 4>(mb, s, {3, 0, 3}, {0, 1, 1, 3});
      mb.Indices.SetUp(GridIndexCache::R3C2());
      return;
    case M::MirrorX_R3C3:
      // The right border sets the width of both side columns, since the left one is its mirror
      // image.
      GridPositions<4, 4>(mb, {x0, x0 + b.z, x1 - b.z, x1}, {y0, y0 + b.y, y1 - b.w, y1});
      mb.UVs.SetUp(CachedUVs(Cached::MirrorX_R3C3, s));
      mb.Indices.SetUp(GridIndexCache::R3C3());
      return;
    case M::MirrorX_R3C4:
      GridPositions<5, 4>(mb, {x0, x0 + b.z, xm, x1 - b.z, x1}, {y0, y0 + b.y, y1 - b.w, y1});
      // The right border sits at both ends and the left edge on the middle line, so the two inner
      // columns stretch what lies between.
      OwnUVs<5, 4>(mb, s, {3, 2, 0, 2, 3}, {0, 1, 2, 3});
      mb.Indices.SetUp(GridIndexCache::R3C4());
      return;
    case M::MirrorX_R3C6:
      // The left border is kept unstretched on each side of the middle. With a left border of 10
      // and a right one of 20 in a rect 200 wide, the lines fall at 0, 20, 90, 100, 110, 180 and
      // 200.
      GridPositions<7, 4>(mb, {x0, x0 + b.z, xm - b.x, xm, xm + b.x, x1 - b.z, x1},
                          {y0, y0 + b.y, y1 - b.w, y1});
      OwnUVs<7, 4>(mb, s, {3, 2, 1, 0, 1, 2, 3}, {0, 1, 2, 3});
      mb.Indices.SetUp(GridIndexCache::R3C6());
      return;
    case M::MirrorY_R2C3:
      GridPositions<4, 3>(mb, {x0, x0 + b.x, x1 - b.z, x1}, {y0, ym, y1});
      // The sprite's bottom edge lies on the horizontal middle line and its top edge on both the
      // upper and lower sides.
      OwnUVs<4, 3>(mb, s, {0, 1, 1, 3}, {3, 0, 3});
      mb.Indices.SetUp(GridIndexCache::R2C3());
      return;
    case M::MirrorY_R3C3:
      return MirrorYR3C3(r, s, m, mb);
    case M::MirrorXY_R3C3:
    case M::MirrorXY_R3C3_NF: {
      // Replaces the borders worked out before the switch with right and top values on all sides,
      // to match the mirrored uv table.
      SpriteUtils::GetBorderAndPaddingMirrorXY(s, m, b, pd);
      GridPositions<4, 4>(mb, {x0 + pd.x, x0 + b.x, x1 - b.z, x1 - pd.z},
                          {y0 + pd.y, y0 + b.y, y1 - b.w, y1 - pd.w});
      mb.UVs.SetUp(CachedUVs(Cached::MirrorXY_R3C3, s));
      mb.Indices.SetUp(method == M::MirrorXY_R3C3 ? GridIndexCache::R3C3() : GridIndexCache::R3C3NF());
      return;
    }
  }
  OutOfRange(static_cast<int>(method));
}

// The size at which the sprite's pixels map one to one, doubled along each mirrored axis: a 64 x
// 32 sprite under MirrorX gives 128 x 32. Borders and multiplier are not considered.
glm::vec2 UIMeshGenerator::NativeSize(UIMeshGenerationMethod method, const eng::Sprite& sprite) {
  glm::vec2 s = sprite.size;
  switch (method) {
    case M::Identity:
    case M::FlipX:
    case M::FlipY:
    case M::FlipXY:
    case M::R1C3:
    case M::R3C3:
    case M::R3C3_NF:
      return s;
    case M::MirrorX:
    case M::MirrorX_R1C3:
    case M::MirrorX_R1C4:
    case M::MirrorX_R3C2:
    case M::MirrorX_R3C3:
    case M::MirrorX_R3C4:
    case M::MirrorX_R3C6:
      return {2 * s.x, s.y};
    case M::MirrorY:
    case M::MirrorY_R2C3:
    case M::MirrorY_R3C3:
      return {s.x, 2 * s.y};
    case M::MirrorXY:
    case M::MirrorXY_R3C3:
    case M::MirrorXY_R3C3_NF:
      return 2.0f * s;
  }
  OutOfRange(static_cast<int>(method));
}

void UIMeshGenerator2::Generate(UIMeshGenerationMethod2 method, const eng::Sprite& s, float f,
                                MeshBuilder& mb) {
  const SpriteMeshInfo& info = SpriteMeshCache::Get(s);
  static constexpr glm::vec2 one[] = {{1, 1}}, flipX[] = {{-1, 1}}, flipY[] = {{1, -1}},
                             flipXY[] = {{-1, -1}};
  static constexpr glm::vec2 mirrorX[] = {{1, 1}, {-1, 1}}, mirrorY[] = {{1, 1}, {1, -1}};
  static constexpr glm::vec2 mirrorXY[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  // Points into the static arrays above, so it stays valid after the switch.
  std::span<const glm::vec2> signs;
  switch (method) {
    case M2::Identity:
      signs = one;
      break;
    case M2::FlipX:
      signs = flipX;
      break;
    case M2::FlipY:
      signs = flipY;
      break;
    case M2::FlipXY:
      signs = flipXY;
      break;
    case M2::MirrorX:
      signs = mirrorX;
      break;
    case M2::MirrorY:
      signs = mirrorY;
      break;
    case M2::MirrorXY:
      signs = mirrorXY;
      break;
    default:
      OutOfRange(static_cast<int>(method));
  }
  int n = info.VertCount(), copies = static_cast<int>(signs.size());
  auto out = mb.Poses.SetUp(n * copies);
  // Poses are relative to the pivot, so copies mirror about the pivot and not about a rect's
  // middle. A sprite 2 units wide at f = 100 with its pivot on the left edge covers 0 to 200 and 0
  // to -200; with a centred pivot both copies would cover -100 to 100.
  for (int k = 0; k < copies; ++k)
    for (int i = 0; i < n; ++i) out[k * n + i] = {signs[k] * f * info.Poses[i], 0};
  // A single copy needs no index offsets, so the cached uvs and indices are used as they are.
  if (copies == 1) {
    mb.UVs.SetUp(std::span<const glm::vec2>(info.UV));
    mb.Indices.SetUp(std::span<const std::uint16_t>(info.Index));
  } else {
    mb.UVs.SetUpRepeat(info.UV, copies);
    mb.Indices.SetUpIncremental(info.Index, n, copies);
  }
}

}  // namespace zintra
