// Turns the screen-wide drag into scroll input: a finger down grabs the camera, each move adds its
// screen delta, and lifting, cancelling or losing the finger lets go. The first move, the jump past
// the drag threshold, is not scrolled.
#pragma once
#include "engine/core/scope.h"
#include "engine/input/gesture.h"

namespace zintra {

class ScrollWatcher {
 public:
  bool IsGrabbed = false;
  bool JustStarted = false;

  void SubscribeGesture(eng::Gesture& gesture);
  void UnsubscribeGesture();
  // The delta gathered since the last fetch (canvas units, as the gesture reports them) while grabbed;
  // else 0.
  float FetchScrollDelta();
  void Reset();
  void HandleStateChanged(eng::GestureState state, glm::vec2 delta);

 private:
  eng::Gesture* _gesture = nullptr;
  eng::Scope _subscription;
  float _screenDeltaY = 0;
};

}  // namespace zintra
