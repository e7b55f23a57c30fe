#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "log_capture.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

// The canvas is 1080 x 1920 whatever the window; anchors place rectangles in it, and a window of
// another shape letterboxes it, so the same pixel of a different window finds what is there.
TEST_F(UiTest, AnchoredRectanglesLandWhereTheWindowShowsThem) {
  Rect("TopBar", root, {0, 1}, {1, 1}, {0, -100}, {-40, 200});  // stretched across the top, 20 in
  Box("Centre", root, {0, 0}, {400, 300});
  Rect("Corner", root, {1, 0}, {1, 0}, {-60, 60}, {120, 120});  // 60 in from the lower right
  Frame();

  struct Case {
    LogicalScreen window;
    glm::vec2 pixel;
    const char* expected;
  };
  const Case cases[] = {
      {{540, 960}, {270, 30}, "TopBar"},
      {{540, 960}, {5, 30}, "-"},  // the bar keeps 20 units from the edge
      {{540, 960}, {270, 480}, "Centre"},
      {{540, 960}, {505, 925}, "Corner"},
      {{1080, 1920}, {1050, 1850}, "Corner"},
      {{1080, 1920}, {540, 60}, "TopBar"},
      // 1000 x 1000: a 563 x 1000 canvas between bars of 219 pixels
      {{1000, 1000}, {500, 500}, "Centre"},
      {{1000, 1000}, {100, 500}, "-"},
      {{1000, 1000}, {219 + 563 - 15, 985}, "Corner"},
      {{1000, 1000}, {500, 20}, "TopBar"},
  };
  for (const auto& c : cases) {
    glm::vec2 at = c.window.WindowToCanvas(c.pixel);
    EXPECT_EQ(HitAt(at), c.expected) << c.window.windowWidth << "x" << c.window.windowHeight << " at "
                                     << c.pixel.x << ", " << c.pixel.y;
  }
}

TEST_F(UiTest, ARootCanvasCoversItsCameraAndStretchedChildrenFollowIt) {
  Camera hud;
  hud.halfHeight = 16;
  hud.position = {3, -2};
  canvas.SetCamera(&hud);
  Object& fill = Rect("Fill", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Frame();
  auto& r = static_cast<RectTransform&>(fill.GetTransform());
  EXPECT_EQ(r.Size(), glm::vec2(1080, 1920));
  glm::vec3 corner = r.LocalToWorld() * glm::vec4(r.LocalRect().max, 0, 1);
  EXPECT_NEAR(corner.x, 3 + 9, 1e-4);
  EXPECT_NEAR(corner.y, -2 + 16, 1e-4);
  EXPECT_EQ(HitAt({1, 1}), "Fill") << "a hit goes through the camera into the canvas";
}

TEST_F(UiTest, GroupsLetHitsThroughAndMasksCutThemOff) {
  Box("Below", root, {0, 0}, {1000, 1000});
  Object& panel = Box("Panel", root, {0, 0}, {400, 400});
  Object& child = Box("Child", panel, {0, 0}, {200, 200});
  auto& group = panel.Add<CanvasGroup>();
  Frame();
  EXPECT_EQ(HitAt({540, 960}), "Child") << "later in the tree is on top";

  group.blocksRaycasts = false;
  EXPECT_EQ(HitAt({540, 960}), "Below");
  auto& inner = child.Add<CanvasGroup>();
  inner.ignoreParentGroups = true;
  EXPECT_EQ(HitAt({540, 960}), "Child") << "a group that ignores its parents blocks again";
  inner.ignoreParentGroups = false;
  group.blocksRaycasts = true;

  // A mask a quarter of the panel cuts its child off outside it, itself included.
  Object& clip = Box("Clip", root, {-100, 0}, {200, 400}, false);
  clip.Add<RectMask>();
  child.SetParent(&clip);
  static_cast<RectTransform&>(child.GetTransform()).anchoredPosition = {100, 0};  // half outside
  child.GetTransform().Changed();
  Frame();
  EXPECT_EQ(HitAt({540 - 50, 960}), "Child");
  EXPECT_EQ(HitAt({540 + 50, 960}), "Panel") << "the masked half falls through";
  child.Get<Graphic>()->raycastTarget = false;
  EXPECT_EQ(HitAt({540 - 50, 960}), "Panel");
}

TEST_F(UiTest, AmongRootCanvasesOfOneSortingTheLaterDrawnTakesTheHit) {
  Box("Deep", Box("Nest", root, {0, 0}, {500, 500}), {0, 0}, {400, 400});
  Object& popup = scene.CreateObject("Popup", nullptr, true);
  popup.Add<Canvas>();
  popup.Add<GraphicRaycaster>();
  Box("Dialog", popup, {0, 0}, {200, 200});
  Frame();
  EXPECT_EQ(HitAt({540, 960}), "Dialog") << "above the first canvas's deeper tree";
}

// A canvas in the world (a bubble over a cat) is hit where the world camera shows it.
TEST_F(UiTest, AWorldCanvasIsHitThroughTheWorldCamera) {
  Camera world;  // 18 x 32 units around the origin
  Canvas::SetWorldCamera(&world);
  Object& bubble = scene.CreateObject("Bubble", nullptr, true);
  static_cast<RectTransform&>(bubble.GetTransform()).anchoredPosition = {2, 3};  // world units
  bubble.GetTransform().SetLocalScale(glm::vec3(1.0f / 60));  // 60 canvas units a world unit
  bubble.Add<Canvas>().renderMode = CanvasRenderMode::World;
  bubble.Add<GraphicRaycaster>();
  Box("Heart", bubble, {0, 0}, {60, 60});
  Frame();
  const glm::vec2 at((2 + 9) / 18.0f * 1080, (3 + 16) / 32.0f * 1920);
  EXPECT_EQ(HitAt(at), "Heart");
  EXPECT_EQ(HitAt(at + glm::vec2(40, 0)), "-") << "a unit is 60 canvas units on screen: 40 is off its edge";
  Canvas::SetWorldCamera(nullptr);
  EXPECT_EQ(HitAt(at), "-") << "no camera sees it";
}

TEST_F(UiTest, APictureOffAUiObjectIsReportedOnceAndLeftOut) {
  LogCapture log;
  Object& plain = scene.CreateObject("Plain", &root, false);
  plain.Add<Graphic>();
  Frame(3);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("Canvas/Plain"), std::string::npos) << log.lines[0];
  EXPECT_EQ(HitAt({540, 960}), "-");
}

TEST_F(UiTest, AnInteractableGroupRuleWalksUpUntilAGroupIgnoresItsParents) {
  Object& outer = Box("Outer", root, {0, 0}, {10, 10});
  Object& middle = Box("Middle", outer, {0, 0}, {10, 10});
  Object& leaf = Box("Leaf", middle, {0, 0}, {10, 10});
  outer.Add<CanvasGroup>().interactable = false;
  auto& mid = middle.Add<CanvasGroup>();
  mid.alpha = 0.5f;
  outer.Get<CanvasGroup>()->alpha = 0.5f;
  Frame();
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(leaf), 0.25f);
  mid.ignoreParentGroups = true;
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(leaf), 0.5f);
}

}  // namespace
}  // namespace eng::test
