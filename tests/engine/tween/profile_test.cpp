/*
 * Checks the layers that build tweens from authored data or hold on to them: profiles, the two
 * behaviours, handles and the wait task. A profile turns its fields into a tween on a given
 * component, and the behaviours make such tweens when their object is enabled and rewind or kill
 * them when it is disabled. The behaviours' fields are set through the type description, so each
 * object is kept inactive until they are filled in. Time moves only when a test runs frames on the
 * fixture's loop.
 */
#include <gmock/gmock.h>

#include "engine/scene/rect_transform.h"
#include "engine/tween/tween_behaviour.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_system.h"
#include "tween_fixture.h"

namespace eng::test {
namespace {

TEST_F(TweenFixture, ProfilesMakeTheirTweenWithLoopsEaseAndDirection) {
  struct Case {
    std::int8_t loops;
    float fullDuration;
  };
  // Duration() covers all the loops: 3 loops of 0.5 s give 1.5. Loop counts of 0 and -1 both count
  // as a single pass here.
  for (auto c : {Case{1, 0.5f}, Case{0, 0.5f}, Case{-1, 0.5f}, Case{3, 1.5f}}) {
    TweenProfile p;
    p.animType = TweenAnimType::LocalMoveX;
    p.duration = 0.5f;
    p.loops = c.loops;
    EXPECT_EQ(p.CreateTween(transform).Duration(), c.fullDuration) << int(c.loops);
  }
  // The tweens made above all move the same transform, so they are dropped before the next part.
  Tweens::KillAll();
  TweenProfile punch;
  punch.animType = TweenAnimType::PunchRotationZ;
  punch.duration = 0.6f;
  // The vibrato is authored as a float and rounded half to even: 2.5 becomes 2 and 3.5 becomes 4.
  // Rounding halves up would give 3 for the first, and truncating would give 3 for the second.
  for (auto [authored, vibrato] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}}) {
    punch.float1 = authored;
    EXPECT_EQ(TweenSystem::CoreOf(punch.CreateTween(transform))->count, vibrato);
  }
  TweenProfile bad;
  bad.animType = static_cast<TweenAnimType>(12);
  EXPECT_THROW(bad.CreateTween(transform), std::out_of_range);
  // The type itself is known this time; it fails because the fixture's box has a plain Transform.
  bad.animType = TweenAnimType::AnchorX;
  EXPECT_THROW(bad.CreateTween(transform), std::invalid_argument) << "not a rectangle";

  TweenProfile from;
  from.animType = TweenAnimType::LocalScale;
  from.duration = 0.2f;
  // With from set, float0 is the start and the present scale is the end, so the scale drops to 0
  // at creation and grows back to 1.
  from.from = true;
  from.float0 = 0;
  transform.SetLocalScale(glm::vec3(1));
  from.CreateTween(transform);
  EXPECT_EQ(transform.LocalScale().x, 0);
  Run(0.2);
  EXPECT_EQ(transform.LocalScale().x, 1);
}

TEST_F(TweenFixture, ProfileFadesAGroupsAlphaOrAGraphicsColour) {
  auto& group = object.Add<Grouped>();
  auto& tint = object.Add<Tinted>();
  TweenProfile fade;
  fade.animType = TweenAnimType::Fade;
  fade.duration = 0.2f;
  fade.float0 = 0.5f;
  // One profile serves both components: it drives the alpha field of the first and the alpha of
  // the colour in the second.
  fade.CreateTween(group);
  fade.CreateTween(tint);
  Run(0.2);
  EXPECT_EQ(group.alpha, 0.5f);
  EXPECT_EQ(tint.color.a, 0.5f);
}

TEST_F(TweenFixture, BehaviourRestartsOrRemakesItsTweenOnEachEnable) {
  for (bool keepAlive : {false, true}) {
    auto& o = scene.CreateObject(keepAlive ? "Kept" : "Remade");
    // Inactive before the behaviour is added, so that the first enable finds the target and
    // profile already set.
    o.SetActive(false);
    auto& b = o.Add<TweenBehaviour>();
    // address() gives an untyped pointer, so each cast here must name the field's exact type; a
    // wrong one would still compile.
    auto* desc = TypeOf<TweenBehaviour>().FindField("target");
    *static_cast<Ref<Component>*>(desc->address(&b)) = Ref<Component>(o.GetTransform());
    *static_cast<bool*>(TypeOf<TweenBehaviour>().FindField("keepAlive")->address(&b)) = keepAlive;
    auto& profile = *static_cast<TweenProfile*>(TypeOf<TweenBehaviour>().FindField("profile")->address(&b));
    profile.animType = TweenAnimType::LocalMoveX;
    profile.duration = 1;
    profile.float0 = 10;
    o.SetActive(true);
    Tween first = b.Current();
    Run(0.5);
    o.SetActive(false);
    // Without keepAlive the disable puts x back to 0; with it the tween stays where half a second
    // had brought it.
    EXPECT_EQ(o.GetTransform().LocalPosition().x == 0, !keepAlive) << "rewound unless kept";
    o.SetActive(true);
    // Kept alive, the same tween restarts; otherwise the second enable makes a new one and the
    // first handle is dead.
    EXPECT_EQ(b.Current() == first, keepAlive);
    EXPECT_EQ(first.IsActive(), keepAlive);
    EXPECT_EQ(o.GetTransform().LocalPosition().x, 0) << "starts again from the start";
  }
}

TEST_F(TweenFixture, SequenceBehaviourPlaysEntriesAtTheirStartsAfterItsDelay) {
  object.SetActive(false);
  auto& b = object.Add<TweenSequenceBehaviour>();
  auto& type = TypeOf<TweenSequenceBehaviour>();
  auto& entries = *static_cast<std::vector<TweenSequenceEntry>*>(type.FindField("sequence")->address(&b));
  auto& targets = *static_cast<std::vector<Ref<Component>>*>(type.FindField("targets")->address(&b));
  *static_cast<float*>(type.FindField("delay")->address(&b)) = 0.25f;
  // With the delay of 0.25 s these start at 0.25, 0.75 and 0.75 s after the enable.
  for (float start : {0.0f, 0.5f, 0.5f}) {
    TweenSequenceEntry e;
    e.profile.animType = TweenAnimType::LocalMoveX;
    e.profile.duration = 5;
    e.start = start;
    entries.push_back(e);
    // The targets run parallel to the entries: the target at an index belongs to the entry at that
    // index, so both lists grow together.
    targets.emplace_back(scene.CreateObject("T").GetTransform());
  }
  object.SetActive(true);
  Run(0.3);
  auto& tweens = b.Current();
  EXPECT_TRUE(tweens[0].IsPlaying());
  EXPECT_FALSE(tweens[1].IsPlaying());
  // This brings the time to 0.8 s, just past the two later starts.
  Run(0.5);
  EXPECT_TRUE(tweens[1].IsPlaying() && tweens[2].IsPlaying());
  EXPECT_EQ(tweens[1].Elapsed(), tweens[2].Elapsed()) << "started in the same frame";
  // A copy of the handle, so the check after the disable doesn't depend on what the behaviour does
  // with its own list.
  Tween kept = tweens[0];
  object.SetActive(false);
  EXPECT_FALSE(kept.IsActive());
}

TEST_F(TweenFixture, HandleKillsOnlyItsOwnTween) {
  auto& rect = scene.CreateObject("Rect", nullptr, true).GetRequired<RectTransform>();
  TweenHandle none;
  EXPECT_FALSE(none.IsValid());
  TweenHandle handle = TweenHandle::AnchorPosX(rect);
  TweenHandle other = TweenHandle::AnchorPosY(rect);
  EXPECT_NE(handle.Id(), other.Id());
  // No tween has been started yet, and the value is still written.
  handle.KillAndSet(0);
  EXPECT_EQ(rect.anchoredPosition.x, 0);
  handle.To(100, 1);
  Tween theirs = other.To(50, 1);
  EXPECT_TRUE(handle.CheckAliveWithRefresh());
  handle.KillAndSet(20);
  EXPECT_EQ(rect.anchoredPosition.x, 20);
  EXPECT_FALSE(handle.CheckAliveWithRefresh());
  // The handle's tween is already dead, so this second kill must do nothing, least of all to the
  // other handle's tween on the same rectangle.
  handle.Kill();
  EXPECT_TRUE(theirs.IsActive());
}

TEST_F(TweenFixture, WaitWhilePlayingTakesAtLeastOneFrame) {
  Tween done = Tweens::MoveLocalX(transform, 1, 0.1f);
  Run(0.2);
  Task<> wait = WaitWhilePlaying(done);
  // The tween ended before the wait began, yet the task still needs one frame to finish.
  EXPECT_FALSE(wait.Done());
  loop.Frame(1.0 / 60);
  EXPECT_TRUE(wait.Done());
  Task<> longer = WaitWhilePlaying(Tweens::MoveLocalX(transform, 1, 0.5f));
  Run(0.4);
  EXPECT_FALSE(longer.Done());
  Run(0.2);
  EXPECT_TRUE(longer.Done());
}

}  // namespace
}  // namespace eng::test
