// Mesh effects edit a mesh after its owner built it (outlines, gradients, arcs, scrolling uvs). The
// live effects on the owner's object run in component order on every rebuild: canvas graphics and
// texts both run them.
#pragma once
#include "engine/render/mesh.h"

namespace eng {

class Object;

class IMeshEffect {
 public:
  virtual ~IMeshEffect() = default;
  virtual void ModifyMesh(Mesh& mesh) = 0;
};

void ApplyMeshEffects(const Object& object, Mesh& mesh);

}  // namespace eng
