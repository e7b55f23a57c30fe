/*
 * Holds the state machine that gestures share and the layer that feeds them. An enabled gesture
 * joins the current input's GestureLayer, which passes a left press to all of them and later
 * events only to those not Idle. A gesture that has finished therefore hears nothing more until
 * the next press.
 */
#include "engine/input/gesture.h"

#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/scene/loop.h"

namespace eng {

void Gesture::Describe(TypeBuilder<Gesture>& t) {
  t.Base<Component>();
}

void Gesture::OnEnable() {
  if (auto* input = Input::Current()) input->Gestures().Add(*this);
}

void Gesture::OnDisable() {
  if (auto* input = Input::Current()) input->Gestures().Remove(*this);
  // Runs after the removal, so listeners still hear a gesture in progress end as cancelled.
  if (_state != GestureState::Idle) Finish(GestureState::Cancelled);
}

void Gesture::OnPress(const PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  _pressPosition = _position = event.position;
  _delta = {0, 0};
  _pressTime = event.time;
  SetState(GestureState::Possible);
}

void Gesture::SetState(GestureState state) {
  // Repeats are dropped except Changed, which must be reported for each move of a drag.
  if (state == _state && state != GestureState::Changed) return;
  GestureState old = _state;
  // Stored before the signal, so a listener that asks State() sees the new state.
  _state = state;
  stateChanged.Emit(old, state);
}

void Gesture::Finish(GestureState state) {
  SetState(state);
  SetState(GestureState::Idle);
}

void Gesture::Track(const PointerEvent& event) {
  _delta = event.position - _position;
  _position = event.position;
}

bool Gesture::MovedBeyondThreshold() const {
  // Strictly beyond: from (100,100) to (112,116) is exactly 20 units and does not count.
  return glm::distance(_position, _pressPosition) > kMoveThreshold;
}

template <typename F>
void GestureLayer::Each(F&& f) {
  ++_dispatching;
  // The size is fixed at the start, so a gesture added by a callback waits for the next dispatch.
  for (std::size_t i = 0, n = _gestures.size(); i < n; ++i) {
    Gesture* g = _gestures[i];
    if (!g) continue;
    Loop::Guard(g, "gesture", [&] { f(*g); });
  }
  // Only the outermost dispatch compacts the list; a nested one would shift the indices of the
  // loop around it.
  if (--_dispatching == 0) std::erase(_gestures, nullptr);
}

bool GestureLayer::OnPress(const PointerEvent& event) {
  if (event.button != PointerButton::Left) return false;
  Each([&](Gesture& g) { g.OnPress(event); });
  // Claimed even when no gesture is live, so layers of a higher order never see a left press.
  return true;
}

void GestureLayer::OnPointer(const PointerEvent& event) {
  Each([&](Gesture& g) {
    if (g._state != GestureState::Idle) g.OnPointer(event);
  });
}

void GestureLayer::Tick(double now) {
  Each([&](Gesture& g) {
    if (g._state != GestureState::Idle) g.Tick(now);
  });
}

void GestureLayer::Add(Gesture& gesture) {
  _gestures.push_back(&gesture);
}

void GestureLayer::Remove(Gesture& gesture) {
  for (auto& g : _gestures)
    if (g == &gesture) g = nullptr;
  if (_dispatching == 0) std::erase(_gestures, nullptr);
}

}  // namespace eng
