// Mesh effects for texts and graphics alike, run on the built mesh before it is drawn: an arc that
// bends a line (its baseline becomes the top of a circle, x running clockwise along it), and a uv
// shift for scrolling textures. They edit the mesh's own copy, never a shared table.
#pragma once
#include <glm/glm.hpp>

#include "engine/ui/graphic.h"

namespace zintra {

class CurvedTextEffect final : public eng::MeshEffect {
 public:
  static void Describe(eng::TypeBuilder<CurvedTextEffect>& t);
  void ModifyMesh(eng::Mesh& mesh) override;
  // The arc's radius in canvas units.
  float Radius() const { return radius * scaleFactor; }
  float radius = 0.5f;      // world units
  float scaleFactor = 100;  // canvas units a world unit
};

class UVOffsetMeshEffect final : public eng::MeshEffect {
 public:
  static void Describe(eng::TypeBuilder<UVOffsetMeshEffect>& t);
  void ModifyMesh(eng::Mesh& mesh) override;
  glm::vec2 UVOffset() const { return _uvOffset; }
  // The same offset again changes nothing; a new one applies at the next rebuild.
  void SetUVOffset(glm::vec2 offset);

 private:
  glm::vec2 _uvOffset{0};
};

}  // namespace zintra
