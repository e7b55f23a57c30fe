// One hidden window for the whole test program (offscreen under SDL_VIDEODRIVER=offscreen), and helpers
// that draw quads into a small render target whose pixels are easy to reason about.
#pragma once
#include <gtest/gtest.h>

#include "engine/render/renderer.h"

namespace eng::test {

class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!renderer)
      renderer = new Renderer(WindowOptions{.title = "test", .width = 540, .height = 960, .hidden = true});
  }
  void SetUp() override {
    renderer->BeginFrame();
    // 90 x 160 pixels, 18 x 32 units: five pixels a unit, (0, 0) at the centre.
    target = std::make_shared<RenderTarget>(90, 160);
    camera.target = target;
    camera.clear = Color{0, 0, 0, 0};
  }

  // A unit-space rectangle as a quad in a mesh kept alive by the fixture.
  Mesh& Quad(glm::vec2 min, glm::vec2 max, Color32 color = {}) {
    meshes.push_back(std::make_unique<Mesh>());
    meshes.back()->AddQuad(min, max, {0, 0}, {1, 1}, color);
    return *meshes.back();
  }
  DrawItem Item(const Mesh& mesh, Color tint = {}) {
    DrawItem d;
    d.mesh = &mesh;
    d.tint = tint;
    return d;
  }
  Image Draw() {
    const Camera* cams[] = {&camera};
    renderer->Render(cams);
    return renderer->ReadPixels(*target);
  }
  // The pixel at a world point (image rows run top first).
  static Color32 At(const Image& image, glm::vec2 world) {
    int x = static_cast<int>((world.x + 9) * 5), y = static_cast<int>((16 - world.y) * 5);
    return image.At(x, y);
  }

  static inline Renderer* renderer = nullptr;
  RenderTargetPtr target;
  Camera camera;
  std::vector<std::unique_ptr<Mesh>> meshes;
};

}  // namespace eng::test

namespace eng {
inline void PrintTo(const Color32& c, std::ostream* os) {
  *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace eng
