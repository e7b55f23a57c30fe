// What every graphic of the kit builds its geometry into: four channels (positions, uvs, colours,
// triangle indices). A channel fills its own buffer, which only grows and is reused from rebuild to
// rebuild, or points at a shared read-only table (cached uv tables, white colours, quad indices), so a
// steady rebuild allocates nothing. Builders are pooled; mesh modifiers on the graphic's object edit
// the builder before it is copied into the drawn mesh.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace eng {
class Object;
}

namespace zintra {

template <typename T>
class MeshChannel {
 public:
  explicit MeshChannel(std::size_t capacity) : _buf(capacity) {}

  // Count -1: not set up; 0: set up with nothing.
  int Count() const { return _count; }
  bool IsSetUp() const { return _count >= 0; }
  const T* Data() const { return _data; }
  bool IsShared() const { return _data && _data != _buf.data(); }
  const T& operator[](int i) const { return _data[i]; }
  std::span<const T> View() const { return {_data, static_cast<std::size_t>(_count < 0 ? 0 : _count)}; }

  // Room for `count` elements in the own buffer, to be filled by the caller.
  std::span<T> SetUp(int count) {
    if (_buf.size() < static_cast<std::size_t>(count)) _buf = std::vector<T>(count);
    _data = _buf.data();
    _count = count;
    return {_buf.data(), static_cast<std::size_t>(count)};
  }
  // Points at a shared table without copying; it must outlive the channel's use and is never written.
  void SetUp(std::span<const T> shared) {
    _data = shared.data();
    _count = static_cast<int>(shared.size());
  }
  // The elements for changing in place: a shared table is first copied into the own buffer.
  std::span<T> Edit() {
    if (IsShared()) {
      if (_buf.size() < static_cast<std::size_t>(_count)) _buf.resize(_count);
      std::copy(_data, _data + _count, _buf.begin());
      _data = _buf.data();
    }
    return {_buf.data(), static_cast<std::size_t>(_count < 0 ? 0 : _count)};
  }
  // Keeps the first elements in the own buffer and sets the count.
  std::span<T> Resize(int count) {
    int keep = std::min(std::max(_count, 0), count);
    if (IsShared()) {
      std::vector<T> copy(_data, _data + keep);
      if (_buf.size() < static_cast<std::size_t>(count)) _buf.resize(count);
      std::copy(copy.begin(), copy.end(), _buf.begin());
    } else if (_buf.size() < static_cast<std::size_t>(count)) {
      _buf.resize(count);
    }
    _data = _buf.data();
    _count = count;
    return {_buf.data(), static_cast<std::size_t>(count)};
  }
  void Clear() {
    _data = nullptr;
    _count = 0;
  }
  void Invalidate() {
    _data = nullptr;
    _count = -1;
  }
  void TrimAfter(int count) { _count = count; }

 private:
  const T* _data = nullptr;
  int _count = -1;
  std::vector<T> _buf;
};

class MeshPosChannel : public MeshChannel<glm::vec3> {
 public:
  MeshPosChannel() : MeshChannel(64) {}
  using MeshChannel::SetUp;
  void SetUp(std::span<const glm::vec2> points);
  // x, y, width, height of the positions.
  glm::vec4 CalculateBoundingRect() const;
};

class MeshUVChannel : public MeshChannel<glm::vec2> {
 public:
  MeshUVChannel() : MeshChannel(64) {}
  using MeshChannel::SetUp;
  void SetUp(glm::vec2 uv, int count);
  void SetUpRepeat(std::span<const glm::vec2> uvs, int times);
};

class MeshColorChannel : public MeshChannel<eng::Color32> {
 public:
  MeshColorChannel() : MeshChannel(64) {}
  using MeshChannel::SetUp;
  // Opaque and transparent white point at the shared white tables.
  void SetUp(eng::Color32 color, int count);
  void SetUpWhite(int count);
};

class MeshIndexChannel : public MeshChannel<std::uint16_t> {
 public:
  MeshIndexChannel() : MeshChannel(96) {}
  using MeshChannel::SetUp;
  void SetUpQuad(int quadCount);
  // Copy k of `indices` has k * increment added to every index.
  void SetUpIncremental(std::span<const std::uint16_t> indices, int increment, int times);
};

class MeshQuadBuilder;

class MeshBuilder {
 public:
  static constexpr int Invalid = -1;
  MeshPosChannel Poses;
  MeshUVChannel UVs;
  MeshColorChannel Colors;
  MeshIndexChannel Indices;

  void SetUpEmpty();
  void SetUpQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, eng::Color32 color);
  void SetUpQuadFullUV(glm::vec2 min, glm::vec2 max, eng::Color32 color) {
    SetUpQuad(min, max, {0, 0}, {1, 1}, color);
  }
  MeshQuadBuilder SetUpQuads(int quadCount);
  void Clear();
  void TrimAfter(int vertexCount, int indexCount);
  void Invalidate();
  // Copies the channels into the drawn mesh (emptied first); a channel not set up or missing a
  // vertex leaves white or zero there.
  void FillMesh(eng::Mesh& mesh) const;
  void FillMeshAndInvalidate(eng::Mesh& mesh) {
    FillMesh(mesh);
    Invalidate();
  }
};

// Writes a run of standard quads (corners lower-left, lower-right, upper-left, upper-right).
class MeshQuadBuilder {
 public:
  MeshQuadBuilder(MeshBuilder& builder, int capacity);
  void Add(float xMin, float yMin, float xMax, float yMax, float uMin, float vMin, float uMax, float vMax);
  // Corners and uvs counter-clockwise from the lower left.
  void Add0312(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4]);
  void Commit(eng::Color32 color);
  int Count() const { return _count; }

 private:
  MeshBuilder& _mb;
  int _capacity;
  std::span<glm::vec3> _poses;
  std::span<glm::vec2> _uvs;
  int _count = 0;
};

// Idle builders, taken from the end.
class MeshBuilderPool {
 public:
  static MeshBuilder* Rent();
  static void Return(MeshBuilder* builder);
  class Scope {
   public:
    Scope() : _mb(Rent()) {}
    ~Scope() { Return(_mb); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    MeshBuilder& operator*() const { return *_mb; }
    MeshBuilder* operator->() const { return _mb; }

   private:
    MeshBuilder* _mb;
  };
  static std::size_t IdleCount();
};

// The indices of runs of standard quads: cached from 40 up to 250 quads, longer runs built apart.
struct QuadIndexCache {
  static constexpr int MinQuadCount = 40, MaxQuadCount = 250;
  static constexpr std::uint16_t Single[6] = {0, 2, 3, 3, 1, 0};
  // At least quadCount quads' indices; a run past the cache is a list of its own, kept until the next
  // such request.
  static std::span<const std::uint16_t> Get(int quadCount);
  static int CachedQuadCount();
};

struct WhiteColorCache {
  static std::span<const eng::Color32> Opaque(int count);
  static std::span<const eng::Color32> Transparent(int count);
};

// A component beside a kit graphic that edits what the graphic built.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(MeshBuilder& builder) = 0;
};

struct MeshModifierUtils {
  // Runs the live modifiers of `object` in component order.
  static void GetComponentsAndModifyMesh(const eng::Object& object, MeshBuilder& builder);
};

}  // namespace zintra
