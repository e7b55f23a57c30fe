/*
 * Rebuilds a graphic's mesh in a fixed order: Populate, the mesh modifiers, the copy into the work
 * mesh, then the mesh effects, which therefore see the finished mesh.
 */
#include "lib/ui_canvas_kit/images/kit_graphic.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/object.h"

namespace zintra {

void KitGraphic::Describe(eng::TypeBuilder<KitGraphic>& t) {
  t.Base<eng::Graphic>();
}

namespace {
const eng::RegisterType<KitGraphic> registered;
}

glm::vec4 KitGraphic::LocalRect() const {
  eng::Rect r = Rect().LocalRect();
  return {r.min.x, r.min.y, r.max.x - r.min.x, r.max.y - r.min.y};
}

void KitGraphic::UpdateGeometry() {
  ++_rebuilds;
  MeshBuilderPool::Scope builder;
  eng::Mesh& mesh = WorkMesh();
  try {
    Populate(*builder);
    if (!builder->Poses.IsSetUp()) {
      mesh.Clear();
      builder->Invalidate();
      return;
    }
    MeshModifierUtils::GetComponentsAndModifyMesh(GetObject(), *builder);
    builder->FillMeshAndInvalidate(mesh);
  } catch (...) {
    // A failed rebuild leaves neither half-built channels in the pooled builder nor old geometry
    // in the mesh, and the caller still gets the exception.
    builder->Invalidate();
    mesh.Clear();
    throw;
  }
  eng::ApplyMeshEffects(GetObject(), mesh);
}

}  // namespace zintra
