/*
 * Recognises taps, long presses and drags on top of the shared Gesture states. Each OnPointer
 * first calls Track, so the position and delta are current before a state is reported. Time limits
 * are checked in Tick, which the input runs after the frame's events.
 */
#include "engine/input/gestures.h"

#include <glm/geometric.hpp>

namespace eng {

void TapGesture::Describe(TypeBuilder<TapGesture>& t) {
  t.Base<Gesture>().Field<&TapGesture::timeLimit>("timeLimit");
}
void LongPressGesture::Describe(TypeBuilder<LongPressGesture>& t) {
  t.Base<Gesture>().Field<&LongPressGesture::duration>("duration");
}
void DragGesture::Describe(TypeBuilder<DragGesture>& t) {
  t.Base<Gesture>().Field<&DragGesture::threshold>("threshold");
}

namespace {
const RegisterType<TapGesture> tap;
const RegisterType<LongPressGesture> longPress;
const RegisterType<DragGesture> drag;
}  // namespace

void TapGesture::OnPointer(const PointerEvent& event) {
  Track(event);
  if (event.phase == PointerPhase::Cancel) return Finish(GestureState::Cancelled);
  if (MovedBeyondThreshold()) return Finish(GestureState::Failed);
  if (event.phase != PointerPhase::Up) return;
  // Needed beside Tick's check: a late release is handled before that frame's Tick could fail the
  // gesture.
  if (timeLimit > 0 && event.time - _pressTime > timeLimit) return Finish(GestureState::Failed);
  SetState(GestureState::Ended);
  // Emitted between Ended and Idle, so a listener finds the gesture in Ended with its final
  // position.
  tapped.Emit(_position);
  SetState(GestureState::Idle);
}

void TapGesture::Tick(double now) {
  if (timeLimit > 0 && now - _pressTime > timeLimit) Finish(GestureState::Failed);
}

void LongPressGesture::OnPointer(const PointerEvent& event) {
  Track(event);
  if (event.phase == PointerPhase::Cancel) return Finish(GestureState::Cancelled);
  if (MovedBeyondThreshold() || event.phase == PointerPhase::Up) Finish(GestureState::Failed);
}

void LongPressGesture::Tick(double now) {
  // With a duration of 0.5 and a press at 10.0, a tick at 10.4 waits and one at 10.5 recognises
  // it. The later release is not passed on, as the gesture is Idle by then.
  if (_state != GestureState::Possible || now - _pressTime < duration) return;
  SetState(GestureState::Ended);
  longPressed.Emit(_position);
  SetState(GestureState::Idle);
}

void DragGesture::OnPointer(const PointerEvent& event) {
  Track(event);
  switch (event.phase) {
    case PointerPhase::Cancel:
      return Finish(GestureState::Cancelled);
    case PointerPhase::Up:
      // A release before the threshold was passed is a failed drag, not an ended one.
      return Finish(_state == GestureState::Possible ? GestureState::Failed : GestureState::Ended);
    default:
      break;
  }
  if (_state == GestureState::Possible) {
    // Track has already run, so the delta counts from the previous event. With a threshold of 20,
    // moves to 15 and then 27 units stay Possible, then give Began and Changed with a delta of 12.
    if (glm::distance(_position, _pressPosition) <= threshold) return;
    SetState(GestureState::Began);
  }
  SetState(GestureState::Changed);
}

}  // namespace eng
