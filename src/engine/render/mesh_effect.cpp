#include "engine/render/mesh_effect.h"

#include "engine/scene/object.h"

namespace eng {

void ApplyMeshEffects(const Object& object, Mesh& mesh) {
  // By index: an effect may add components, but the list it walks stays valid.
  const auto& components = object.Components();
  for (std::size_t i = 0; i < components.size(); ++i)
    if (auto* e = dynamic_cast<IMeshEffect*>(components[i].get()); e && components[i]->IsActiveAndEnabled())
      e->ModifyMesh(mesh);
}

}  // namespace eng
