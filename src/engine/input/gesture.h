// Screen-wide gestures: components that watch every touch the UI did not take. Each moves through
// Idle -> Possible (a finger is down) -> Began -> Changed ... -> Ended, or to Failed or Cancelled, and
// back to Idle; `stateChanged` reports every step with the old and the new state. While the input is
// switched off no touch reaches them.
#pragma once
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace eng {

enum class GestureState : std::uint8_t { Idle, Possible, Began, Changed, Ended, Cancelled, Failed };

class Gesture : public Component {
 public:
  static void Describe(TypeBuilder<Gesture>& t);

  GestureState State() const { return _state; }
  glm::vec2 ScreenPosition() const { return _position; }  // canvas units
  glm::vec2 DeltaPosition() const { return _delta; }      // since the previous step
  glm::vec2 PressPosition() const { return _pressPosition; }

  Signal<GestureState, GestureState> stateChanged;

  static constexpr float kMoveThreshold = kDragThreshold;

 protected:
  friend class GestureLayer;
  virtual void OnPress(const PointerEvent& event);
  virtual void OnPointer(const PointerEvent& event) = 0;
  virtual void Tick(double) {}
  void OnEnable() override;
  void OnDisable() override;

  void SetState(GestureState state);
  // Failed, Ended and Cancelled fall back to Idle at once.
  void Finish(GestureState state);
  void Track(const PointerEvent& event);
  bool MovedBeyondThreshold() const;

  GestureState _state = GestureState::Idle;
  glm::vec2 _position{0}, _delta{0}, _pressPosition{0};
  double _pressTime = 0;
};

// The layer of the input that feeds the live gestures; it claims every touch of the finger.
class GestureLayer final : public IPointerLayer {
 public:
  bool OnPress(const PointerEvent& event) override;
  void OnPointer(const PointerEvent& event) override;
  void Tick(double now) override;

  void Add(Gesture& gesture);
  void Remove(Gesture& gesture);

 private:
  template <typename F>
  void Each(F&& f);
  std::vector<Gesture*> _gestures;
  int _dispatching = 0;
};

}  // namespace eng
