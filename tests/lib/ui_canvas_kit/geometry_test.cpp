/*
 * Checks the vertex positions, colours, uvs and index counts that the bubble, button and ribbon
 * geometries produce, on plain numbers with no scene or canvas. The tests build sprites or
 * dimensions by hand, let the geometry fill a vertex array or a MeshBuilder, and read single
 * vertices by index. The vertex order is therefore part of what is tested: moving a piece within a
 * mesh breaks these checks even if the picture stays the same. Some checks compare data pointers,
 * because the uv and colour arrays are expected to be cached.
 */
#include <gtest/gtest.h>

#include "lib/ui_canvas_kit/images/procedural_graphics.h"
#include "lib/ui_canvas_kit/images/ribbon.h"

namespace zintra {
namespace {

TEST(BubbleGeometry, BandsAndTailFollowTheBodyBordersAndMultiplier) {
  auto body = std::make_shared<eng::Sprite>();
  body->size = {64, 80};
  body->border = {12, 20, 30, 28};
  body->uv = {0, 0, 0.5f, 0.5f};
  body->innerUv = {0.1f, 0.1f, 0.4f, 0.4f};
  body->id = 70001;
  BubbleDef def{body, nullptr, 10, {8, 8}, 6};
  // At multiplier 1 the body lines lie one right border, 30, in from both sides of the 200-wide
  // rect (30 and 170), and the tail spans one left border, 12, on either side of the middle (88
  // and 112). The tip is the bottom border, 20, below the line at -6, and the upper line is 80 -
  // 28 = 52. At 0.5 these distances halve while the rect keeps its size.
  struct Case {
    float m, yb, ytip, ya, yc, xl, xr, xtl, xtr;
  } cases[] = {{1, -6, -26, 26, 52, 30, 170, 88, 112}, {0.5f, -3, -13, 13, 66, 15, 185, 94, 106}};
  for (const Case& c : cases) {
    std::array<glm::vec3, BubbleGeometry::VertexCount> p;
    BubbleGeometry::SetUpPoses({0, 0, 200, 80}, def, c.m, p);
    EXPECT_FLOAT_EQ(p[0].y, c.yb) << c.m;
    EXPECT_FLOAT_EQ(p[21].y, c.ytip) << c.m;
    EXPECT_FLOAT_EQ(p[6].y, c.ya) << c.m;
    EXPECT_FLOAT_EQ(p[12].y, c.yc) << c.m;
    EXPECT_FLOAT_EQ(p[1].x, c.xl) << c.m;
    EXPECT_FLOAT_EQ(p[4].x, c.xr) << c.m;
    EXPECT_FLOAT_EQ(p[2].x, c.xtl) << c.m;
    EXPECT_FLOAT_EQ(p[3].x, c.xtr) << c.m;
    EXPECT_FLOAT_EQ(p[16].y, 80) << "the rect's lines stay";
  }
  EXPECT_EQ(BubbleGeometry::Indices().size(), 66u);
  auto uv = BubbleGeometry::GetUVs(def);
  EXPECT_EQ(uv[21], glm::vec2(0, 0)) << "the tail's tip samples the body's lower-left corner";
  EXPECT_EQ(uv.data(), BubbleGeometry::GetUVs(def).data()) << "cached a definition";
}

TEST(ButtonGeometry, StripsSitAtTheEdgesAndScaleWithTheFactor) {
  ButtonDimensions d{20, 8, 28, 10, {30, 10}};
  std::array<glm::vec3, ButtonDimensions::VertexCount> p;
  // The mesh is centred on the origin, so a height of 100 runs from -50 to 50. The shade ends at
  // -50 + 28 = -22, the lower body starts at -50 + 8 = -42 and the upper body at 50 - 20 = 30,
  // which leaves -22 to 30 for the centre.
  d.SetVertices(300, 100, 1, p);
  EXPECT_FLOAT_EQ(p[0].y, -50);  // shade corner
  EXPECT_FLOAT_EQ(p[2].y, -22);
  EXPECT_FLOAT_EQ(p[12].y, -42);  // lower body corner
  EXPECT_FLOAT_EQ(p[14].y, -22);
  EXPECT_FLOAT_EQ(p[24].y, 30);  // upper body corner
  EXPECT_FLOAT_EQ(p[26].y, 50);
  EXPECT_EQ(glm::vec2(p[36]), glm::vec2(-150, -22));  // the centre, full width
  EXPECT_EQ(glm::vec2(p[39]), glm::vec2(150, 30));
  EXPECT_FLOAT_EQ(p[0].x, -150);
  EXPECT_FLOAT_EQ(p[8].x, -130) << "the shade edge runs between the corners";
  EXPECT_FLOAT_EQ(p[9].x, 130);

  d.SetVertices(300, 100, 2, p);
  EXPECT_FLOAT_EQ(p[2].y, -50 + 56) << "the template doubles, the size does not";
  EXPECT_FLOAT_EQ(p[0].x, -150);

  ButtonColorSet a{eng::Color::Hex("#F4846F"), eng::Color::White(), eng::Color::Hex("#C9604F"),
                   eng::Color::White()};
  auto colors = a.Colors();
  EXPECT_EQ(colors[0], eng::ToColor32(a.Shade));
  EXPECT_EQ(colors[20], eng::ToColor32(a.Center));
  EXPECT_EQ(colors[43], eng::ToColor32(a.Specular));
}

}  // namespace
}  // namespace zintra

namespace zintra {
namespace {

std::shared_ptr<eng::Sprite> Piece(glm::vec2 size, std::uint32_t id) {
  auto s = std::make_shared<eng::Sprite>();
  s->size = size;
  s->pivot = size * 0.5f;
  s->uv = {0, 0, 0.25f, 0.25f};
  s->innerUv = s->uv;
  s->id = id;
  return s;
}

TEST(RibbonGeometry, HalvesMirrorAndTheFillClosesTheGap) {
  RibbonSprites sprites{Piece({40, 60}, 71001), Piece({30, 60}, 71002), Piece({30, 60}, 71003),
                        Piece({10, 60}, 71004), Piece({20, 20}, 71005), Piece({20, 20}, 71006),
                        Piece({20, 20}, 71007)};
  const RibbonGeometry& g = RibbonGeometry::Get(sprites, false);
  // Four pieces of four vertices make a half of 16; two halves and one fill quad make 36.
  EXPECT_EQ(g.HalfVertexCount(), 16);
  EXPECT_EQ(g.VertexCount(), 36);
  EXPECT_EQ(g.WingPointer(), 0);
  EXPECT_EQ(g.ShadePointer(), 8);
  EXPECT_EQ(g.CenterPointer(), 12);
  MeshBuilder mb;
  g.Fill(600, 1, mb);
  EXPECT_FLOAT_EQ(mb.Poses[32].x, -260) << "the fill runs between the centre pieces";
  EXPECT_FLOAT_EQ(mb.Poses[33].x, 260);
  EXPECT_FLOAT_EQ(mb.Poses[0].x, -mb.Poses[16].x) << "the left half mirrors the right";

  RibbonColorSet colors{{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {0, 0, 0, 128}};
  EXPECT_EQ(g.CachedColors(colors).data(), g.CachedColors(colors).data()) << "one array a colour set";
  EXPECT_EQ(g.CachedColors(colors)[0], colors.Wing);
  // Vertex 16 + 9 falls in the second half, inside the shade piece that starts at 8 there.
  EXPECT_EQ(g.CachedColors(colors)[16 + 9], colors.Shade);

  const RibbonGeometry& shadowed = RibbonGeometry::Get(sprites, true);
  EXPECT_NE(&shadowed, &g);
  shadowed.Fill(600, 1, mb);
  const int strap = 12;  // after three shadow pieces of four vertices
  EXPECT_FLOAT_EQ(mb.Poses[strap].x, 300 - 41);
  EXPECT_FLOAT_EQ(mb.Poses[strap + 1].x, 300 + 43);
  EXPECT_FLOAT_EQ(mb.Poses[strap].y, -30 - 23);
  EXPECT_FLOAT_EQ(mb.Poses[strap + 2].y, -30 - 15);
  EXPECT_EQ(shadowed.CachedColors(colors)[0], colors.Shadow);
}

}  // namespace
}  // namespace zintra
