#include <gtest/gtest.h>

#include "lib/ui_canvas_kit/images/procedural_graphics.h"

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
