/*
 * Checks that SequencePlayer reports the length of an animator state, plays it, and calls back
 * once at its end. The fixture builds a small figure with one clip and one state, and the test
 * steps time with Run, reading the tail's rotation to see what plays.
 */
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/animation/animator.h"
#include "lib/ui_canvas_kit/clips/sequence_player.h"

namespace zintra::test {
namespace {

// A figure whose animator has one sequence of 0.5 s that turns its tail.
struct SequencePlayerTest : eng::test::AnimationFixture {
  eng::Object& cat = scene.CreateObject("Cat");
  eng::Object& tail = scene.CreateObject("Tail", &cat);
  eng::AnimatorController controller;
  SequencePlayerTest() {
    eng::AnimationClip swish;
    swish.address = "cats/swish";
    swish.length = 0.5f;
    swish.curves.push_back(Linear("Tail", "Transform", "rotation.z", {{0, 0}, {0.25f, 10}, {0.5f, 0}}));
    library->Add(std::move(swish));
    controller.address = "cats/clips";
    controller.defaultState = "Sit_Swish";
    controller.states = {{"Sit_Swish", "cats/swish", 1, ""}};
    cat.Add<eng::Animator>().SetController(&controller);
  }
};

TEST_F(SequencePlayerTest, ASequenceEndsOnceItHasPlayedAndAnUnknownOneEndsLaterWithoutPlaying) {
  auto& f = *this;
  f.Run(1 / 60.0);
  SequencePlayer player(f.cat);
  EXPECT_FLOAT_EQ(player.Length("Sit_Swish"), 0.5f);
  int ended = 0;
  player.Play("Sit_Swish", [&] { ++ended; });
  f.Run(0.25);
  // The curve peaks at 10 degrees at 0.25 s; the tolerance allows for frame steps.
  EXPECT_NEAR(f.tail.GetTransform().LocalEulerZ(), 10, 1) << "mid-clip";
  EXPECT_EQ(ended, 0);
  // The total is now 0.55 s, just past the 0.5 s clip.
  f.Run(0.3);
  EXPECT_EQ(ended, 1);

  // An unknown state must still end, or a caller waiting for the callback would be stuck.
  player.Play("Sit_Nothing", [&] { ++ended; });
  EXPECT_EQ(ended, 1) << "never inside the call";
  f.Run(0.2);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(f.cat.Get<eng::Animator>()->CurrentState(), "Sit_Swish") << "nothing else played";
}

}  // namespace
}  // namespace zintra::test
