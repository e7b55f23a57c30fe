/*
 * Builds mesh data in four separate channels (positions, UVs, colors and indices) and interleaves
 * them into an engine mesh at the end. Quads can be written one at a time through MeshQuadBuilder,
 * which reserves room first and sets up colors and indices on Commit. Builders are pooled, and the
 * common index and white color runs come from growing static tables. The pool and the tables are
 * plain statics without locks, so they need to be used from one thread at a time.
 */
#include "lib/ui_canvas_kit/images/mesh_builder.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace zintra {

void MeshPosChannel::SetUp(std::span<const glm::vec2> points) {
  auto out = SetUp(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) out[i] = {points[i], 0};
}

glm::vec4 MeshPosChannel::CalculateBoundingRect() const {
  constexpr float big = std::numeric_limits<float>::max();
  glm::vec2 lo{big}, hi{-big};
  for (const auto& p : View()) {
    lo = glm::min(lo, glm::vec2(p));
    hi = glm::max(hi, glm::vec2(p));
  }
  if (Count() <= 0) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {big, big, -inf, -inf};
  }
  // The last two values are a size, not a corner: points (1, 2) and (4, 6) give {1, 2, 3, 4}.
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void MeshUVChannel::SetUp(glm::vec2 uv, int count) {
  for (auto& v : SetUp(count)) v = uv;
}

void MeshUVChannel::SetUpRepeat(std::span<const glm::vec2> uvs, int times) {
  // A negative count gives an empty channel. Four UVs repeated 3 times take 12 slots, the last
  // copy starting at slot 8.
  auto out = SetUp(static_cast<int>(uvs.size()) * std::max(times, 0));
  for (int k = 0; k < times; ++k) std::copy(uvs.begin(), uvs.end(), out.begin() + k * uvs.size());
}

void MeshColorChannel::SetUp(eng::Color32 color, int count) {
  // White that is fully opaque or fully transparent is taken from the shared tables. Any other
  // alpha, such as 128, goes to the loop below.
  if (color.r == 255 && color.g == 255 && color.b == 255 && (color.a == 255 || color.a == 0)) {
    SetUp(color.a == 255 ? WhiteColorCache::Opaque(count).first(count)
                         : WhiteColorCache::Transparent(count).first(count));
    return;
  }
  for (auto& c : SetUp(count)) c = color;
}

void MeshColorChannel::SetUpWhite(int count) {
  SetUp(WhiteColorCache::Opaque(count).first(count));
}

void MeshIndexChannel::SetUpQuad(int quadCount) {
  // The cache may return more than was asked for, so the span is cut to six indices per quad.
  SetUp(QuadIndexCache::Get(quadCount).first(static_cast<std::size_t>(quadCount) * 6));
}

// Repeats an index pattern, shifting each copy by `increment`, the vertex count of one copy: {0,
// 1, 2} with increment 3 and 2 times gives 0 to 5. Results are stored in 16 bits, so the highest
// shifted index must not pass 65535.
void MeshIndexChannel::SetUpIncremental(std::span<const std::uint16_t> indices, int increment, int times) {
  auto out = SetUp(static_cast<int>(indices.size()) * std::max(times, 0));
  for (int k = 0; k < times; ++k)
    for (std::size_t i = 0; i < indices.size(); ++i)
      out[k * indices.size() + i] = static_cast<std::uint16_t>(indices[i] + k * increment);
}

void MeshBuilder::SetUpEmpty() {
  Poses.SetUp(0);
  UVs.SetUp(0);
  Colors.SetUp(0);
  Indices.SetUp(0);
}

void MeshBuilder::SetUpQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                            eng::Color32 color) {
  // The corner order is min-min, max-min, min-max, max-max. The shared index pattern is applied to
  // quads in this order, so MeshQuadBuilder::Add writes the same one.
  auto p = Poses.SetUp(4);
  p[0] = {min.x, min.y, 0};
  p[1] = {max.x, min.y, 0};
  p[2] = {min.x, max.y, 0};
  p[3] = {max.x, max.y, 0};
  auto uv = UVs.SetUp(4);
  uv[0] = {uvMin.x, uvMin.y};
  uv[1] = {uvMax.x, uvMin.y};
  uv[2] = {uvMin.x, uvMax.y};
  uv[3] = {uvMax.x, uvMax.y};
  Colors.SetUp(color, 4);
  Indices.SetUp(std::span<const std::uint16_t>(QuadIndexCache::Single));
}

MeshQuadBuilder MeshBuilder::SetUpQuads(int quadCount) {
  return MeshQuadBuilder(*this, quadCount);
}

void MeshBuilder::Clear() {
  Poses.Clear();
  UVs.Clear();
  Colors.Clear();
  Indices.Clear();
}

// Vertices and indices are cut separately, so the caller must choose an index count that leaves no
// index pointing at a removed vertex.
void MeshBuilder::TrimAfter(int vertexCount, int indexCount) {
  Poses.TrimAfter(vertexCount);
  UVs.TrimAfter(vertexCount);
  Colors.TrimAfter(vertexCount);
  Indices.TrimAfter(indexCount);
}

void MeshBuilder::Invalidate() {
  Poses.Invalidate();
  UVs.Invalidate();
  Colors.Invalidate();
  Indices.Invalidate();
}

void MeshBuilder::FillMesh(eng::Mesh& mesh) const {
  mesh.Clear();
  int n = Poses.Count();
  // Positions decide whether there is a mesh at all; without any, the indices are not copied
  // either.
  if (n <= 0) return;
  mesh.vertices.resize(n);
  for (int i = 0; i < n; ++i) {
    eng::Vertex& v = mesh.vertices[i];
    v.position = Poses[i];
    // A UV or color channel shorter than the positions is filled up with defaults and not read
    // past its end.
    v.uv = i < UVs.Count() ? UVs[i] : glm::vec2(0);
    v.color = i < Colors.Count() ? Colors[i] : eng::Color32{};
    v.uv2 = {0, 0};
  }
  auto indices = Indices.View();
  mesh.indices.assign(indices.begin(), indices.end());
}

// Reserves four vertices per quad and keeps spans into both channels, so neither channel may be
// set up again until Commit. Colors and indices wait for Commit, when the real count is known.
MeshQuadBuilder::MeshQuadBuilder(MeshBuilder& builder, int capacity)
    : _mb(builder),
      _capacity(capacity),
      _poses(builder.Poses.SetUp(capacity * 4)),
      _uvs(builder.UVs.SetUp(capacity * 4)) {}

void MeshQuadBuilder::Add(float xMin, float yMin, float xMax, float yMax, float uMin, float vMin, float uMax,
                          float vMax) {
  // Checked before anything is written, so the quads added earlier stay intact.
  if (_count >= _capacity) throw std::out_of_range("MeshQuadBuilder: more quads than reserved");
  auto* p = &_poses[_count * 4];
  auto* uv = &_uvs[_count * 4];
  p[0] = {xMin, yMin, 0};
  p[1] = {xMax, yMin, 0};
  p[2] = {xMin, yMax, 0};
  p[3] = {xMax, yMax, 0};
  uv[0] = {uMin, vMin};
  uv[1] = {uMax, vMin};
  uv[2] = {uMin, vMax};
  uv[3] = {uMax, vMax};
  ++_count;
}

// Takes corners in order around the outline and stores them in the row order Add uses. Corners
// (0,0), (0,1), (1,1), (1,0) land as (0,0), (1,0), (0,1), (1,1), and the UVs move with them.
void MeshQuadBuilder::Add0312(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4]) {
  if (_count >= _capacity) throw std::out_of_range("MeshQuadBuilder: more quads than reserved");
  static constexpr int from[4] = {0, 3, 1, 2};
  for (int slot = 0; slot < 4; ++slot) {
    _poses[_count * 4 + slot] = {corners[from[slot]], 0};
    _uvs[_count * 4 + slot] = uvs[from[slot]];
  }
  ++_count;
}

// Cuts the reservation to what was added: with 10 quads reserved and 3 added, 12 vertices and 18
// indices remain.
void MeshQuadBuilder::Commit(eng::Color32 color) {
  _mb.Poses.TrimAfter(_count * 4);
  _mb.UVs.TrimAfter(_count * 4);
  _mb.Colors.SetUp(color, _count * 4);
  _mb.Indices.SetUpQuad(_count);
}

namespace {
// Owns every pooled builder, while the idle list holds plain pointers. Each builder has its own
// allocation, so those pointers survive growth of this vector.
std::vector<std::unique_ptr<MeshBuilder>>& AllBuilders() {
  static std::vector<std::unique_ptr<MeshBuilder>> all;
  return all;
}
std::vector<MeshBuilder*>& Idle() {
  static std::vector<MeshBuilder*> idle;
  return idle;
}
}  // namespace

MeshBuilder* MeshBuilderPool::Rent() {
  auto& idle = Idle();
  if (!idle.empty()) {
    MeshBuilder* mb = idle.back();
    idle.pop_back();
    return mb;
  }
  AllBuilders().push_back(std::make_unique<MeshBuilder>());
  // With room for every builder, Return need not allocate when each is given back once.
  idle.reserve(AllBuilders().size());
  return AllBuilders().back().get();
}

// Nothing is cleared or checked here. The next renter gets the builder as it was left, so
// invalidate it first, and return it only once or two renters would share it.
void MeshBuilderPool::Return(MeshBuilder* builder) {
  Idle().push_back(builder);
}

std::size_t MeshBuilderPool::IdleCount() {
  return Idle().size();
}

namespace {
std::vector<std::uint16_t>& CachedIndices() {
  static std::vector<std::uint16_t> indices;
  return indices;
}
// Keeps the quads before `from` and appends the rest. Quad 2 is written at 12 to 17 with its
// vertices counted from 8.
void FillQuads(std::vector<std::uint16_t>& out, int from, int to) {
  out.resize(static_cast<std::size_t>(to) * 6);
  for (int q = from; q < to; ++q)
    for (int i = 0; i < 6; ++i)
      out[q * 6 + i] = static_cast<std::uint16_t>(4 * q + QuadIndexCache::Single[i]);
}
}  // namespace

int QuadIndexCache::CachedQuadCount() {
  return static_cast<int>(CachedIndices().size() / 6);
}

// The span may be longer than requested, and a later call that needs more quads can invalidate it,
// so use it before asking again.
std::span<const std::uint16_t> QuadIndexCache::Get(int quadCount) {
  auto& cached = CachedIndices();
  int have = CachedQuadCount();
  if (have >= quadCount) return cached;
  if (have < MaxQuadCount) {
    // `have` is below both the request and the maximum here, so the table only ever grows.
    int grow = std::clamp(quadCount, MinQuadCount, MaxQuadCount);
    FillQuads(cached, have, grow);
    have = grow;
  }
  if (have >= quadCount) return cached;
  // Requests past the maximum are built in a second table, overwritten by the next such request,
  // while the main one stays at its limit.
  static std::vector<std::uint16_t> longer;
  longer.assign(cached.begin(), cached.end());
  FillQuads(longer, have, quadCount);
  return longer;
}

namespace {
std::span<const eng::Color32> White(std::vector<eng::Color32>& table, std::uint8_t alpha, int count) {
  // A request for 10 makes 64 entries; a later one for 100 refills the table and invalidates spans
  // handed out before. Each alpha needs its own table, since existing entries are not checked.
  if (table.size() < static_cast<std::size_t>(std::max(count, 64)))
    table.assign(std::max(count, 64), {255, 255, 255, alpha});
  return table;
}
}  // namespace

std::span<const eng::Color32> WhiteColorCache::Opaque(int count) {
  static std::vector<eng::Color32> table;
  return White(table, 255, count);
}

std::span<const eng::Color32> WhiteColorCache::Transparent(int count) {
  static std::vector<eng::Color32> table;
  return White(table, 0, count);
}

// Runs the modifiers in component order, each seeing the edits of those before it, so reordering
// components can change the mesh. Inactive or disabled ones are skipped.
void MeshModifierUtils::GetComponentsAndModifyMesh(const eng::Object& object, MeshBuilder& builder) {
  for (const auto& component : object.Components()) {
    auto* modifier = dynamic_cast<IMeshModifier*>(component.get());
    if (!modifier) continue;
    if (!component->IsActiveAndEnabled()) continue;
    modifier->ModifyMesh(builder);
  }
}

}  // namespace zintra
