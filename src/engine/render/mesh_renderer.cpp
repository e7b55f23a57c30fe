/*
 * Fills the renderer's mesh from the first component that implements IMeshSource, enabled or not,
 * or else copies the mesh given to SetMesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/object.h"

namespace eng {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
  t.Base<RendererComponent>();
}

namespace {
const RegisterType<MeshRenderer> registered;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  _given = std::move(mesh);
  SetDirty();
}

void MeshRenderer::Rebuild(Mesh& mesh) {
  for (const auto& c : GetObject().Components()) {
    if (auto* source = dynamic_cast<IMeshSource*>(c.get())) {
      source->FillMesh(mesh);
      return;
    }
  }
  if (_given) {
    // Assigning into the existing vectors reuses their capacity when the new geometry fits.
    mesh.vertices.assign(_given->vertices.begin(), _given->vertices.end());
    mesh.indices.assign(_given->indices.begin(), _given->indices.end());
  }
}

}  // namespace eng
