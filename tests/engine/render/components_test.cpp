// The scene side: renderer components drawn by the draw pass through a camera component.
#include <gtest/gtest.h>

#include "engine/render/camera_component.h"
#include "engine/render/draw_pass.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kNone{0, 0, 0, 0};

// A component that owns its geometry and counts how often it was asked for it.
class Square final : public Component, public IMeshSource {
 public:
  void FillMesh(Mesh& mesh) override {
    ++fills;
    mesh.AddQuad({-half, -half}, {half, half}, {0, 0}, {1, 1});
  }
  float half = 1;
  int fills = 0;
};

struct SceneDraw : RenderTest {
  Loop loop;
  Scene& scene = loop.CreateScene("Test");
  DrawPass pass{*renderer, loop};
  Object& cameraObject = scene.CreateObject("Camera");
  CameraComponent& cam = cameraObject.Add<CameraComponent>();

  void SetUp() override {
    RenderTest::SetUp();
    pass.present = false;
    cam.SetTarget(target);
    cam.SetClear(Color{0, 0, 0, 0});
  }
  Image Frame() {
    loop.Frame(1.0 / 60);
    return renderer->ReadPixels(*target);
  }
  SpriteRenderer& Sprite(const char* name, Color32 colour, glm::vec2 at, Object* parent = nullptr) {
    Object& o = scene.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition({at, 0});
    auto& r = o.Add<SpriteRenderer>();
    // A 2 x 2 unit sprite of one colour.
    Image pixels(2, 2, colour);
    r.SetSprite(Sprite::FromTexture(Texture::FromImage(pixels), {0.5f, 0.5f}, {}, 1));
    return r;
  }
};

TEST_F(SceneDraw, SpritesDrawWhereTheirObjectsAreAndFollowTheCamera) {
  auto& red = Sprite("red", kRed, {-4, 0});
  Sprite("green", kGreen, {4, 0});
  Image image = Frame();
  EXPECT_EQ(At(image, {-4, 0}), kRed);
  EXPECT_EQ(At(image, {4, 0}), kGreen);
  EXPECT_EQ(At(image, {0, 0}), kNone);

  cameraObject.GetTransform().SetLocalPosition({-4, 0, 0});
  EXPECT_EQ(At(Frame(), {0, 0}), kRed);

  red.GetObject().SetActive(false);  // a disabled renderer is not drawn
  EXPECT_EQ(At(Frame(), {0, 0}), kNone);
}

TEST_F(SceneDraw, SlicedAndTiledSpritesRebuildWhenTheirSizeChanges) {
  auto& r = Sprite("panel", kRed, {0, 0});
  r.SetDrawMode(SpriteDrawMode::Sliced);
  r.SetSize({6, 2});
  Image image = Frame();
  EXPECT_EQ(At(image, {2.5f, 0}), kRed);
  EXPECT_EQ(At(image, {3.5f, 0}), kNone);
  r.SetDrawMode(SpriteDrawMode::Tiled);
  r.SetSize({8, 2});
  EXPECT_EQ(r.GetMesh().vertices.size(), 4u);  // still the sliced quad: rebuilt in the next layout phase...
  image = Frame();
  EXPECT_EQ(r.GetMesh().vertices.size(), 16u);  // ...as four tiles
  EXPECT_EQ(At(image, {3.5f, 0}), kRed);
}

TEST_F(SceneDraw, SortingGroupsSortTheirMembersAsOne) {
  // Group A (order 1) holds a red sprite of order -5; the green sprite alone has order 0. Without the
  // group red would be under green; with it, red is on top.
  Object& group = scene.CreateObject("group");
  auto& g = group.Add<SortingGroup>();
  g.SetOrder(1);
  Sprite("red", kRed, {0, 0}, &group).SetOrder(-5);
  Sprite("green", kGreen, {0, 0});
  EXPECT_EQ(At(Frame(), {0, 0}), kRed);
  g.SetEnabled(false);
  EXPECT_EQ(At(Frame(), {0, 0}), kGreen);
}

TEST_F(SceneDraw, MeshRendererAsksItsOwnerToRefillOnRequest) {
  Object& o = scene.CreateObject("mesh");
  auto& square = o.Add<Square>();
  auto& r = o.Add<MeshRenderer>();
  r.SetColor(Color{0, 1, 0, 1});
  Frame();
  Frame();
  EXPECT_EQ(square.fills, 1);
  square.half = 3;
  r.SetDirty();
  Image image = Frame();
  EXPECT_EQ(square.fills, 2);
  EXPECT_EQ(At(image, {2.5f, 2.5f}), kGreen);
}

TEST_F(SceneDraw, CamerasSeeOnlyTheLayersOfTheirMask) {
  auto& r = Sprite("red", kRed, {0, 0});
  r.GetObject().SetLayer(5);
  EXPECT_EQ(At(Frame(), {0, 0}), kRed);
  Object& other = scene.CreateObject("hud");
  other.Add<CameraComponent>();  // a second camera draws too: to the screen, ignored here
  cam.GetObject().SetActive(false);
  cam.GetObject().SetActive(true);
  // Field writes go through the description, as a template would.
  const FieldDesc* mask = cam.Type().FindField("cullingMask");
  ASSERT_NE(mask, nullptr);
  *static_cast<std::uint32_t*>(mask->address(&cam)) = ~(1u << 5);
  EXPECT_EQ(At(Frame(), {0, 0}), kNone);
}

}  // namespace
}  // namespace eng::test
