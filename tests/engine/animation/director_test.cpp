/*
 * Plays timelines through a director and checks object activity, clip values, markers and the
 * director's state. The fixture builds one three-second timeline with an activation, an animation
 * and a signal track, bound to objects in the scene. A listener on the director's own object
 * records the markers and can answer one by pausing or jumping. Time advances only through the
 * loop, so waits are checked between frames.
 */
#include <gmock/gmock.h>

#include "animation_fixture.h"
#include "engine/animation/director.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;

class Listener final : public Component, public INotificationReceiver {
 public:
  std::vector<std::string> heard;
  std::function<void(Director&, const TimelineMarker&)> react;
  // The marker is recorded before the reaction runs, so one that pauses or moves the director is
  // still in the list. An unnamed marker is recorded by its kind.
  void OnNotify(Director& director, const TimelineMarker& m) override {
    heard.push_back(m.name.empty() ? std::string(EnumName(m.kind)) : m.name);
    if (react) react(director, m);
  }
};

TimelineMarker Marker(MarkerKind kind, double time, std::string name = {}) {
  TimelineMarker m;
  m.kind = kind;
  m.time = time;
  m.name = std::move(name);
  return m;
}

struct DirectorTest : AnimationFixture {
  Object& stage = scene.CreateObject("Stage");
  Object& star = scene.CreateObject("Star");
  Object& cat = scene.CreateObject("Cat");
  TimelineAsset timeline;
  Director& director = stage.Add<Director>();
  Listener& listener = stage.Add<Listener>();

  DirectorTest() {
    AnimationClip walk;
    walk.address = "cat/walk";
    walk.length = 1;
    walk.curves.push_back(Linear("", "Transform", "position.x", {{0, 0}, {1, 10}}));
    library->Add(std::move(walk));
    timeline.address = "intro";
    timeline.duration = 3;
    timeline.markers = {Marker(MarkerKind::Notification, 0, "Begin"), Marker(MarkerKind::Label, 1, "Middle"),
                        Marker(MarkerKind::Notification, 2, "Hit")};
    // A clip's first two numbers are its start and end: the star is active from 1 to 2, and the
    // cat walks from 0.5 to 1.5.
    TimelineTrack show{"Star", TrackKind::Activation, {{1, 2, "", 1, ""}}, {}};
    TimelineTrack moves{"Cat", TrackKind::Animation, {{0.5, 1.5, "cat/walk", 1, ""}}, {}};
    // The track "Cues" gets no binding below, yet its marker reaches the listener in time order
    // with the timeline's own.
    TimelineTrack cues{"Cues", TrackKind::Signal, {}, {Marker(MarkerKind::Notification, 2.5, "Cue")}};
    timeline.tracks = {show, moves, cues};
    director.SetAsset(&timeline);
    director.SetBinding("Star", &star);
    director.SetBinding("Cat", &cat);
  }
};

TEST_F(DirectorTest, PlaysTracksAndHandsCrossedMarkersToReceivers) {
  director.Play();
  Task<> stop = director.UntilStop();
  // At 1.0 the star's clip has just begun and the walk is 0.5 seconds in, halfway from 0 to 10.
  Run(1.0);
  EXPECT_TRUE(star.ActiveSelf());
  EXPECT_NEAR(cat.GetTransform().LocalPosition().x, 5, 0.2f);
  Run(1.2);
  EXPECT_FALSE(star.ActiveSelf());
  EXPECT_EQ(cat.GetTransform().LocalPosition().x, 10) << "an animation clip holds at its end";
  EXPECT_FALSE(stop.Done());
  Run(1);
  EXPECT_EQ(director.State(), DirectorState::Stopped);
  EXPECT_THAT(listener.heard, ElementsAre("Begin", "Middle", "Hit", "Cue"));
  EXPECT_TRUE(stop.Done());
}

TEST_F(DirectorTest, StopIsSeenOnTheNextFrameNotInsideTheSignal) {
  bool doneInside = false;
  Task<> stop = director.UntilStop();
  director.stopped.Connect([&](Director&) { doneInside = stop.Done(); }).Dismiss();
  // Starting at 2.9, one frame of 0.2 passes the end at 3, so the stop happens inside that single
  // frame.
  director.Play(2.9, true);
  loop.Frame(0.2);
  EXPECT_EQ(director.State(), DirectorState::Stopped);
  EXPECT_FALSE(doneInside);
  EXPECT_FALSE(stop.Done());
  loop.Frame(1.0 / 60);
  EXPECT_TRUE(stop.Done());
}

TEST_F(DirectorTest, AReceiverThatPausesOrJumpsHoldsTheDirectorThere) {
  listener.react = [](Director& d, const TimelineMarker& m) {
    if (m.name == "Hit") d.Pause();
  };
  Task<> paused = director.UntilPause();
  director.Play();
  Run(2.5);
  EXPECT_EQ(director.State(), DirectorState::Paused);
  // The time is exactly the marker's, although frames were run for half a second longer.
  EXPECT_EQ(director.Time(), 2);
  EXPECT_TRUE(paused.Done());
  listener.react = [](Director& d, const TimelineMarker& m) {
    if (m.name == "Cue") d.JumpToLabelAndResume("Middle");
  };
  director.Resume();
  // Half a second leads from 2 to the cue at 2.5; the jump goes to 1 and the remaining 0.1 gives
  // 1.1. Resuming at 2 does not report "Hit" a second time.
  Run(0.6);
  EXPECT_NEAR(director.Time(), 1 + 0.1, 0.05) << "went back to the label and plays on";
  EXPECT_THAT(listener.heard, ElementsAre("Begin", "Middle", "Hit", "Cue", "Middle"))
      << "a marker at the time jumped to is heard";
  EXPECT_THROW(director.JumpToLabel("Nowhere"), std::out_of_range);
}

TEST_F(DirectorTest, WrapLoopStartsOverAndHoldStays) {
  director.SetWrap(DirectorWrap::Loop);
  director.Play();
  // Half a second into the second lap, "Begin" at time 0 has been heard once per lap.
  Run(3.5);
  EXPECT_EQ(director.State(), DirectorState::Playing);
  EXPECT_NEAR(director.Time(), 0.5, 0.05);
  EXPECT_EQ(std::count(listener.heard.begin(), listener.heard.end(), "Begin"), 2);
  director.SetWrap(DirectorWrap::Hold);
  // From about 0.5 this would reach 3.5; the time stops at 3 while the state stays Playing, unlike
  // the stop at the end in the first test.
  Run(3);
  EXPECT_EQ(director.State(), DirectorState::Playing);
  EXPECT_EQ(director.Time(), 3);
}

TEST_F(DirectorTest, ControlClipsShowAnExposedObjectAndDriveItsDirector) {
  Object& inner = scene.CreateObject("Inner");
  auto& innerDirector = inner.Add<Director>();
  innerDirector.SetAsset(&timeline);
  innerDirector.SetBinding("Star", &star);
  TimelineAsset outer;
  outer.address = "outer";
  outer.duration = 4;
  outer.tracks = {{"Burst", TrackKind::Control, {{1, 3, "", 1, "Burst"}}, {}}};
  director.SetAsset(&outer);
  director.SetReference("Burst", &inner);
  director.Play();
  // The clip starts at 1, so before that the track switches off an object that was created active.
  Run(0.5);
  EXPECT_FALSE(inner.ActiveSelf());
  Run(1.0);
  EXPECT_TRUE(inner.ActiveSelf());
  EXPECT_NEAR(innerDirector.Time(), 0.5, 0.05);
  EXPECT_FALSE(star.ActiveSelf());
  // Outer time 2.2 is inner time 1.2, inside the star's clip from 1 to 2; at inner time 0.5 the
  // star was still off.
  Run(0.7);
  EXPECT_TRUE(star.ActiveSelf()) << "the inner timeline's tracks apply";
  // Outer time 3.7 lies past the clip's end at 3, so the inner object is hidden again.
  Run(1.5);
  EXPECT_FALSE(inner.ActiveSelf());
}

}  // namespace
}  // namespace eng::test
