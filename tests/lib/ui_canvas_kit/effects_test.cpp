/*
 * Checks two mesh effects by passing small hand-made meshes through ModifyMesh and reading the
 * vertices back. One bends text around a circle, the other shifts texture coordinates.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/scene/object.h"
#include "lib/ui_canvas_kit/text/text_mesh_effects.h"

namespace zintra {
namespace {

TEST(CurvedTextEffect, TheBaselineBecomesTheTopOfACircle) {
  CurvedTextEffect curve;
  eng::Mesh mesh;
  // A quarter of the way round a circle of radius 50, about 78.54 units. Laid along the arc it
  // ends 50 across and 50 down, at (50, -50).
  const float quarter = 50 * std::numbers::pi_v<float> / 2;
  for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(quarter, 0), glm::vec2(0, 10), glm::vec2(-quarter, 0)})
    mesh.vertices.push_back({{p, 3}, {}, {0, 0}, {0, 0}});
  curve.ModifyMesh(mesh);
  auto at = [&](int i) { return glm::vec3(mesh.vertices[i].position); };
  EXPECT_NEAR(glm::distance(at(0), glm::vec3(0, 0, 0)), 0, 1e-4);
  EXPECT_NEAR(glm::distance(at(1), glm::vec3(50, -50, 0)), 0, 1e-3);
  EXPECT_NEAR(glm::distance(at(2), glm::vec3(0, 10, 0)), 0, 1e-4);
  EXPECT_NEAR(glm::distance(at(3), glm::vec3(-50, -50, 0)), 0, 1e-3) << "to the left and down alike";
}

TEST(UVOffsetMeshEffect, ShiftsEveryUv) {
  auto object = eng::Object::Create("Scroll", true);
  auto& shift = object->Add<UVOffsetMeshEffect>();
  eng::Mesh mesh;
  mesh.AddQuad({0, 0}, {1, 1}, {0, 0}, {1, 1});
  shift.ModifyMesh(mesh);
  EXPECT_EQ(mesh.vertices[3].uv, glm::vec2(1, 1)) << "no offset yet";
  shift.SetUVOffset({0.25f, 0});
  shift.ModifyMesh(mesh);
  EXPECT_EQ(mesh.vertices[0].uv, glm::vec2(0.25f, 0));
  // The shift adds to the mesh in place, and 1 + 0.25 stays 1.25 without wrapping.
  EXPECT_EQ(mesh.vertices[3].uv, glm::vec2(1.25f, 1));
}

}  // namespace
}  // namespace zintra
