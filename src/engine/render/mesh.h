// Geometry that its owner fills and refills; buffers keep their capacity, so a steady refill allocates
// nothing. Positions are local (the draw item's transform places them); triangles are index triples.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"

namespace eng {

struct Vertex {
  glm::vec3 position{0};
  Color32 color;
  glm::vec2 uv{0};
  glm::vec2 uv2{0};  // an extra channel for shaders that want one (glyph scale, gradient position)
};

class Mesh {
 public:
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  bool Empty() const { return indices.empty(); }

  // One quad, corners lower-left, lower-right, upper-left, upper-right; triangles (0, 2, 3) and (3, 1, 0).
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color32 color = {},
               glm::vec2 uv2 = {0, 0}) {
    auto base = static_cast<std::uint16_t>(vertices.size());
    vertices.push_back({{min.x, min.y, 0}, color, {uvMin.x, uvMin.y}, uv2});
    vertices.push_back({{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}, uv2});
    vertices.push_back({{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}, uv2});
    vertices.push_back({{max.x, max.y, 0}, color, {uvMax.x, uvMax.y}, uv2});
    for (int i : {0, 2, 3, 3, 1, 0}) indices.push_back(static_cast<std::uint16_t>(base + i));
  }
};

}  // namespace eng
