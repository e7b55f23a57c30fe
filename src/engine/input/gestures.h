// The three screen-wide gestures: a tap, a long press and a drag.
#pragma once
#include "engine/input/gesture.h"

namespace eng {

// Down and up without travelling beyond the threshold; with a time limit, within that many seconds.
class TapGesture final : public Gesture {
 public:
  static void Describe(TypeBuilder<TapGesture>& t);
  float timeLimit = 0;  // 0: none
  Signal<glm::vec2> tapped;

 protected:
  void OnPointer(const PointerEvent& event) override;
  void Tick(double now) override;
};

// Held still for `duration` seconds; recognised while the finger is still down.
class LongPressGesture final : public Gesture {
 public:
  static void Describe(TypeBuilder<LongPressGesture>& t);
  float duration = 0.5f;
  Signal<glm::vec2> longPressed;

 protected:
  void OnPointer(const PointerEvent& event) override;
  void Tick(double now) override;
};

// Begins once the finger travels beyond the threshold, then reports each move as Changed with its
// delta (the first carries the jump past the threshold); lifting the finger ends it.
class DragGesture final : public Gesture {
 public:
  static void Describe(TypeBuilder<DragGesture>& t);
  float threshold = kMoveThreshold;

 protected:
  void OnPointer(const PointerEvent& event) override;
};

}  // namespace eng
