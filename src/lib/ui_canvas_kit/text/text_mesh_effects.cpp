/*
 * Two effects that rewrite a built mesh in place without adding or removing vertices: one bends
 * positions around a circle, the other shifts every uv. A changed setting marks the effect dirty.
 */
#include "lib/ui_canvas_kit/text/text_mesh_effects.h"

#include <cmath>

#include "engine/reflect/type_builder.h"

namespace zintra {

void CurvedTextEffect::Describe(eng::TypeBuilder<CurvedTextEffect>& t) {
  t.Base<eng::MeshEffect>()
      .Field<&CurvedTextEffect::radius>("radius")
      .OnChange<&CurvedTextEffect::SetDirty>()
      .Field<&CurvedTextEffect::scaleFactor>("scaleFactor")
      .OnChange<&CurvedTextEffect::SetDirty>();
}

void UVOffsetMeshEffect::Describe(eng::TypeBuilder<UVOffsetMeshEffect>& t) {
  t.Base<eng::MeshEffect>()
      .Field<&UVOffsetMeshEffect::_uvOffset>("uvOffset")
      .OnChange<&UVOffsetMeshEffect::SetDirty>();
}

namespace {
const eng::RegisterType<CurvedTextEffect> curved;
const eng::RegisterType<UVOffsetMeshEffect> uvOffset;
}  // namespace

void CurvedTextEffect::ModifyMesh(eng::Mesh& mesh) {
  const float r = Radius();
  for (eng::Vertex& v : mesh.vertices) {
    const float theta = v.position.x / r;  // x is an arc length along the circle
    const float out = r + v.position.y;    // y is the distance outward from it
    // Subtracting r puts the top of the circle at the origin. With r = 50, the point (0, 10) stays
    // put and (50, 0), one radian along, lands near (42, -23).
    v.position = {std::sin(theta) * out, std::cos(theta) * out - r, 0};
  }
}

void UVOffsetMeshEffect::SetUVOffset(glm::vec2 offset) {
  glm::vec2 d = offset - _uvOffset;
  // Compares squared lengths, so steps shorter than 0.00001 are ignored.
  if (glm::dot(d, d) < 1e-10f) return;
  _uvOffset = offset;
  SetDirty();
}

void UVOffsetMeshEffect::ModifyMesh(eng::Mesh& mesh) {
  for (eng::Vertex& v : mesh.vertices) v.uv += _uvOffset;
}

}  // namespace zintra
