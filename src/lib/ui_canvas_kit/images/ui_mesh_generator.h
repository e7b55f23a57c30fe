// Turns a sprite and a rectangle into the positions, uvs and indices of a UI mesh: the sprite's own
// mesh fitted into the rect, flipped or mirrored (UIMeshGenerator), a sliced grid that keeps the
// borders and stretches the middle, several of them drawn from half or a quarter of a symmetric frame
// and mirrored into the rest, or the sprite's mesh at a fixed scale around the origin
// (UIMeshGenerator2). Tables that depend only on the sprite are cached for the run.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/sprite.h"
#include "lib/ui_canvas_kit/images/mesh_builder.h"

namespace zintra {

// The values are stored in templates by name and keep these numbers.
enum class UIMeshGenerationMethod : std::int32_t {
  MirrorX = 0,
  MirrorX_R1C4 = 1,
  MirrorX_R3C4 = 2,
  MirrorXY = 3,
  MirrorX_R3C6 = 4,
  MirrorXY_R3C3 = 5,
  MirrorX_R3C3 = 6,
  MirrorX_R1C3 = 7,
  MirrorX_R3C2 = 8,
  Identity = 9,
  FlipX = 10,
  FlipY = 11,
  FlipXY = 12,
  R3C3 = 13,
  MirrorY_R3C3 = 14,
  R1C3 = 15,
  MirrorY_R2C3 = 16,
  MirrorY = 17,
  R3C3_NF = 18,
  MirrorXY_R3C3_NF = 19,
};

enum class UIMeshGenerationMethod2 : std::uint8_t {
  Identity,
  MirrorX,
  MirrorY,
  MirrorXY,
  FlipX,
  FlipY,
  FlipXY
};

// The target: x min, y min, width, height in local units.
struct MeshRect {
  float x = 0, y = 0, width = 0, height = 0;
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
};

// The sprite's own mesh: world units around its pivot. The atlas packs rectangles, so it is the
// sprite's whole rectangle, one quad.
struct SpriteMeshInfo {
  std::vector<glm::vec2> Poses, UV;
  std::vector<std::uint16_t> Index;
  int VertCount() const { return static_cast<int>(Poses.size()); }
  int IndexCount() const { return static_cast<int>(Index.size()); }
};

struct SpriteMeshCache {
  static const SpriteMeshInfo& Get(const eng::Sprite& sprite);
};

// The uv at grid column c and row r: U = (outer x min, inner x min, inner x max, outer x max),
// V likewise upwards.
struct UVMatrix {
  explicit UVMatrix(const eng::Sprite& sprite);
  std::array<float, 4> U, V;
  glm::vec2 At(int c, int r) const { return {U[c], V[r]}; }
};

struct SpriteUtils {
  // The border and padding (left, bottom, right, top) times the multiplier.
  static void GetBorderAndPadding(const eng::Sprite& sprite, float m, glm::vec4& border, glm::vec4& padding);
  // The same with the right and top values standing for all four sides.
  static void GetBorderAndPaddingMirrorXY(const eng::Sprite& sprite, float m, glm::vec4& border,
                                          glm::vec4& padding);
};

struct GridIndexCache {
  // Cells row by row from the bottom: b, t, t + 1, t + 1, b + 1, b for lower-left vertex b and t above it.
  static std::vector<std::uint16_t> CreateIndices(int rows, int cols);
  static std::span<const std::uint16_t> R1C3();
  static std::span<const std::uint16_t> R1C4();
  static std::span<const std::uint16_t> R2C3();
  static std::span<const std::uint16_t> R3C2();
  static std::span<const std::uint16_t> R3C3();
  static std::span<const std::uint16_t> R3C3NF();  // without the centre cell
  static std::span<const std::uint16_t> R3C4();
  static std::span<const std::uint16_t> R3C6();
};

struct UVRepeater {
  static void Repeat(std::span<const glm::vec2> source, std::span<glm::vec2> destination, int times);
};

struct UIMeshGenerator {
  // Writes `method`'s layout of the sprite into the rect (positions, uvs, indices; no colours).
  static void Generate(UIMeshGenerationMethod method, const MeshRect& rect, const eng::Sprite& sprite,
                       float borderMultiplier, MeshBuilder& mb);
  // The rect size that shows the sprite at its pixel size under `method`.
  static glm::vec2 NativeSize(UIMeshGenerationMethod method, const eng::Sprite& sprite);
  // Whether the method reads the border multiplier.
  static bool UsesBorderMultiplier(UIMeshGenerationMethod method);
  // The bottom-mirrored 3 x 3 frame into any rect, for meshes of their own.
  static void MirrorYR3C3(const MeshRect& rect, const eng::Sprite& sprite, float m, MeshBuilder& mb);
};

struct UIMeshGenerator2 {
  // The sprite's mesh times `scaleFactor`, its pivot at the local origin, whatever the rect.
  static void Generate(UIMeshGenerationMethod2 method, const eng::Sprite& sprite, float scaleFactor,
                       MeshBuilder& mb);
};

}  // namespace zintra
