/*
 * Runs a director frame by frame over short timelines and checks where markers hold it, let it
 * through or stop it. The phase tests share one fixture: the controller is initialised with a mask
 * of phases to ignore, the director is played, and ReleaseGatekeeper then opens the gates at which
 * the controller has paused it or will arrive. The last test swaps in a timeline of cues, which a
 * separate receiver turns into activations and pauses, using the phase a screen component reports.
 */
#include <gmock/gmock.h>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "log_capture.h"
#include "modules/timeline_utils/timeline_phase_controller.h"
#include "modules/timeline_utils/timeline_receivers.h"

namespace zintra {
namespace {

using eng::DirectorState;
using eng::MarkerKind;
using eng::Task;

// Fills in the fields common to the kinds of marker; a test that needs a target or a phase sets it
// afterwards.
eng::TimelineMarker Marker(MarkerKind kind, double time, std::string name) {
  eng::TimelineMarker m;
  m.kind = kind;
  m.time = time;
  m.name = std::move(name);
  return m;
}

class Screen final : public eng::Component, public ITimelinePhaseProvider {
 public:
  int phase = 0;
  int Phase() const override { return phase; }
};

// Three phases: 0 from 0 to 1, 1 from 1.5 to 2.5, 2 from 3 to 4 (the timeline runs to 5).
struct PhaseTest : ::testing::Test {
  eng::Loop loop;
  eng::Scene& scene = loop.CreateScene("Test");
  eng::Object& stage = scene.CreateObject("Stage");
  eng::TimelineAsset timeline;
  eng::Director& director = stage.Add<eng::Director>();
  TimelinePhaseController* controller = nullptr;

  PhaseTest() {
    timeline.address = "phases";
    timeline.duration = 5;
    timeline.markers = {Marker(MarkerKind::PhaseEnd, 1, "P0End"), Marker(MarkerKind::PhaseBegin, 1.5, "P1"),
                        Marker(MarkerKind::PhaseEnd, 2.5, "P1End"), Marker(MarkerKind::PhaseBegin, 3, "P2"),
                        Marker(MarkerKind::PhaseEnd, 4, "P2End")};
    auto& m = timeline.markers;
    // The phases point at elements of the marker vector, so it must not grow or be reordered after
    // this. Phase 0 has no begin marker and starts at time 0.
    timeline.phases = {{nullptr, &m[0]}, {&m[1], &m[2]}, {&m[3], &m[4]}};
    director.SetAsset(&timeline);
    // The stage is off while the controller is added and its director field is filled through the
    // type information, so activation finds the field already set.
    stage.SetActive(false);
    controller = &stage.Add<TimelinePhaseController>();
    *static_cast<eng::Ref<eng::Director>*>(
        eng::TypeOf<TimelinePhaseController>().FindField("director")->address(controller)) = director;
    stage.SetActive(true);
  }
  void Run(double seconds) {
    // Rounding keeps a product such as 1.1 * 60, which need not come out exact, from losing a
    // frame.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) loop.Frame(1.0 / 60);
  }
};

TEST_F(PhaseTest, WaitsAtEachGateUntilReleasedAndStopsAfterTheLast) {
  // Bit n of the mask ignores phase n, so 0 plays them all. Initialising sets the time but does
  // not start the director.
  controller->Initialize(0);
  EXPECT_NE(director.State(), DirectorState::Playing);
  EXPECT_EQ(director.Time(), 0);
  director.Play();
  Run(1.5);
  EXPECT_EQ(director.State(), DirectorState::Paused);
  // The 1.5 s run went past the marker, yet the time is exactly the marker's and not that of a
  // later frame.
  EXPECT_EQ(director.Time(), 1) << "held at the end of phase 0";
  // The argument is the phase to enter, not the one to leave. Releasing jumps to its begin marker,
  // so the gap from 1 to 1.5 is not played.
  controller->ReleaseGatekeeper(1);
  EXPECT_EQ(controller->Phase(), 1);
  EXPECT_EQ(director.Time(), 1.5);
  EXPECT_EQ(director.State(), DirectorState::Playing);
  Run(1.5);
  EXPECT_EQ(director.Time(), 2.5);
  EXPECT_EQ(director.State(), DirectorState::Paused);
  controller->ReleaseGatekeeper(2);
  Run(1.5);
  EXPECT_EQ(director.State(), DirectorState::Stopped);
  // One past the last phase means finished; the director stops at 4 although the timeline runs to
  // 5.
  EXPECT_EQ(controller->Phase(), 3);
}

TEST_F(PhaseTest, AnEarlyReleaseLetsThePhasesFollowAndALateOneChangesNothing) {
  controller->Initialize(0);
  director.Play();
  Run(0.5);
  // Releasing phase 2 during phase 0 also opens the gate to phase 1, and the later release of 0
  // does not take this back.
  controller->ReleaseGatekeeper(2);
  controller->ReleaseGatekeeper(0);
  std::vector<int> jumps;
  controller->OnJump.Connect([&](int p) { jumps.push_back(p); }).Dismiss();
  Run(4);
  EXPECT_THAT(jumps, ::testing::ElementsAre(1, 2));
  EXPECT_EQ(director.State(), DirectorState::Stopped);
}

TEST_F(PhaseTest, IgnoredPhasesAreSkippedAndAMaskMayStartLater) {
  controller->Initialize(PhaseMask{0b010});
  EXPECT_EQ(controller->Phase(), 0);
  controller->ReleaseGatekeeper(2);
  director.Play();
  // Asked for before the run, so the task is already waiting when the jump happens.
  Task<int> jumped = controller->UntilJumpTo(2);
  Run(1.1);
  EXPECT_TRUE(jumped.Done());
  EXPECT_EQ(jumped.Result(), 2);
  // One second of phase 0, then a jump straight to 3, then the remaining tenth of a second.
  EXPECT_NEAR(director.Time(), 3.1, 0.05) << "phase 1 was never played";
  controller->Initialize(PhaseMask{0b001});
  EXPECT_EQ(controller->Phase(), 1);
  EXPECT_EQ(director.Time(), 1.5);
  // A mask that ignores all three phases leaves nowhere to start.
  EXPECT_THROW(controller->Initialize(PhaseMask{0b111}), std::invalid_argument);
}

TEST_F(PhaseTest, AnotherPhasesEndMarkerIsPassedOver) {
  controller->Initialize(0);
  director.Play();
  Run(1.5);  // waiting at the end of phase 0
  // Moves the time into phase 1 by hand, without a release, so the controller still counts itself
  // in phase 0 when it meets the marker at 2.5.
  director.SetTime(2);
  director.Resume();
  Run(1);
  EXPECT_EQ(director.State(), DirectorState::Playing) << "phase 1's end is not phase 0's";
  EXPECT_EQ(controller->Phase(), 0);
}

TEST_F(PhaseTest, AnAwaiterOfAJumpSeesTheDirectorPlayingThere) {
  controller->Initialize(0);
  director.Play();
  Run(1.5);
  bool playing = false;
  auto waiter = [&]() -> Task<> {
    co_await controller->UntilJumpTo(1);
    playing = director.State() == DirectorState::Playing && director.Time() == 1.5;
  };
  // The lambda is kept in a named variable because its coroutine reaches the captures through it
  // after suspending.
  Task<> waiting = waiter();
  controller->ReleaseGatekeeper(1);
  // No frame runs after the release, so the waiter is resumed inside that call, after the director
  // has been moved and started.
  EXPECT_TRUE(playing);
}

TEST_F(PhaseTest, ControlMarkersActivatePauseAndPauseInTheirPhase) {
  eng::test::LogCapture log;
  auto& star = scene.CreateObject("Star");
  star.SetActive(false);
  auto& screen = stage.Add<Screen>();
  stage.SetActive(false);
  auto& receiver = stage.Add<TimelineControlNotificationReceiver>();
  *static_cast<eng::Ref<eng::Director>*>(
      eng::TypeOf<TimelineControlNotificationReceiver>().FindField("director")->address(&receiver)) =
      director;
  stage.SetActive(true);
  // Markers name their target by text, and this ties the name to an object. "Ghost" is left
  // without one on purpose.
  director.SetReference("Star", &star);
  eng::TimelineAsset cues;
  cues.address = "cues";
  cues.duration = 4;
  auto show = Marker(MarkerKind::ObjectActivation, 0.5, "");
  show.target = "Star";
  auto pauseInTwo = Marker(MarkerKind::PhasePause, 1, "");
  pauseInTwo.phase = 2;
  auto pauseInZero = Marker(MarkerKind::PhasePause, 1.5, "");
  auto ghost = Marker(MarkerKind::ObjectActivation, 2.5, "");
  ghost.target = "Ghost";
  cues.markers = {show, pauseInTwo, pauseInZero, Marker(MarkerKind::Pause, 3, ""), ghost};
  // The ghost cue at 2.5 was listed after the pause at 3, so the markers are put in time order
  // before the director gets them.
  std::sort(cues.markers.begin(), cues.markers.end(), [](auto& a, auto& b) { return a.time < b.time; });
  director.SetAsset(&cues);
  screen.phase = 0;
  director.Play();
  Run(2);
  EXPECT_TRUE(star.ActiveSelf());
  EXPECT_EQ(director.State(), DirectorState::Paused);
  EXPECT_EQ(director.Time(), 1.5) << "paused by the marker of phase 0, not by phase 2's";
  director.Resume();
  // From 1.5 the run meets the ghost cue at 2.5, which logs the error, and then the plain pause at
  // 3, which holds whatever the phase.
  Run(2);
  EXPECT_EQ(director.Time(), 3);
  EXPECT_EQ(log.lines.size(), 1u) << "the unexposed target is an error, and the director goes on";
}

}  // namespace
}  // namespace zintra
