// The hidden stage and the fallback canvases made on it.
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "lib/core/canvas_registry.h"
#include "lib/core/global_stage.h"

namespace zintra {
namespace {

// A component that tells whether it woke.
class Waker final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<Waker>& t) { t.Base<eng::Component>(); }
  bool awake = false;

 protected:
  // Setting the flag is the sole effect, so a test can read afterwards whether waking took place.
  void Awake() override { awake = true; }
};
// Registers the type during static initialization, before a test adds the component or copies an
// object that has it.
const eng::RegisterType<Waker> waker;

TEST(Stage, CopiesThroughTheStageWakeOnlyWhenActivated) {
  eng::Loop loop;
  GlobalStage stage(loop.Persistent());
  EXPECT_FALSE(stage.Get().ActiveSelf());
  // The cast is unchecked and relies on the stage object having been made with a RectTransform.
  EXPECT_EQ(static_cast<eng::RectTransform&>(stage.Get().GetTransform()).sizeDelta, glm::vec2(1080, 1920));

  auto& scene = loop.CreateScene("Test");
  auto& destination = scene.CreateObject("Destination");
  auto original = eng::Object::Create("Fx");
  original->Add<Waker>();
  // The copy arrives under its destination still inactive, so Awake has not run and the caller can
  // set it up first. Activating the copy is what wakes it.
  auto& copy = stage.InstantiateThroughStageInactive(*original, destination);
  EXPECT_EQ(copy.Parent(), &destination);
  EXPECT_FALSE(copy.GetRequired<Waker>().awake);
  copy.SetActive(true);
  EXPECT_TRUE(copy.GetRequired<Waker>().awake);
}

// A registry that finds no popup canvas makes one at the popup order under the HUD root, once.
TEST(Stage, AMissingCanvasIsMadeOnceUnderTheHudRoot) {
  eng::Loop loop;
  GlobalStage stage(loop.Persistent());
  auto& scene = loop.CreateScene("Test");
  auto& hud = scene.CreateObject("HUD", nullptr, true);
  int searches = 0;
  CanvasRegistry canvases(
      [&](CanvasRegistry&) { ++searches; },
      [&](int order) -> eng::Object& { return CanvasFactory::Create(stage, hud, order); });
  eng::Object& popup = canvases.Popup();
  EXPECT_EQ(popup.Parent(), &hud);
  EXPECT_EQ(popup.Layer(), eng::Canvas::kUiLayer);
  ASSERT_NE(popup.Get<eng::Canvas>(), nullptr);
  // The canvas is nested under the HUD root, so its own order of 30 goes together with the
  // override flag.
  EXPECT_TRUE(popup.Get<eng::Canvas>()->overrideSorting);
  EXPECT_EQ(popup.Get<eng::Canvas>()->sortingOrder, 30);
  // The repeated request gives the same canvas without a second search.
  EXPECT_EQ(&canvases.Popup(), &popup);
  EXPECT_EQ(searches, 1);
}

}  // namespace
}  // namespace zintra
