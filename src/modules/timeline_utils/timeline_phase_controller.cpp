/*
 * Keeps the director inside one phase at a time. Begin parks it on a phase's first frame; the
 * phase's end marker arrives in OnNotify, which jumps on, pauses at the gate or stops.
 * _blockedPhase is the first phase not yet allowed, so a jump from OnNotify or ReleaseGatekeeper
 * needs next < _blockedPhase. _wasBlockedByGate records that an end was reached without a jump,
 * which lets ReleaseGatekeeper make that jump later.
 */
#include "modules/timeline_utils/timeline_phase_controller.h"

#include <memory>
#include <stdexcept>

#include "engine/tasks/task_source.h"

namespace zintra {
namespace {
const eng::RegisterType<TimelinePhaseController> registered;
}

void TimelinePhaseController::Describe(eng::TypeBuilder<TimelinePhaseController>& t) {
  t.Base<eng::Component>().Field<&TimelinePhaseController::_director>("director", eng::Required);
}

const eng::TimelineAsset* TimelinePhaseController::Table() const {
  return _director ? _director->Asset() : nullptr;
}

int TimelinePhaseController::PhaseCount() const {
  const eng::TimelineAsset* t = Table();
  return t ? static_cast<int>(t->phases.size()) : 0;
}

// With no mask, `next` is phase + 1 even when the result is false, so it may equal the phase
// count; a masked search that fails gives -1. Example: four phases and mask bits 0110 skip phases
// 1 and 2, so from phase 0 the next is 3.
bool TimelinePhaseController::ResolveNextPhase(int phase, int& next) const {
  int n = PhaseCount();
  int p = phase + 1;
  if (_ignore == 0) {
    next = p;
    return p < n;
  }
  // The mask has bits for phases 0 to 31 only, so later phases are never skipped. The p >= 32 test
  // must come first, because shifting a 32-bit value that far is undefined.
  for (; p < n; ++p)
    if (p >= 32 || !(_ignore & (1u << p))) {
      next = p;
      return true;
    }
  next = -1;
  return false;
}

// Searching from -1 makes phase 0 the first candidate; -1 comes back only when a mask skips every
// phase.
int TimelinePhaseController::ResolveInitialPhase() const {
  int next = -1;
  ResolveNextPhase(-1, next);
  return next;
}

void TimelinePhaseController::Initialize(int initialPhase) {
  _ignore = 0;
  _phase = initialPhase;
  Begin();
}

void TimelinePhaseController::Initialize(PhaseMask ignore) {
  _ignore = ignore.bits;
  _phase = ResolveInitialPhase();
  if (_phase < 0)
    throw std::invalid_argument("the phase mask of " + GetObject().Path() + " skips every phase");
  Begin();
}

void TimelinePhaseController::Begin() {
  int next = 0;
  // The gate starts right behind the opening phase: starting at 0 of three unmasked phases puts it
  // at 1, so the director waits at the end of phase 0 until a release. With nothing left to play
  // it sits at the phase count.
  _blockedPhase = ResolveNextPhase(_phase, next) ? next : PhaseCount();
  _wasBlockedByGate = false;
  eng::Director& director = GetDirector();
  director.SetTime(Table() ? Table()->PhaseStart(_phase) : 0);
  director.Evaluate();
  director.Pause();
}

// Checks neither gate nor mask; callers that must respect them test first. _phase changes before
// the signal, so listeners already read the new phase.
void TimelinePhaseController::JumpToPhaseAndResume(int phase) {
  _phase = phase;
  _wasBlockedByGate = false;
  eng::Director& director = GetDirector();
  director.SetTime(Table() ? Table()->PhaseStart(phase) : 0);
  if (director.State() == eng::DirectorState::Paused)
    director.Resume();
  else
    director.Play();
  OnJump.Emit(phase);
}

void TimelinePhaseController::ReleaseGatekeeper(int targetPhase) {
  // A target below the gate is already allowed, so an early or repeated release changes nothing.
  if (targetPhase < _blockedPhase) return;
  int next = 0;
  _blockedPhase = ResolveNextPhase(targetPhase, next) ? next : PhaseCount();
  // If the current phase has already ended, its marker will not come again, so the withheld jump
  // is made here.
  if (_wasBlockedByGate && ResolveNextPhase(_phase, next) && next < _blockedPhase) JumpToPhaseAndResume(next);
}

void TimelinePhaseController::OnNotify(eng::Director&, const eng::TimelineMarker& marker) {
  const eng::TimelineAsset* table = Table();
  if (marker.kind != eng::MarkerKind::PhaseEnd || !table) return;
  // Only the current phase's own end marker counts (not another phase's, reached by a time change).
  if (_phase < 0 || _phase >= PhaseCount() || table->phases[_phase].end != &marker) return;
  int next = 0;
  bool hasNext = ResolveNextPhase(_phase, next);
  eng::Director& director = GetDirector();
  if (hasNext && next < _blockedPhase) {
    JumpToPhaseAndResume(next);
  } else if (hasNext) {
    _wasBlockedByGate = true;
    director.Pause();
  } else {
    director.Stop();
    _wasBlockedByGate = true;
    // A phase number past the end makes OnNotify ignore further markers and leaves
    // ReleaseGatekeeper no next phase, so neither starts the stopped director again.
    _phase = PhaseCount();
  }
}

eng::Task<int> TimelinePhaseController::UntilJumpTo(int phase) {
  struct Wait {
    eng::TaskSource<int> source;
    eng::Scope subscription;
  };
  auto wait = std::make_shared<Wait>();
  eng::Task<int> task = wait->source.GetTask();
  // The listener and the wait hold each other, which keeps both alive after this method returns;
  // the matching jump breaks that ring. Jumps made before the call are not seen.
  wait->subscription = OnJump.Connect([wait, phase](int jumped) {
    if (jumped != phase || wait->source.Done()) return;
    auto keep = wait;  // ending the subscription drops this listener, and the wait with it
    keep->source.TrySetResult(phase);
    keep->subscription.Release();
  });
  return task;
}

}  // namespace zintra
