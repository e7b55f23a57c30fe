/*
 * Gesture state changes become two flags and a running sum of Y deltas, which the reader polls and
 * empties, so several moves between two fetches all count.
 */
#include "modules/camera_handlers/scroll_watcher.h"

namespace zintra {

void ScrollWatcher::SubscribeGesture(eng::Gesture& gesture) {
  _gesture = &gesture;
  _subscription = gesture.stateChanged.Connect([this](eng::GestureState, eng::GestureState state) {
    if (_gesture) HandleStateChanged(state, _gesture->DeltaPosition());
  });
}

void ScrollWatcher::UnsubscribeGesture() {
  // Reset first, so no grab outlasts the subscription.
  Reset();
  _subscription = {};
  _gesture = nullptr;
}

float ScrollWatcher::FetchScrollDelta() {
  if (!IsGrabbed) return 0;
  const float delta = _screenDeltaY;
  _screenDeltaY = 0;
  return delta;
}

void ScrollWatcher::Reset() {
  IsGrabbed = JustStarted = false;
  _screenDeltaY = 0;
}

void ScrollWatcher::HandleStateChanged(eng::GestureState state, glm::vec2 delta) {
  switch (state) {
    case eng::GestureState::Ended:
    case eng::GestureState::Cancelled:
    case eng::GestureState::Failed:
      Reset();
      break;
    case eng::GestureState::Possible:
      IsGrabbed = JustStarted = true;
      _screenDeltaY = 0;
      break;
    case eng::GestureState::Changed:
      if (!IsGrabbed) {
        // A move with no Possible before it starts the grab here and is itself dropped. Moves of
        // 30, 5 and 4 then sum to 4; after a Possible they sum to 9.
        IsGrabbed = JustStarted = true;
        _screenDeltaY = 0;
      } else if (JustStarted) {
        JustStarted = false;  // the jump past the threshold
      } else {
        _screenDeltaY += delta.y;
      }
      break;
    default:
      break;
  }
}

}  // namespace zintra
