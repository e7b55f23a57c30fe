#include "engine/render/mesh_renderer.h"

#include "engine/scene/object.h"

namespace eng {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
  t.Base<RendererComponent>();
}

namespace {
const RegisterType<MeshRenderer> registered;
}

void MeshRenderer::Rebuild(Mesh& mesh) {
  for (const auto& c : GetObject().Components()) {
    if (auto* source = dynamic_cast<IMeshSource*>(c.get())) {
      source->FillMesh(mesh);
      return;
    }
  }
}

}  // namespace eng
