/*
 * Checks how sequences lay out, play, loop and own their parts. Parts are placed on a shared
 * timeline as the sequence is built, and each takes its start value when its turn comes rather
 * than when it is made. Once added, a part belongs to its sequence and is rewound, reversed and
 * killed with it.
 */
#include <gmock/gmock.h>

#include "tween_fixture.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;

TEST_F(TweenFixture, SequencePlacesItsPartsInTime) {
  std::vector<std::string> journal;
  // Notes an event with the time in tenths of a second, so frame rounding doesn't show: a callback
  // at about 0.6 s is noted as "move@6".
  auto note = [&](const char* what) {
    return [&, what] {
      journal.push_back(what + std::string("@") + std::to_string(std::lround(loop.Time().time * 10)));
    };
  };
  // Before the last shift, the move takes 0 to 0.5, the joined scale 0 to 1, and the interval ends
  // at 1.5, with y inserted at 0.2. PrependInterval then moves everything 0.1 later, which gives
  // 0.3 for y and 1.6 for the end.
  Tween s = Tweens::Sequence()
                .AppendCallback(note("begin"))
                .Append(Tweens::MoveLocalX(transform, 1, 0.5f).OnComplete(note("move")))
                .Join(Tweens::ScaleX(transform, 2, 1).OnComplete(note("scale")))
                .AppendInterval(0.5f)
                .AppendCallback(note("after"))
                .Insert(0.2f, Tweens::MoveLocalY(transform, 1, 0.1f).OnStart(note("y")))
                .PrependInterval(0.1f)
                .OnComplete(note("done"));
  EXPECT_EQ(s.Duration(), 1.6f);
  Run(2);
  EXPECT_THAT(journal, ElementsAre("begin@1", "y@3", "move@6", "scale@11", "after@16", "done@16"));
  EXPECT_EQ(transform.LocalPosition(), glm::vec3(1, 1, 0));
  EXPECT_EQ(transform.LocalScale().x, 2);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, SequencePartsChainFromWhereThePreviousEnded) {
  Tweens::Sequence()
      .Append(Tweens::Scale(transform, 2, 0.5f).SetEase(EaseType::Linear))
      .Append(Tweens::Scale(transform, 0.5f, 0.5f).SetEase(EaseType::Linear));
  // Halfway through the second part, between 2 and 0.5, the scale is 1.25. Had that part taken its
  // start when it was made, it would run from 1 and stand at 0.75.
  Run(0.75);
  EXPECT_NEAR(transform.LocalScale().x, 1.25f, 1e-3f) << "the second part starts from 2";
  Run(0.5);
  EXPECT_EQ(transform.LocalScale().x, 0.5f);
}

TEST_F(TweenFixture, YoyoSequenceReturnsToTheStartAndRunsCallbacksBothWays) {
  int calls = 0;
  Tween s = Tweens::Sequence()
                .Append(Tweens::MoveLocalX(transform, 1, 0.5f))
                .InsertCallback(0.25f, [&] { ++calls; })
                .Append(Tweens::ScaleY(transform, 3, 0.5f))
                .SetLoops(2, LoopType::Yoyo);
  // One second forward and half a second back: the scale, last to play, is the first undone.
  Run(1.5);
  EXPECT_NEAR(transform.LocalScale().y, 1, 1e-3f) << "halfway back";
  Run(1);
  EXPECT_EQ(transform.LocalPosition().x, 0);
  EXPECT_EQ(transform.LocalScale().y, 1);
  // Passed at 0.25 s going forward and again at 1.75 s going back.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, RestartingSequenceRewindsItsParts) {
  auto& tint = object.Add<Tinted>();
  int begins = 0;
  Tweens::Sequence()
      .AppendCallback([&] { ++begins; })
      .Append(Tweens::MoveLocalX(transform, 1, 0.5f))
      .Append(Tweens::Fade(tint, 0, 0.5f))
      .SetLoops(3);
  // This is 0.1 s into the second loop, while the move plays and the fade has yet to begin again.
  Run(1.1);
  EXPECT_EQ(tint.color.a, 1) << "the fade is back at its start in the second loop";
  Run(2);
  EXPECT_EQ(begins, 3);
  EXPECT_EQ(tint.color.a, 0);
  EXPECT_EQ(transform.LocalPosition().x, 1);
}

TEST_F(TweenFixture, SequenceRefusesPartsItCannotPlay) {
  Tween started = Tweens::MoveLocalX(transform, 1, 1);
  // A frame must have run for the tween to count as started, which bars it from a sequence.
  Run(0.1);
  Tween s = Tweens::Sequence();
  EXPECT_THROW(s.Append(started), std::logic_error);
  EXPECT_THROW(s.Append(s), std::logic_error);
  EXPECT_THROW(started.Append(Tweens::ScaleX(transform, 2, 1)), std::logic_error);
  Tween part = Tweens::ScaleX(transform, 2, 1);
  s.Append(part);
  // The part already belongs to s.
  EXPECT_THROW(Tweens::Sequence().Append(part), std::logic_error);
  s.Kill();
  EXPECT_FALSE(part.IsActive()) << "parts end with their sequence";
}

TEST_F(TweenFixture, KilledTargetInsideASequenceIsSkipped) {
  auto& other = scene.CreateObject("Other");
  bool done = false;
  Tweens::Sequence()
      .Append(Tweens::MoveLocalX(other.GetTransform(), 1, 0.5f))
      .Append(Tweens::MoveLocalX(transform, 1, 0.5f))
      .OnComplete([&] { done = true; });
  Run(0.25);
  // The first part's target goes halfway through it; the sequence neither stops nor loses its
  // completion callback.
  other.Destroy();
  Run(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(transform.LocalPosition().x, 1);
}

}  // namespace
}  // namespace eng::test
