#include <gtest/gtest.h>

#include "engine/render/camera_component.h"
#include "lib/core/asset_handle.h"
#include "lib/core/camera_registry.h"
#include "lib/core/canvas_registry.h"
#include "lib/core/latest_result.h"
#include "lib/core/object_helpers.h"
#include "lib/core/time_scale.h"
#include "lib/core/ui_layers.h"
#include "log_capture.h"

#include "engine/tasks/task_source.h"

namespace zintra {
namespace {

// Two objects are named A, told apart by layer: 1 for the grandchild, 2 for the root's direct
// child. A breadth-first search would meet layer 2 first, so the layer found reveals the search
// order.
std::shared_ptr<eng::Object> Tree() {
  // root: [first: [A], A]
  auto root = eng::Object::Create("root");
  auto& first = NewChild(*root, "first");
  NewChild(first, "A").SetLayer(1);
  NewChild(*root, "A").SetLayer(2);
  return root;
}

TEST(ObjectHelpers, FindRecursiveSearchesDepthFirstAndNeverComparesTheRoot) {
  auto root = Tree();
  ASSERT_NE(FindRecursive(*root, "A"), nullptr);
  EXPECT_EQ(FindRecursive(*root, "A")->Layer(), 1);  // the grandchild under the first child
  EXPECT_EQ(FindRecursive(*root, "root"), nullptr);
  try {
    GetRecursive(*root, "missing");
    // Reached only if nothing was thrown; without it a lookup that returned normally would pass.
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Child not found: missing");
  }
}

TEST(ObjectHelpers, GetOrAddAddsAComponentOnlyOnce) {
  auto object = eng::Object::Create("camera");
  auto& first = GetOrAdd<eng::CameraComponent>(*object);
  EXPECT_EQ(&GetOrAdd<eng::CameraComponent>(*object), &first);
  // An object has its Transform from the start, so this must return that one and not add a second.
  EXPECT_EQ(&GetOrAdd<eng::Transform>(*object), &object->GetTransform());
}

TEST(ObjectHelpers, ScaleSettersKeepOrResetTheDepth) {
  auto root = eng::Object::Create("t");
  auto& t = root->GetTransform();
  // Depth 5 differs from both scales used below, so keeping it (5) and resetting it (1) can be
  // told apart.
  t.SetLocalScale({1, 1, 5});
  SetLocalScaleXY(t, 2);
  EXPECT_EQ(t.LocalScale(), glm::vec3(2, 2, 5));
  SetLocalScaleXY1(t, 2);
  EXPECT_EQ(t.LocalScale(), glm::vec3(2, 2, 1));
  MovePosY(t, 3);
  EXPECT_FLOAT_EQ(t.Position().y, 3);
}

TEST(Layers, MasksAndTheCameraSizeFollowTheProjectsNumbers) {
  // 2048 is 1 shifted left by 11: a mask carries one bit per layer index.
  EXPECT_EQ(LayerMask::ToMask(LayerIndex::WorldTouchable), 2048u);
  EXPECT_FALSE(LayerMask::Contains(LayerMask::AllInteractable, LayerIndex::Background));
  // With the width fixed at 1080 the size grows with the height, 120 pixels to a unit: 1920 / 120
  // = 16 and 2400 / 120 = 20.
  EXPECT_FLOAT_EQ(CameraOrthoSize(1080, 1920), 16);
  EXPECT_FLOAT_EQ(CameraOrthoSize(1080, 2400), 20);
  float applied = 0;
  TimeScale scale([&](float s) { applied = s; });
  scale.SetMultiplier(2);
  scale.SetBase(0.5f);
  // The callback receives base times multiplier, 0.5 * 2 = 1, whichever of the two was set last.
  EXPECT_FLOAT_EQ(applied, 1);
}

TEST(CanvasRegistry, AMissingCanvasIsLoggedOnceAndMadeAtItsSortingOrder) {
  // Owns the canvases, since the factory below returns a plain reference. Declared before the
  // registry so that it outlives it.
  std::vector<std::shared_ptr<eng::Object>> made;
  std::vector<int> orders;
  CanvasRegistry canvases([](CanvasRegistry&) {},
                          [&](int order) -> eng::Object& {
                            orders.push_back(order);
                            return *made.emplace_back(eng::Object::Create("canvas"));
                          });
  eng::test::LogCapture log;
  eng::Object& popup = canvases.Popup();
  // The second request must return the canvas already made; a second factory call would add
  // another 30 to the orders.
  EXPECT_EQ(&canvases.Popup(), &popup);
  EXPECT_EQ(orders, std::vector<int>{30});
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "[CanvasRegistry] Searched entire scenes but the given canvas not found: Popup");
}

TEST(CameraRegistry, TheWorldCameraStaysHiddenWhileAnyHolderRemainsAndOldTokensAreIgnored) {
  eng::Camera world, hud, newWorld;
  world.cullingMask = 7;
  world.clear = eng::Color{0.5f, 0.5f, 1, 1};
  int searches = 0;
  CameraRegistry cameras([&](CameraRegistry&) { ++searches; });
  EXPECT_EQ(cameras.World(), nullptr);
  EXPECT_EQ(searches, 1);
  cameras.Register(CameraType::World, &world);
  cameras.Register(CameraType::HUD, &hud);

  // Two holders hide the world camera. Releasing one leaves its mask at 0, and releasing the last
  // restores the saved 7. The HUD camera has a clear color only during that time.
  WorldCameraDisableFlag flag(cameras);
  auto a = flag.Set();
  auto b = flag.Set();
  flag.Unset(a);
  EXPECT_EQ(world.cullingMask, 0u);
  EXPECT_TRUE(hud.clear.has_value());
  flag.Unset(b);
  EXPECT_EQ(world.cullingMask, 7u);
  EXPECT_FALSE(hud.clear.has_value());

  auto old = flag.Set();
  cameras.Register(CameraType::World, &newWorld);
  auto fresh = flag.Set();  // a new world camera: a new count
  // This token belongs to the count kept for the first world camera, so returning it must not
  // reveal the new one. Only the token taken after the registration does that.
  flag.Unset(old);
  EXPECT_EQ(newWorld.cullingMask, 0u);
  flag.Unset(fresh);
  EXPECT_NE(newWorld.cullingMask, 0u);
}

// Counts direct and asynchronous loads apart. A direct load yields 7 at once, while an
// asynchronous one waits until the test completes the source with 3, so the value shows which path
// produced it.
struct Loader : IAssetLoader<int> {
  std::shared_ptr<int> Load(std::string_view) override {
    ++loads;
    return std::make_shared<int>(7);
  }
  eng::Task<std::shared_ptr<int>> LoadAsync(std::string_view) override {
    ++asyncLoads;
    return source.GetTask();
  }
  int loads = 0, asyncLoads = 0;
  eng::TaskSource<std::shared_ptr<int>> source;
};

TEST(AssetHandle, OneLoadPerHandleAndAFinishedLoadCountsOnlyOnceRead) {
  EXPECT_EQ(AssetHandle<int>().ToString(), "Invalid");
  Loader loader;
  AssetHandle<int> h(loader, "cat");
  h.Prewarm();
  h.Prewarm();
  EXPECT_EQ(loader.asyncLoads, 1);
  auto waiting = h.GetResultAsync();
  loader.source.TrySetResult(std::make_shared<int>(3));
  EXPECT_EQ(*waiting.Result(), 3);
  // Completing the load, and even reading it through the task, leaves the handle unloaded. Calling
  // Result takes the finished value in and changes that.
  EXPECT_FALSE(h.IsLoaded());
  EXPECT_EQ(*h.Result(), 3);  // the finished load, not a new one
  EXPECT_TRUE(h.IsLoaded());
  EXPECT_EQ(loader.loads, 0);
  h.Prewarm();
  EXPECT_EQ(loader.asyncLoads, 1);
  // Once loaded, the handle answers with a finished task and starts no further load.
  EXPECT_TRUE(h.GetResultAsync().Done());
  AssetHandle<int> idle(loader, "dog");
  EXPECT_EQ(*idle.Result(), 7);  // read at once
}

TEST(LatestResult, AnOlderLoadThatFinishesLateIsIgnored) {
  std::vector<int> shown;
  eng::TaskSource<int> first, second;
  {
    LatestResult<int> setter([&](const int& v) { shown.push_back(v); });
    setter.Set(first.GetTask());
    setter.Set(second.GetTask());
    // The second Set has already overtaken this task, so its value must not be shown, even though
    // nothing newer has arrived yet.
    first.TrySetResult(1);
    EXPECT_TRUE(shown.empty());
    second.TrySetResult(2);
    EXPECT_EQ(shown, std::vector<int>{2});

    eng::TaskSource<int> pending, ready;
    setter.Set(pending.GetTask());
    ready.TrySetResult(3);
    setter.Set(ready.GetTask());  // applied at once; the pending one is overtaken
    pending.TrySetResult(4);
    EXPECT_EQ(shown, (std::vector<int>{2, 3}));

    eng::TaskSource<int> late;
    setter.Set(late.GetTask());
    // The source local to this block would die with it. Moving it into the outer variable lets the
    // load finish after the setter has been destroyed, when the callback must no longer run.
    first = std::move(late);
  }
  first.TrySetResult(5);  // the owner is gone
  EXPECT_EQ(shown, (std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace zintra
