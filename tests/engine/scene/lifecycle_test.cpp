/*
 * Pins down the order in which components receive their callbacks, and how rect transforms resolve
 * against a parent. Probe writes each callback to the fixture's journal as "tag:callback"; the
 * tests advance the loop with Frame, or change objects directly, and compare the journal with an
 * expected sequence. ElementsAre matches the whole journal, so an extra callback fails a test as
 * surely as a missing one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "log_capture.h"

namespace eng {
namespace {

using ::testing::ElementsAre;

// Records every callback it receives into a shared journal.
class Probe : public Component, public IUpdate {
 public:
  // Stays null until AddProbe sets it after Add returns, so a callback that runs inside Add goes
  // unrecorded.
  std::vector<std::string>* journal = nullptr;
  std::string tag;
  bool throwOnUpdate = false;
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update(const FrameTime&) override {
    // Noted before the throw, so a failing update still leaves its entry.
    Note("update");
    if (throwOnUpdate) throw std::runtime_error("boom");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* what) {
    if (journal) journal->push_back(tag + ":" + what);
  }
};

struct Fixture : ::testing::Test {
  std::vector<std::string> journal;  // outlives the loop, which disables everything as it ends
  // Must be declared above scene, whose initialiser calls CreateScene on it.
  Loop loop;
  Scene& scene = loop.CreateScene("Test");
  Probe& AddProbe(Object& o, std::string tag) {
    auto& p = o.Add<Probe>();
    p.journal = &journal;
    p.tag = std::move(tag);
    return p;
  }
};

TEST_F(Fixture, WakesEnablesStartsUpdatesInOrder) {
  // Built outside the scene so that journal and tag are set before Attach wakes the probe; that is
  // how awake and enable get recorded.
  auto object = Object::Create("A");
  auto& probe = AddProbe(*object, "a");
  EXPECT_TRUE(journal.empty()) << "nothing wakes outside a scene";
  scene.Attach(object);
  loop.Frame(1.0 / 60);
  loop.Frame(1.0 / 60);
  EXPECT_THAT(journal, ElementsAre("a:awake", "a:enable", "a:start", "a:update", "a:update"));
  EXPECT_TRUE(probe.IsActiveAndEnabled());
}

TEST_F(Fixture, NothingWakesUnderAnInactiveParent) {
  auto& parent = scene.CreateObject("Parent");
  parent.SetActive(false);
  auto& child = scene.CreateObject("Child", &parent);
  AddProbe(child, "c");
  loop.Frame(1.0 / 60);
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  // Activation wakes and enables at once, with no Frame call in between; start is absent because
  // it waits for the next frame.
  EXPECT_THAT(journal, ElementsAre("c:awake", "c:enable"));
}

TEST_F(Fixture, DestroyIsDeferredThenDisablesBeforeDestroying) {
  auto& parent = scene.CreateObject("Parent");
  auto& child = scene.CreateObject("Child", &parent);
  AddProbe(parent, "p");
  AddProbe(child, "c");
  Ref<Object> ref(child);
  loop.Frame(1.0 / 60);
  // Drops the start-up entries, leaving only what happens from Destroy onwards.
  journal.clear();
  parent.Destroy();
  EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
  loop.Frame(1.0 / 60);
  // Both objects still get their update in the frame that destroys them. Disabling then runs
  // parent first, destroying child first.
  EXPECT_THAT(journal,
              ElementsAre("p:update", "c:update", "p:disable", "c:disable", "c:destroy", "p:destroy"));
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Name(), DeadRefError);
  try {
    ref->Name();
  } catch (const DeadRefError& e) {
    EXPECT_THAT(std::string(e.what()), ::testing::HasSubstr("eng::Object"));
  }
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(Fixture, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  test::LogCapture log;
  auto& a = scene.CreateObject("A");
  auto& b = scene.CreateObject("B");
  AddProbe(a, "a").throwOnUpdate = true;
  AddProbe(b, "b");
  loop.Frame(1.0 / 60);
  EXPECT_THAT(journal, ::testing::Contains("b:update"));
  // Stops the test here if nothing was logged, since lines[0] would then be out of range.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_THAT(log.lines[0], ::testing::HasSubstr("Probe on A: Update: boom"));
}

TEST_F(Fixture, UnloadingASceneDisablesEverythingFirst) {
  auto& a = scene.CreateObject("A");
  auto& b = scene.CreateObject("B");
  AddProbe(a, "a");
  AddProbe(b, "b");
  journal.clear();
  loop.UnloadScene(scene);
  // Every disable comes before the first destroy, so in OnDisable a component can still count on
  // the scene's others not having had OnDestroy.
  EXPECT_THAT(journal, ElementsAre("a:disable", "b:disable", "a:destroy", "b:destroy"));
}

TEST_F(Fixture, RectTransformsStretchWithTheirParent) {
  auto& root = scene.CreateObject("Canvas", nullptr, true);
  // The cast is unchecked and relies on the true passed to CreateObject, which gives the object a
  // RectTransform.
  auto& rootRect = static_cast<RectTransform&>(root.GetTransform());
  rootRect.SetSize({1080, 1920});
  auto& panel = scene.CreateObject("Panel", &root, true);
  auto& rect = static_cast<RectTransform&>(panel.GetTransform());
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 0.5f};
  rect.sizeDelta = {-80, 0};  // 40 units of margin each side
  // The anchors and sizeDelta are plain fields, so writing them notifies nobody; this call makes
  // the new values count.
  rect.SetDirty();
  // Size is the anchor span times the parent's size plus sizeDelta: 1 * 1080 - 80 = 1000 wide and
  // 0.5 * 1920 + 0 = 960 tall.
  EXPECT_EQ(rect.Size(), glm::vec2(1000, 960));
  // The pivot (centre) sits in the middle of the lower half of the parent.
  EXPECT_EQ(panel.GetTransform().Position(), glm::vec3(0, -480, 0));
}

}  // namespace
}  // namespace eng
