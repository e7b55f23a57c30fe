// Runs a director's timeline as numbered phases, each from its begin marker to its end marker. At a
// phase's end the timeline jumps to the next phase not in the ignore mask, or waits at the gate (the
// first phase not yet allowed) until game code releases it, so a cut-scene can wait for the game and
// then go on. The phases are the timeline's phase table.
#pragma once
#include <cstdint>

#include "engine/animation/director.h"
#include "engine/core/signal.h"
#include "engine/tasks/task.h"

namespace zintra {

// Phases to skip, a bit a phase.
struct PhaseMask {
  std::uint32_t bits = 0;
};

class TimelinePhaseController final : public eng::Component, public eng::INotificationReceiver {
 public:
  static void Describe(eng::TypeBuilder<TimelinePhaseController>& t);

  // Starts over at `initialPhase` with no phase skipped; the director shows that phase's first frame
  // and waits to be played.
  void Initialize(int initialPhase);
  // Starts over at the first phase the mask leaves (std::invalid_argument when it skips them all).
  void Initialize(PhaseMask ignore);
  // Allows the phases up to `targetPhase`; a waiting director goes on. Never moves the gate back.
  void ReleaseGatekeeper(int targetPhase);
  void JumpToPhaseAndResume(int phase);
  // The phase number at the next jump to `phase` (never, when there is none).
  eng::Task<int> UntilJumpTo(int phase);

  int Phase() const { return _phase; }
  int PhaseCount() const;
  bool ResolveNextPhase(int phase, int& next) const;
  int ResolveInitialPhase() const;

  // Each jump's phase, after the director was resumed there.
  eng::Signal<int> OnJump;

  void OnNotify(eng::Director& origin, const eng::TimelineMarker& marker) override;

 private:
  eng::Director& GetDirector() const { return *_director; }
  void Begin();
  const eng::TimelineAsset* Table() const;

  eng::Ref<eng::Director> _director;
  int _phase = 0;
  int _blockedPhase = 0;
  bool _wasBlockedByGate = false;
  std::uint32_t _ignore = 0;
};

}  // namespace zintra
