/*
 * Covers the way from a sprite to a drawable mesh: the MeshBuilder and its index caches, the
 * generators that lay out grids, mirrored copies and gradients, and the UIImage that uses them in
 * a canvas. The generator tests need no scene; they pass a sprite, a rect, a method and a
 * multiplier, and read the vertices back. Grid vertices are stored row by row from the bottom, and
 * both the expected indices and the Lines helper depend on this. The image tests run a loop
 * instead and count rebuilds.
 */
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "lib/ui_canvas_kit/images/ui_image.h"

namespace zintra {
namespace {

// A sprite of `size` pixels on a page whose uv rectangle is (0.1, 0.2)-(0.5, 0.6) and whose borders
// put the inner rectangle at (0.2, 0.3)-(0.4, 0.5).
std::shared_ptr<eng::Sprite> MakeSprite(glm::vec2 size, glm::vec4 border = {},
                                        glm::vec2 pivot01 = {0.5f, 0.5f}) {
  // Every sprite gets a fresh id, so that one sprite's cached uv table is not mistaken for
  // another's.
  static std::uint32_t nextId = 50000;
  auto s = std::make_shared<eng::Sprite>();
  s->size = size;
  s->pivot = size * pivot01;
  s->border = border;
  s->uv = {0.1f, 0.2f, 0.5f, 0.6f};
  s->innerUv = {0.2f, 0.3f, 0.4f, 0.5f};
  s->id = nextId++;
  return s;
}

// Reads one coordinate of every stride-th vertex. In a grid, stride 1 on axis 0 walks the bottom
// row and gives the column lines; a stride of one row's length on axis 1 walks up the left side
// and gives the row lines.
std::vector<float> Lines(const MeshBuilder& mb, int axis, int count, int stride) {
  std::vector<float> out;
  for (int i = 0; i < count; ++i) out.push_back(mb.Poses[i * stride][axis]);
  return out;
}

TEST(MeshBuilder, SharesWhiteColoursAndQuadIndices) {
  MeshBuilder mb;
  mb.SetUpQuad({0, 0}, {1, 1}, {0, 0}, {1, 1}, {255, 255, 255, 255});
  EXPECT_TRUE(mb.Colors.IsShared());
  mb.SetUpQuad({0, 0}, {1, 1}, {0, 0}, {1, 1}, {255, 255, 255, 128});
  EXPECT_FALSE(mb.Colors.IsShared());

  // The cache is reached through static calls and not through mb, so its counts can depend on what
  // ran earlier in the process. It starts with 40 quads and stops at 250, yet a request for 300
  // still gets all its 1800 indices.
  QuadIndexCache::Get(1);
  EXPECT_EQ(QuadIndexCache::CachedQuadCount(), 40);
  auto big = QuadIndexCache::Get(300);
  EXPECT_EQ(QuadIndexCache::CachedQuadCount(), 250);
  ASSERT_EQ(big.size(), 1800u);
  // A quad's indices are 0, 2, 3, 3, 1, 0 plus four for each quad before it, so the fifth entry of
  // quad 299 is 1196 + 1.
  EXPECT_EQ(big[299 * 6 + 4], 299 * 4 + 1);

  auto quads = mb.SetUpQuads(3);
  quads.Add(0, 0, 1, 1, 0, 0, 1, 1);
  // These corners go round the quad from the lower left by way of the upper left, while the mesh
  // stores the lower pair and then the upper pair. Add0312 takes corners 0, 3, 1, 2 to get from
  // one order to the other.
  glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  quads.Add0312(corners, uvs);
  quads.Commit({10, 20, 30, 255});
  // Room was set up for three quads, but Commit counts only the two that were added.
  EXPECT_EQ(mb.Poses.Count(), 8);
  EXPECT_EQ(mb.Colors.Count(), 8);
  std::vector<std::uint16_t> indices(mb.Indices.View().begin(), mb.Indices.View().end());
  EXPECT_EQ(indices, (std::vector<std::uint16_t>{0, 2, 3, 3, 1, 0, 4, 6, 7, 7, 5, 4}));
  EXPECT_EQ(glm::vec2(mb.Poses[5]), glm::vec2(1, 0)) << "Add0312 puts the lower right second";
  EXPECT_EQ(glm::vec2(mb.Poses[6]), glm::vec2(0, 1));
  // Commit does not close the batch: the third place can still be filled, and only the fourth quad
  // is out of range.
  quads.Add(0, 0, 1, 1, 0, 0, 1, 1);
  EXPECT_THROW(quads.Add(0, 0, 1, 1, 0, 0, 1, 1), std::out_of_range);
}

TEST(MeshBuilder, EditCopiesASharedTableFirst) {
  static const glm::vec2 table[2] = {{1, 1}, {2, 2}};
  MeshBuilder mb;
  mb.UVs.SetUp(std::span<const glm::vec2>(table));
  // The table is const and may serve several meshes, so Edit must work on a copy.
  mb.UVs.Edit()[0] = {9, 9};
  EXPECT_EQ(table[0], glm::vec2(1, 1));
  EXPECT_EQ(mb.UVs[0], glm::vec2(9, 9));
}

TEST(GridIndexCache, ListsCellsFromTheBottomAndLeavesTheCentreOutWhenAsked) {
  EXPECT_EQ(GridIndexCache::CreateIndices(1, 3),
            (std::vector<std::uint16_t>{0, 4, 5, 5, 1, 0, 1, 5, 6, 6, 2, 1, 2, 6, 7, 7, 3, 2}));
  // Eight cells of six indices. The centre cell, which would be 5, 9, 10, 10, 6, 5, is missing
  // between the cells starting at 4 and 6.
  std::vector<std::uint16_t> nf(GridIndexCache::R3C3NF().begin(), GridIndexCache::R3C3NF().end());
  EXPECT_EQ(nf, (std::vector<std::uint16_t>{0,  4,  5, 5, 1, 0,  1,  5,  6,  6,  2,  1,  2,  6,  7,  7,
                                            3,  2,  4, 8, 9, 9,  5,  4,  6,  10, 11, 11, 7,  6,  8,  12,
                                            13, 13, 9, 8, 9, 13, 14, 14, 10, 9,  10, 14, 15, 15, 11, 10}));
}

TEST(UIMeshGenerator, GridLinesFollowBordersPaddingAndMultiplier) {
  using M = UIMeshGenerationMethod;
  auto framed = MakeSprite({40, 30}, {10, 5, 12, 6});
  auto padded = MakeSprite({40, 30}, {10, 5, 12, 6});
  padded->padding = {0, 0, 3, 0};
  auto wide = MakeSprite({40, 30}, {20, 0, 30, 0});
  auto thin = MakeSprite({24, 30});
  // Borders run left, bottom, right, top. In the first case they double to 20 and 24, which puts
  // the column lines at 20 and 100 - 24 = 76; the padded sprite also loses 3 * 2 on the right and
  // ends at 94. Mirrored axes use the right or top border at both ends, as in 12 and 88. The R3C6
  // and R3C2 cases expect the plain border sizes in spite of their multipliers of 3 and 4.
  struct Case {
    M method;
    const eng::Sprite* sprite;
    MeshRect rect;
    float m;
    std::vector<float> columns, rows;
  } cases[] = {
      {M::R3C3, framed.get(), {0, 0, 100, 40}, 2, {0, 20, 76, 100}, {0, 10, 28, 40}},
      {M::R3C3, padded.get(), {0, 0, 100, 40}, 2, {0, 20, 76, 94}, {0, 10, 28, 40}},
      {M::MirrorX_R3C6, wide.get(), {0, 0, 200, 40}, 3, {0, 30, 80, 100, 120, 170, 200}, {0, 0, 40, 40}},
      {M::MirrorX_R1C3, thin.get(), {0, 0, 100, 40}, 0.5f, {0, 12, 88, 100}, {0, 40}},
      {M::MirrorY_R3C3, framed.get(), {0, 0, 100, 40}, 1, {0, 10, 88, 100}, {0, 6, 34, 40}},
      {M::MirrorXY_R3C3, framed.get(), {0, 0, 100, 40}, 1, {0, 12, 88, 100}, {0, 6, 34, 40}},
      {M::MirrorX_R3C2, framed.get(), {0, 0, 100, 40}, 4, {0, 50, 100}, {0, 5, 34, 40}},
  };
  for (const Case& c : cases) {
    MeshBuilder mb;
    UIMeshGenerator::Generate(c.method, c.rect, *c.sprite, c.m, mb);
    int cols = static_cast<int>(c.columns.size()), rows = static_cast<int>(c.rows.size());
    ASSERT_EQ(mb.Poses.Count(), cols * rows) << static_cast<int>(c.method);
    EXPECT_EQ(Lines(mb, 0, cols, 1), c.columns) << static_cast<int>(c.method);
    EXPECT_EQ(Lines(mb, 1, rows, cols), c.rows) << static_cast<int>(c.method);
    EXPECT_EQ(mb.UVs.Count(), cols * rows);
  }
}

// The mirrored layouts sample the uv columns exactly as the table gives them, odd ones included.
TEST(UIMeshGenerator, UvColumnsOfTheMirroredGrids) {
  using M = UIMeshGenerationMethod;
  auto s = MakeSprite({40, 30}, {10, 5, 12, 6});
  const float U[4] = {0.1f, 0.2f, 0.4f, 0.5f}, V[4] = {0.2f, 0.3f, 0.5f, 0.6f};
  // The numbers are indices into U and V: 0 and 3 are the outer edges, 1 and 2 the inner ones. A
  // repeated index, as in 0, 1, 1, 3, stretches a single line of the sprite over the middle
  // column.
  struct Case {
    M method;
    std::vector<int> us, vs;
  } cases[] = {
      {M::R1C3, {0, 1, 1, 3}, {0, 3}},
      {M::MirrorX_R1C4, {3, 2, 0, 2, 3}, {0, 3}},
      {M::MirrorX_R3C4, {3, 2, 0, 2, 3}, {0, 1, 2, 3}},
      {M::MirrorX_R3C3, {3, 0, 0, 3}, {0, 1, 2, 3}},
      {M::MirrorY_R2C3, {0, 1, 1, 3}, {3, 0, 3}},
      {M::MirrorXY_R3C3_NF, {3, 2, 2, 3}, {3, 2, 2, 3}},
  };
  for (const Case& c : cases) {
    MeshBuilder mb;
    UIMeshGenerator::Generate(c.method, {0, 0, 100, 40}, *s, 1, mb);
    int cols = static_cast<int>(c.us.size());
    for (int r = 0; r < static_cast<int>(c.vs.size()); ++r)
      for (int k = 0; k < cols; ++k) {
        float v = V[c.vs[r]];
        // In this layout the second and fourth columns take the inner v lines, so the vertex at
        // row 0, column 1 samples (0.4, 0.3) and not (0.4, 0.2).
        if (c.method == M::MirrorX_R1C4 && (k == 1 || k == 3)) v = r == 0 ? V[1] : V[2];
        EXPECT_EQ(mb.UVs[r * cols + k], glm::vec2(U[c.us[k]], v))
            << static_cast<int>(c.method) << " " << r << k;
      }
  }
  MeshBuilder a, b;
  UIMeshGenerator::Generate(M::R3C3, {0, 0, 10, 10}, *s, 1, a);
  UIMeshGenerator::Generate(M::R3C3_NF, {0, 0, 50, 50}, *s, 1, b);
  // The uvs depend on the sprite and not on the rect, so two sizes, with or without the centre,
  // share one table.
  EXPECT_EQ(a.UVs.Data(), b.UVs.Data()) << "one cached uv table a sprite";
  EXPECT_EQ(b.Indices.Count(), 48);
}

TEST(UIMeshGenerator, FittedAndMirroredSpriteMeshes) {
  using M = UIMeshGenerationMethod;
  auto centred = MakeSprite({50, 20});
  MeshBuilder mb;
  UIMeshGenerator::Generate(M::Identity, {0, 0, 200, 100}, *centred, 1, mb);
  EXPECT_EQ(glm::vec2(mb.Poses[0]), glm::vec2(0, 0));
  EXPECT_EQ(glm::vec2(mb.Poses[3]), glm::vec2(200, 100));
  UIMeshGenerator::Generate(M::FlipX, {0, 0, 200, 100}, *centred, 1, mb);
  EXPECT_EQ(glm::vec2(mb.Poses[0]), glm::vec2(200, 0)) << "the lower-left corner goes right";

  auto corner = MakeSprite({50, 20}, {}, {0, 0});
  // The sprite itself fills the right half of the rect, 0 to 100, and its mirrored copy the left
  // half. The copy keeps the vertex order, so its last vertex lies at the outer left.
  UIMeshGenerator::Generate(M::MirrorX, {-100, -50, 200, 100}, *corner, 1, mb);
  ASSERT_EQ(mb.Poses.Count(), 8);
  EXPECT_EQ(glm::vec2(mb.Poses[0]), glm::vec2(0, -50));
  EXPECT_EQ(glm::vec2(mb.Poses[3]), glm::vec2(100, 50));
  EXPECT_EQ(glm::vec2(mb.Poses[7]), glm::vec2(-100, 50)) << "the left copy mirrored";

  UIMeshGenerator::Generate(M::MirrorXY, {0, 0, 200, 100}, *corner, 1, mb);
  EXPECT_EQ(mb.Poses.Count(), 16);
  EXPECT_EQ(mb.UVs.Count(), 16);
  // Each copy has n = 4 vertices and 6 indices, so the fourth copy starts at index 18 with vertex
  // 3 * 4.
  EXPECT_EQ(mb.Indices[6 * 3], 12) << "the fourth copy's indices start at 3n";

  UIMeshGenerator2::Generate(UIMeshGenerationMethod2::Identity, *centred, 100, mb);
  EXPECT_FLOAT_EQ(mb.Poses[1].x - mb.Poses[0].x, 50) << "one canvas unit a sprite pixel";

  auto s = MakeSprite({40, 30});
  // Mirroring doubles the native size along the mirrored axis only, and a missing centre changes
  // nothing.
  for (auto [method, size] : {std::pair{M::MirrorX_R3C4, glm::vec2(80, 30)},
                              {M::MirrorY, glm::vec2(40, 60)},
                              {M::MirrorXY_R3C3_NF, glm::vec2(80, 60)},
                              {M::R3C3_NF, glm::vec2(40, 30)}})
    EXPECT_EQ(UIMeshGenerator::NativeSize(method, *s), size);
  EXPECT_THROW(UIMeshGenerator::Generate(static_cast<M>(42), {0, 0, 1, 1}, *s, 1, mb), std::out_of_range);
}

TEST(UIGradationRect, MergesKeysIntoPointsAndQuads) {
  eng::Color a{1, 0, 0, 1}, b{0, 0, 1, 1};
  std::vector<UIGradationRect::Point> points;
  UIGradationRect::MergeGradientPoints({{a, 0.25f}, {b, 0.75f}}, {{eng::Color{1, 1, 1, 0.5f}, 0}}, points);
  // The key times 0, 0.25 and 0.75 give one point each, and none is added at 1. Before its first
  // key a channel holds that key's value, so the point at 0 is already red, with the alpha of 0.5.
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].time, 0);
  EXPECT_EQ(points[0].color, a.WithAlpha(0.5f));
  EXPECT_EQ(points[2].color, b.WithAlpha(0.5f));
}

// Images in a canvas: built in the layout phase, and again only when something changed.
class ImageTest : public ::testing::Test {
 protected:
  ImageTest() {
    auto root = eng::Object::Create("Canvas", true);
    root->Add<eng::Canvas>();
    auto object = eng::Object::Create("Image", true);
    static_cast<eng::RectTransform&>(object->GetTransform()).SetSize({300, 120});
    image = &object->Add<UIImage>();
    object->SetParent(root.get());
    loop.CreateScene("Screen").Attach(root);
  }
  eng::Loop loop;
  eng::UiSystem ui{loop, nullptr};
  UIImage* image = nullptr;
};

TEST_F(ImageTest, RebuildsOnChangeOnlyAndDrawsNothingWithoutASprite) {
  loop.Frame(1.0 / 60);
  EXPECT_TRUE(image->GetMesh().Empty()) << "no sprite: nothing, and no error";
  auto page = std::make_shared<eng::Sprite>(*MakeSprite({40, 30}, {10, 10, 10, 10}));
  page->texture = eng::Texture::White();
  image->SetSprite(page);
  image->SetMethod(UIMeshGenerationMethod::R3C3);
  loop.Frame(1.0 / 60);
  EXPECT_EQ(image->GetMesh().vertices.size(), 16u);
  // The counter also includes earlier builds, so later checks compare with this value.
  auto built = image->Rebuilds();
  for (int i = 0; i < 10; ++i) loop.Frame(1.0 / 60);
  EXPECT_EQ(image->Rebuilds(), built) << "nothing changed, nothing rebuilt";

  auto sibling = std::make_shared<eng::Sprite>(*page);
  // Only the id differs, and that is enough to count as a new sprite.
  sibling->id += 1000;
  image->SetSprite(sibling);
  EXPECT_TRUE(image->Dirty());
  loop.Frame(1.0 / 60);
  EXPECT_EQ(image->Rebuilds(), built + 1);
  image->SetSprite(sibling);
  EXPECT_FALSE(image->Dirty()) << "the same sprite again changes nothing";
  // No setter of the image is called here; the change reaches it through its RectTransform.
  static_cast<eng::RectTransform&>(image->GetTransform()).SetSize({500, 120});
  loop.Frame(1.0 / 60);
  EXPECT_EQ(image->Rebuilds(), built + 2) << "a new size rebuilds";
}

}  // namespace
}  // namespace zintra
