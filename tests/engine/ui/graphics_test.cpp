#include <set>

#include "engine/ui/sprite_image.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

// A 40 x 30 pixel sprite on a 100 x 100 page at (10, 20), with borders of 10 on the left and right and
// 5 at the bottom and top.
SpritePtr MakeSprite(TexturePtr page) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(page);
  s->size = {40, 30};
  s->border = {10, 5, 10, 5};
  s->uv = {0.1f, 0.2f, 0.5f, 0.5f};
  s->innerUv = {0.2f, 0.25f, 0.4f, 0.45f};
  return s;
}

// Counts the rebuilds it is asked for.
struct CountingImage : SpriteImage {
  int geometry = 0, material = 0;
  void UpdateGeometry() override {
    ++geometry;
    SpriteImage::UpdateGeometry();
  }
  void UpdateMaterial() override { ++material; }
};

// Distinct x and y positions of a mesh, the grid lines of a sliced or tiled picture.
std::pair<std::set<float>, std::set<float>> Lines(const Mesh& mesh) {
  std::pair<std::set<float>, std::set<float>> out;
  for (auto& v : mesh.vertices) {
    out.first.insert(v.position.x);
    out.second.insert(v.position.y);
  }
  return out;
}

struct GraphicsTest : UiTest {
  TexturePtr page = Texture::Create(100, 100), otherPage = Texture::Create(100, 100);
  SpritePtr sprite = MakeSprite(page);
  Object& object = Box("Image", root, {0, 0}, {200, 100}, false);
  CountingImage& image = object.Add<CountingImage>();

  GraphicsTest() {
    image.SetSprite(sprite);
    Frame();
  }
  const Mesh& Built() {
    image.SetVerticesDirty();
    Frame();
    return image.GetMesh();
  }
};

TEST_F(GraphicsTest, ASpriteRebuildsOnlyWhatItsChangeCanAffectOncePerFrame) {
  struct Case {
    const char* what;
    SpritePtr next;
    int geometry, material;
  };
  auto sameAtlas = MakeSprite(page), otherAtlas = MakeSprite(otherPage);
  const Case cases[] = {
      {"the same sprite", sprite, 0, 0},
      {"another sprite of the same page", sameAtlas, 1, 0},
      {"a sprite of another page", otherAtlas, 1, 1},
      {"none", nullptr, 1, 1},
  };
  for (const auto& c : cases) {
    image.geometry = image.material = 0;
    image.SetSprite(c.next);
    image.SetColor(Color{1, 0, 0, 1});  // and more marks in the same frame
    image.SetColor(Color{1, 1, 1, 1});
    Frame();
    int colourRebuild = c.geometry == 0 ? 1 : 0;  // the colour alone rebuilds the vertices
    EXPECT_EQ(image.geometry, c.geometry + colourRebuild) << c.what;
    EXPECT_EQ(image.material, c.material) << c.what;
  }
  EXPECT_TRUE(image.GetMesh().Empty()) << "no sprite draws nothing, without an error";

  image.SetSprite(sprite);
  Frame();
  image.geometry = 0;
  static_cast<RectTransform&>(object.GetTransform()).SetSize({300, 100});
  Frame();
  Frame();
  EXPECT_EQ(image.geometry, 1) << "a new size rebuilds once";
}

TEST_F(GraphicsTest, SlicedAndTiledPicturesKeepTheirBordersAndCoverTheRectangle) {
  struct Case {
    ImageType type;
    glm::vec2 size;
    bool centre;
    std::set<float> xs, ys;
    std::size_t quads;
  };
  const Case cases[] = {
      {ImageType::Simple, {200, 100}, true, {-100, 100}, {-50, 50}, 1},
      {ImageType::Sliced, {200, 100}, true, {-100, -90, 90, 100}, {-50, -45, 45, 50}, 9},
      {ImageType::Sliced, {200, 100}, false, {-100, -90, 90, 100}, {-50, -45, 45, 50}, 8},
      // Narrower than its borders: they shrink in proportion and the middle column is gone.
      {ImageType::Sliced, {10, 100}, true, {-5, 0, 5}, {-50, -45, 45, 50}, 6},
      // The middle (20 x 20 pixels) repeats: 180 / 20 = 9 columns, 90 / 20 = 4.5 rows, the last cut.
      {ImageType::Tiled,
       {200, 100},
       true,
       {-100, -90, -70, -50, -30, -10, 10, 30, 50, 70, 90, 100},
       {-50, -45, -25, -5, 15, 35, 45, 50},
       11 * 7},
  };
  for (const auto& c : cases) {
    image.type = c.type;
    image.fillCenter = c.centre;
    static_cast<RectTransform&>(object.GetTransform()).SetSize(c.size);
    const Mesh& mesh = Built();
    auto [xs, ys] = Lines(mesh);
    EXPECT_EQ(xs, c.xs) << static_cast<int>(c.type) << " " << c.size.x;
    EXPECT_EQ(ys, c.ys) << static_cast<int>(c.type) << " " << c.size.x;
    EXPECT_EQ(mesh.indices.size(), c.quads * 6) << static_cast<int>(c.type) << " " << c.size.x;
  }
  // The corner keeps the sprite's corner texels.
  image.type = ImageType::Sliced;
  static_cast<RectTransform&>(object.GetTransform()).SetSize({200, 100});
  const Vertex& first = Built().vertices[0];
  EXPECT_EQ(first.position, glm::vec3(-100, -50, 0));
  EXPECT_EQ(first.uv, glm::vec2(0.1f, 0.2f));
  EXPECT_EQ(Built().vertices[3].uv, glm::vec2(0.2f, 0.25f));
}

TEST_F(GraphicsTest, AFilledPictureRevealsItsShareAcrossOrRound) {
  image.type = ImageType::Filled;
  image.fillAmount = 0.25f;
  image.fillOrigin = FillOrigin::Right;
  const Mesh& across = Built();
  ASSERT_EQ(across.vertices.size(), 4u);
  EXPECT_EQ(across.vertices[0].position.x, 50) << "the right quarter of 200";
  EXPECT_FLOAT_EQ(across.vertices[0].uv.x, 0.4f);
  EXPECT_FLOAT_EQ(across.vertices[3].uv.x, 0.5f);

  // A quarter turn clockwise from the top: the fan covers the upper-right quadrant exactly.
  image.fillMethod = FillMethod::Radial360;
  image.fillOrigin = FillOrigin::Top;
  const Mesh& round = Built();
  float area = 0;
  for (std::size_t i = 0; i < round.indices.size(); i += 3) {
    glm::vec2 a(round.vertices[round.indices[i]].position), b(round.vertices[round.indices[i + 1]].position),
        c(round.vertices[round.indices[i + 2]].position);
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    for (glm::vec2 p : {a, b, c}) EXPECT_TRUE(p.x >= -1e-3f && p.y >= -1e-3f) << p.x << ", " << p.y;
  }
  EXPECT_NEAR(area, 100 * 50, 1e-2);
  image.fillAmount = 0;
  EXPECT_TRUE(Built().Empty());
}

// Lifts every vertex by `lift`, and writes its order into uv2 so the test sees the effects' order.
struct Lift : MeshEffect {
  float lift = 10;
  void ModifyMesh(Mesh& mesh) override {
    for (auto& v : mesh.vertices) {
      v.position.y += lift;
      v.uv2.x = v.uv2.x * 10 + lift;
    }
  }
};

TEST_F(GraphicsTest, MeshEffectsEditTheBuiltMeshInOrderAndRebuildAsTheyComeAndGo) {
  image.type = ImageType::Simple;
  auto& first = object.Add<Lift>();
  auto& second = object.Add<Lift>();
  second.lift = 1;
  Frame();
  EXPECT_EQ(image.GetMesh().vertices[0].position.y, -50 + 11);
  EXPECT_EQ(image.GetMesh().vertices[0].uv2.x, 101) << "first, then second";

  image.geometry = 0;
  first.SetEnabled(false);
  Frame();
  EXPECT_EQ(image.geometry, 1);
  EXPECT_EQ(image.GetMesh().vertices[0].position.y, -50 + 1);
}

}  // namespace
}  // namespace eng::test
