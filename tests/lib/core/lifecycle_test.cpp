// The lifecycle components on a frame loop: delays in game time that a disable cancels, callbacks on
// every disable, and an object that follows another until it goes.
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "lib/core/lifecycle_behaviours.h"

namespace zintra {
namespace {

struct Lifecycle : ::testing::Test {
  eng::Loop loop;
  eng::Scene& scene = loop.CreateScene("Test");
  void Seconds(double s) {
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) loop.Frame(1.0 / 60);
  }
};

// Enabled, disabled after a second and enabled again: active for the whole delay after the second.
TEST_F(Lifecycle, ADeactivationLaterStartsAgainAtEachEnable) {
  auto& object = scene.CreateObject("Fx");
  object.Add<DeactivateSceneObjectAfterOnEnable>().delay = 2;
  Seconds(1);
  object.SetActive(false);
  object.SetActive(true);
  Seconds(1.5);
  EXPECT_TRUE(object.ActiveSelf());
  Seconds(0.6);
  EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(Lifecycle, DisablesDeactivateCallBackAndADelayedDestructionComes) {
  auto& parent = scene.CreateObject("Parent");
  auto& child = scene.CreateObject("Child", &parent);
  child.Add<DeactivateSceneObjectOnDisable>();
  int calls = 0;
  OnDisableOneshot::Add(parent, [&] { ++calls; });
  parent.SetActive(false);  // the child is disabled with it, and deactivates itself
  parent.SetActive(true);
  EXPECT_FALSE(child.ActiveSelf());
  parent.SetActive(false);
  EXPECT_EQ(calls, 2);  // not once: at every disable

  auto& doomed = scene.CreateObject("Doomed");
  doomed.SetActive(false);  // set up as a template would be, before it wakes
  eng::Ref<eng::Object> ref(doomed);
  doomed.Add<DestroySceneObjectAfterAwake>().delay = 0.5f;
  doomed.SetActive(true);
  Seconds(0.4);
  EXPECT_TRUE(ref);
  Seconds(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, AFollowerKeepsToItsTargetUntilTheTargetGoes) {
  auto& target = scene.CreateObject("Target");
  auto& follower = scene.CreateObject("Follower");
  UpdatePositionOnLateUpdate::Track(follower, target);
  target.GetTransform().SetPosition({3, 4, 0});
  Seconds(1.0 / 60);
  EXPECT_EQ(follower.GetTransform().Position(), glm::vec3(3, 4, 0));
  target.Destroy();
  Seconds(2.0 / 60);
  follower.GetTransform().SetPosition({1, 1, 0});
  Seconds(1.0 / 60);
  EXPECT_EQ(follower.GetTransform().Position(), glm::vec3(1, 1, 0));
}

}  // namespace
}  // namespace zintra
