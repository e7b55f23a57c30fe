/*
 * Turns cell states into texels that a shader joins with a shared mesh and a shared atlas. Each
 * quad carries its cell's index in the second uv; the shader takes that column of the 256 x 2
 * state texture, reads a tint and an atlas offset from it, and multiplies the atlas texel by the
 * tint. BoardParamTex keeps those texels in memory: the setters change them and mark them dirty,
 * and Commit sends them on. Meshes and the atlas are made on first use and handed out as const
 * references into static caches.
 */
#include "features/nonogram_game/board/board_render.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace zintra::nonogram {

namespace {

// The window's texel offset is read back as a byte, so it is exact for any offset up to 255.
constexpr const char* kBoardShader = R"(
uniform sampler2D _ParamTex;
void main() {
  float column = (floor(v_uv2.x + 0.5) + 0.5) / 256.0;
  vec4 tint = texture(_ParamTex, vec2(column, 0.25));
  vec2 offset = texture(_ParamTex, vec2(column, 0.75)).xy * 255.0 / vec2(232.0, 116.0);
  vec4 cell = texture(_MainTex, v_uv + offset);
  o_color = cell * tint * Premultiply(v_color);
}
)";

eng::Color32 Premultiplied(eng::Color c) {
  return eng::ToColor32({c.r * c.a, c.g * c.a, c.b * c.a, c.a});
}

// Coverage of a rounded rectangle at a texel centre, with a one-texel soft edge.
float RoundedRect(float x, float y, float x0, float y0, float x1, float y1, float radius) {
  // Clamping to the rectangle inset by the radius gives the nearest point of its core; a texel
  // within the radius of the core is inside. The inset must not turn the range over: 12 to 104
  // with radius 14 leaves 26 to 90.
  float cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
  float d = std::hypot(x - cx, y - cy) - radius;
  // Half covered exactly on the outline (d = 0), full from half a texel inside, none from half a
  // texel outside.
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Distance to the nearest point of the line from a to b, less half the stroke. Clamping t rounds
// the ends. The two ends must differ, since the squared length divides.
float Segment(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
  float dx = bx - ax, dy = by - ay;
  float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  float d = std::hypot(x - (ax + t * dx), y - (ay + t * dy)) - halfWidth;
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

}  // namespace

// Picks the entry of kPositiveAll; row 0 is the bottom. On a 5 x 5 board cells 0, 4, 20 and 24
// give 0, 1, 2 and 3, and the remaining cells give 4, the centred window.
int BoardCellUV::PositiveVariant(int index, int width, int height) {
  int x = index % width, y = index / width;
  bool left = x == 0, right = x == width - 1, bottom = y == 0, top = y == height - 1;
  if (bottom && left) return 0;
  if (bottom && right) return 1;
  if (top && left) return 2;
  if (top && right) return 3;
  return 4;
}

BoardParamTex::BoardParamTex(const Data& texels) : _texels(texels), _tex(eng::Texture::Create(kWidth, 2)) {
  // Neighbouring texels belong to different cells, and the rows hold different kinds of value, so
  // filtering between them would mix unrelated data.
  _tex->SetFilter(eng::TextureFilter::Point);
  _tex->SetWrap(eng::TextureWrap::Clamp);
  // 512 texels of 4 bytes. This first write is not counted in _uploads.
  _tex->Write(0, 0, kWidth, 2, {reinterpret_cast<const std::uint8_t*>(_texels.data()), _texels.size() * 4});
}

bool BoardParamTex::Commit() {
  if (!_dirty) return false;
  _dirty = false;
  _tex->Write(0, 0, kWidth, 2, {reinterpret_cast<const std::uint8_t*>(_texels.data()), _texels.size() * 4});
  ++_uploads;
  return true;
}

// The height comes from the cell count: 225 cells at width 15 make 15 rows. Cells past the 256th
// are left out, and columns without a cell stay all zero.
BoardParamTex::Data BoardParamTex::BuildData(std::span<const FillState> cells, int width, eng::Color positive,
                                             eng::Color negative) {
  Data data{};
  const int count = static_cast<int>(cells.size());
  for (int i = 0; i < count && i < kWidth; ++i) {
    glm::ivec2 offset;
    switch (cells[i]) {
      case FillState::Blank:
        data[i] = {0, 0, 0, 0}, offset = BoardCellUV::kBlank;
        break;
      case FillState::Positive:
        data[i] = Premultiplied(positive), offset = BoardCellUV::Positive(i, width, count / width);
        break;
      case FillState::Negative:
        data[i] = Premultiplied(negative), offset = BoardCellUV::kNegative;
        break;
      default:
        throw std::out_of_range("fillState");
    }
    data[kWidth + i] = {static_cast<std::uint8_t>(offset.x), static_cast<std::uint8_t>(offset.y), 0, 0};
  }
  return data;
}

// The change stays in memory until the next Commit. The index wraps at 256, so it always lands in
// row 0 and cannot reach the offsets.
void BoardParamTex::SetColor(int index, eng::Color color) {
  _texels[index % kWidth] = Premultiplied(color);
  _dirty = true;
}

void BoardParamTex::SetOffset(int index, glm::ivec2 offset) {
  _texels[kWidth + index % kWidth] = {static_cast<std::uint8_t>(offset.x),
                                      static_cast<std::uint8_t>(offset.y), 0, 0};
  _dirty = true;
}

// Undoes the premultiplication: red 64 with alpha 128 comes back as 0.5. Eight-bit rounding makes
// the result approximate, and at alpha 0 the hue is gone, so clear black is returned.
eng::Color BoardParamTex::GetColor(int index) const {
  auto t = _texels[index % kWidth];
  if (t.a == 0) return {0, 0, 0, 0};
  float a = t.a / 255.0f;
  return {t.r / 255.0f / a, t.g / 255.0f / a, t.b / 255.0f / a, a};
}

const eng::Mesh& BoardMesh(int size) {
  static std::map<int, eng::Mesh> cache;
  // Map nodes do not move, so references given out earlier stay valid when another size is added.
  auto [it, fresh] = cache.try_emplace(size);
  if (!fresh) return it->second;
  auto& mesh = it->second;
  for (int k = 0; k < size * size; ++k) {
    // Cell 7 of a size 5 board starts at (200, 100): column 2, row 1.
    float x = 100.0f * static_cast<float>(k % size), y = 100.0f * static_cast<float>(k / size);
    // The cell's index rides in the second uv, the column of the state texture it reads.
    mesh.AddQuad({x, y}, {x + 100, y + 100}, {0, 0}, {BoardCellUV::kCellWidth, BoardCellUV::kCellHeight},
                 eng::Color32{255, 255, 255, 255}, {static_cast<float>(k), 0});
  }
  return mesh;
}

const eng::Mesh& GridMesh(int size, float thickness, bool bold) {
  struct Entry {
    int size;
    float thickness;
    bool bold;
    eng::Mesh mesh;
  };
  // Entries sit behind pointers so that meshes already handed out stay put when the vector grows.
  static std::vector<std::unique_ptr<Entry>> cache;
  for (auto& e : cache)
    if (e->size == size && e->thickness == thickness && e->bold == bold) return e->mesh;
  auto& e = *cache.emplace_back(std::make_unique<Entry>(Entry{size, thickness, bold, {}}));
  // Below size 10 the interval is the size itself, which i never reaches, so the bold mesh is
  // empty. Size 15 has bold lines at 5 and 10.
  const int interval = size < 10 ? size : 5;
  const float t = thickness, w = 100.0f * static_cast<float>(size);
  for (int axis = 0; axis < 2; ++axis)  // vertical lines first
    for (int i = 1; i < size; ++i) {
      if ((i % interval == 0) != bold) continue;
      // The thickness is laid off on both sides of p, so a line is twice as wide as the value
      // given.
      float p = 100.0f * static_cast<float>(i);
      if (axis == 0)
        e.mesh.AddQuad({p - t, 0}, {p + t, w}, {0, 0}, {1, 1}, eng::Color32{255, 255, 255, 255});
      else
        e.mesh.AddQuad({0, p - t}, {w, p + t}, {0, 0}, {1, 1}, eng::Color32{255, 255, 255, 255});
    }
  return e.mesh;
}

const eng::TexturePtr& CellAtlas() {
  static const eng::TexturePtr atlas = [] {
    auto tex = eng::Texture::Create(BoardCellUV::kTexWidth, BoardCellUV::kTexHeight);
    std::vector<std::uint8_t> texels(
        static_cast<std::size_t>(BoardCellUV::kTexWidth * BoardCellUV::kTexHeight * 4));
    for (int y = 0; y < BoardCellUV::kTexHeight; ++y)
      for (int x = 0; x < BoardCellUV::kTexWidth; ++x) {
        float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f, a = 0;
        if (x < BoardCellUV::kTexCell) {
          // The filled cell: a rounded square with a gap to its neighbours, as the centre window sees it.
          a = RoundedRect(px, py, 12, 12, 104, 104, 14);
        } else if (x < BoardCellUV::kTexWidth - 1) {  // the last column stays clear: blank cells read it
          // The centre of the second tile, 116 + 58, which is also the centre of the kNegative
          // window (124 to 224). The larger coverage of the two strokes joins them without
          // brightening the crossing.
          float cx = 174, cy = 58, r = 22;
          a = std::max(Segment(px, py, cx - r, cy - r, cx + r, cy + r, 5.5f),
                       Segment(px, py, cx - r, cy + r, cx + r, cy - r, 5.5f));
        }
        auto v = static_cast<std::uint8_t>(std::lround(a * 255));
        std::size_t i = (static_cast<std::size_t>(y) * BoardCellUV::kTexWidth + x) * 4;
        texels[i] = texels[i + 1] = texels[i + 2] = texels[i + 3] = v;  // premultiplied white
      }
    tex->Write(0, 0, BoardCellUV::kTexWidth, BoardCellUV::kTexHeight, texels);
    // A blank cell's offset of 232 texels puts its u at 1 or beyond; clamping holds it on the
    // clear last column, where repeating would show the fill tile.
    tex->SetWrap(eng::TextureWrap::Clamp);
    return tex;
  }();
  return atlas;
}

eng::MaterialPtr MakeBoardMaterial(const eng::TexturePtr& paramTex) {
  static const auto shader = eng::Shader::Register("NonogramBoard", kBoardShader);
  auto material = std::make_shared<eng::Material>(shader);
  material->SetTexture("_ParamTex", paramTex);
  return material;
}

}  // namespace zintra::nonogram
