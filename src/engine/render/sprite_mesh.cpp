#include "engine/render/sprite_mesh.h"

#include <cmath>

namespace eng {
namespace {

glm::vec2 Origin(const Sprite& s, glm::vec2 size) {
  return -(s.pivot / s.size) * size;
}

}  // namespace

void BuildSimpleSprite(Mesh& mesh, const Sprite& s, Color32 color, glm::vec2 scale) {
  mesh.Clear();
  glm::vec2 size = s.size / s.pixelsPerUnit * scale;
  glm::vec2 lo = Origin(s, size);
  mesh.AddQuad(lo, lo + size, {s.uv.x, s.uv.y}, {s.uv.z, s.uv.w}, color);
}

void BuildSlicedSprite(Mesh& mesh, const Sprite& s, glm::vec2 size, Color32 color) {
  mesh.Clear();
  glm::vec4 b = s.border / s.pixelsPerUnit;  // left, bottom, right, top
  float fx = b.x + b.z > size.x && b.x + b.z > 0 ? size.x / (b.x + b.z) : 1.0f;
  float fy = b.y + b.w > size.y && b.y + b.w > 0 ? size.y / (b.y + b.w) : 1.0f;
  glm::vec2 lo = Origin(s, size);
  const float xs[4] = {lo.x, lo.x + b.x * fx, lo.x + size.x - b.z * fx, lo.x + size.x};
  const float ys[4] = {lo.y, lo.y + b.y * fy, lo.y + size.y - b.w * fy, lo.y + size.y};
  const float us[4] = {s.uv.x, s.innerUv.x, s.innerUv.z, s.uv.z};
  const float vs[4] = {s.uv.y, s.innerUv.y, s.innerUv.w, s.uv.w};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (xs[c + 1] <= xs[c] || ys[r + 1] <= ys[r]) continue;  // an empty border
      mesh.AddQuad({xs[c], ys[r]}, {xs[c + 1], ys[r + 1]}, {us[c], vs[r]}, {us[c + 1], vs[r + 1]}, color);
    }
  }
}

void BuildTiledSprite(Mesh& mesh, const Sprite& s, glm::vec2 size, Color32 color) {
  mesh.Clear();
  glm::vec2 tile = s.size / s.pixelsPerUnit;
  if (tile.x <= 0 || tile.y <= 0 || size.x <= 0 || size.y <= 0) return;
  glm::vec2 lo = Origin(s, size);
  // Far more tiles than a screen shows means a wrong size; cap rather than build a mesh whose
  // 16-bit indices would wrap (128 x 128 tiles is the most they reach).
  const int cols = std::min(128, static_cast<int>(std::ceil(size.x / tile.x - 1e-4f)));
  const int rows = std::min(128, static_cast<int>(std::ceil(size.y / tile.y - 1e-4f)));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      glm::vec2 a = lo + glm::vec2(c, r) * tile;
      glm::vec2 e = glm::min(a + tile, lo + size);
      glm::vec2 f = (e - a) / tile;  // the part of the tile shown
      mesh.AddQuad(a, e, {s.uv.x, s.uv.y},
                   {s.uv.x + (s.uv.z - s.uv.x) * f.x, s.uv.y + (s.uv.w - s.uv.y) * f.y}, color);
    }
  }
}

}  // namespace eng
