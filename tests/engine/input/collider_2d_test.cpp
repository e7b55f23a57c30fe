/*
 * Places colliders in a scene and asks Physics2D which of them lie under a point. The fixture's
 * Make puts an object on a layer and at a position, and Hit turns the query's answer into a name,
 * so that expectations read as plain text. Shape, transform, layer mask and liveness all take part
 * in the answer.
 */
#include <gtest/gtest.h>

#include "engine/input/collider_2d.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

struct ColliderTest : ::testing::Test {
  Loop loop;
  // Initialised from loop, so it has to be declared after it.
  Scene& scene = loop.CreateScene("Test");

  template <typename C>
  C& Make(const char* name, glm::vec2 at, int layer = 0) {
    Object& o = scene.CreateObject(name);
    o.SetLayer(layer);
    o.GetTransform().SetLocalPosition({at, 0});
    return o.Add<C>();
  }
  static std::string Hit(glm::vec2 p, std::uint32_t mask = ~0u) {
    Collider2D* c = Physics2D::OverlapPoint(p, mask);
    return c ? c->GetObject().Name() : "-";
  }
};

TEST_F(ColliderTest, ShapesContainTheirPointsThroughTheirTransforms) {
  auto& box = Make<BoxCollider2D>("Box", {0, 0});
  box.size = {2, 1};
  box.GetTransform().SetLocalEulerZ(90);  // now 1 wide, 2 tall
  auto& circle = Make<CircleCollider2D>("Circle", {10, 0});
  circle.GetTransform().SetLocalScale({2, 2, 1});  // radius 1 in the world
  auto& poly = Make<PolygonCollider2D>("Poly", {20, 0});
  // The world point (20, 0.5) is (1, 1.5) among these points once position and offset are taken
  // off. That lies above the notch at (1, 1), so it misses, while (19.1, 0.5) becomes (0.1, 1.5)
  // and hits.
  poly.points = {{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};  // a notch at the top
  poly.offset = {-1, -1};

  struct Case {
    glm::vec2 point;
    const char* expected;
  };
  const Case cases[] = {
      {{0.4f, 0.9f}, "Box"},    {{0.9f, 0.4f}, "-"}, {{10.7f, 0.7f}, "Circle"}, {{10.8f, 0.8f}, "-"},
      {{19.5f, -0.5f}, "Poly"}, {{20, 0.5f}, "-"},   {{19.1f, 0.5f}, "Poly"},   {{22, 0}, "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(Hit(c.point), c.expected) << c.point.x << ", " << c.point.y;
  // The points are symmetric about x = 1, which the offset moves to 0 and the position to 20.
  EXPECT_FLOAT_EQ(poly.WorldCenter().x, 20);
}

TEST_F(ColliderTest, TheLayerMaskAndLivenessChooseWhatIsFound) {
  auto& cat = Make<BoxCollider2D>("Cat", {0, 0}, 9);
  Make<BoxCollider2D>("Chore", {0, 0}, 8);
  EXPECT_EQ(Hit({0, 0}), "Cat") << "the first to come alive is found first";
  EXPECT_EQ(Hit({0, 0}, 1u << 8), "Chore");
  EXPECT_EQ(Hit({0, 0}, 1u << 0), "-");
  std::vector<Collider2D*> all;
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, ~0u, all), 2u);

  cat.GetObject().SetActive(false);
  // The mask admits only the cat's layer; with all layers the chore would answer and hide the
  // result.
  EXPECT_EQ(Hit({0, 0}, 1u << 9), "-");
  cat.GetObject().SetActive(true);
  cat.SetEnabled(false);
  EXPECT_EQ(Hit({0, 0}, 1u << 9), "-");
}

}  // namespace
}  // namespace eng
