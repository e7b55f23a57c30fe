/*
 * Queues input as it is injected and handles it once a frame: HandleFrame works out the key edges,
 * maps pixels to the canvas and passes touches to Handle, then ticks the layers. Handle follows a
 * single touch, offering the press to the layers in order and sending the rest to the one that
 * claimed it. Keys skip Handle, so they work while touches are switched off.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/gesture.h"
#include "engine/scene/loop.h"

namespace eng {
namespace {
Input* current = nullptr;
}

Input::Input(Loop& loop) : _gestures(std::make_unique<GestureLayer>()) {
  if (current) throw std::logic_error("only one input manager may exist at a time");
  current = this;
  _queue.reserve(64);
  _handling.reserve(64);
  _hook = loop.AddHook(Phase::Input, 0, [this](const FrameTime& t) { HandleFrame(t.unscaledTime); });
  _gestureSlot = AddLayer(1000, *_gestures);
}

Input::~Input() {
  // The frame hook goes first, so no frame can run on an input that is being taken apart.
  _hook.Release();
  _gestureSlot.Release();
  current = nullptr;
}

Input* Input::Current() {
  return current;
}

void Input::Down(glm::vec2 pixel, PointerButton button) {
  _queue.push_back({{PointerPhase::Down, button, {}, {}, 0}, pixel, false});
}
void Input::Move(glm::vec2 pixel) {
  _queue.push_back({{PointerPhase::Move, PointerButton::Left, {}, {}, 0}, pixel, false});
}
void Input::Up(glm::vec2 pixel, PointerButton button) {
  _queue.push_back({{PointerPhase::Up, button, {}, {}, 0}, pixel, false});
}
void Input::Scroll(glm::vec2 pixel, glm::vec2 steps) {
  _queue.push_back({{PointerPhase::Scroll, PointerButton::Left, {}, steps, 0}, pixel, false});
}
void Input::PressKey(Key key) {
  Queued q{};
  // A key travels in the button field, and the key flag tells HandleFrame to read it back as a
  // Key.
  q.event.button = static_cast<PointerButton>(key);
  q.key = true;
  _queue.push_back(q);
}

void Input::ReleaseKey(Key key) {
  Queued q{};
  q.event.button = static_cast<PointerButton>(key);
  q.key = true;
  q.release = true;
  _queue.push_back(q);
}

void Input::SetActive(bool active) {
  if (_active == active) return;
  _active = active;
  // Switching off commits the touch in progress as cancelled, at once: no release, no click.
  if (!active && _touching) Cancel(Loop::Exists() ? Loop::Current().Time().unscaledTime : 0);
}

Scope Input::AddLayer(int order, IPointerLayer& layer) {
  int id = _nextLayer++;
  // Goes before the first slot of a higher order, so layers of equal order are asked in the order
  // they were added.
  auto at = std::find_if(_layers.begin(), _layers.end(), [order](const Slot& s) { return s.order > order; });
  _layers.insert(at, {id, order, &layer});
  // The scope captures this input and must be released before the input dies. Its slot is only
  // emptied, as a layer may leave while a loop walks the list by index; HandleFrame erases it
  // later.
  return Scope([this, id] {
    for (auto& s : _layers) {
      if (s.id != id) continue;
      if (_owner == s.layer) _owner = nullptr;
      s.layer = nullptr;
    }
  });
}

void Input::HandleFrame(double now) {
  _wentDown = false;
  _keysDown = _keysUp = 0;
  // Input injected by a callback lands in the other vector and waits for the next frame, so the
  // loop below never sees its vector grow.
  std::swap(_queue, _handling);
  for (Queued& q : _handling) {
    if (q.key) {
      const unsigned bit = 1u << static_cast<unsigned>(q.event.button);
      if (q.release) {
        // Only a key known as held reports going up. Pressed and released within one frame, it
        // shows as down and up but not held.
        if (_keysHeld & bit) _keysUp |= bit;
        _keysHeld &= ~bit;
      } else {
        _keysDown |= bit;
        if (static_cast<Key>(q.event.button) != Key::Back) _keysHeld |= bit;
      }
      continue;
    }
    q.event.position = _screen.WindowToCanvas(q.pixel);
    q.event.time = now;
    Handle(q.event);
  }
  _handling.clear();
  for (std::size_t i = 0; i < _layers.size(); ++i)
    if (auto* layer = _layers[i].layer) layer->Tick(now);
  std::erase_if(_layers, [](const Slot& s) { return !s.layer; });
}

void Input::Handle(PointerEvent event) {
  if (!_active) return;
  _position = event.position;
  switch (event.phase) {
    case PointerPhase::Down:
      if (_touching) return;  // one finger: other buttons during a touch are not touches
      // Set even if no layer claims the press, so PointerHeld() is true and a second button is
      // still ignored.
      _touching = true;
      _touchButton = event.button;
      if (event.button == PointerButton::Left) _wentDown = true;
      _owner = nullptr;
      for (std::size_t i = 0; i < _layers.size() && !_owner; ++i)
        if (auto* layer = _layers[i].layer; layer && layer->OnPress(event)) _owner = layer;
      return;
    case PointerPhase::Move:
      if (_touching && _owner) {
        // Moves are queued as Left; the owner gets the button that began the touch.
        event.button = _touchButton;
        _owner->OnPointer(event);
      }
      return;
    case PointerPhase::Up: {
      if (!_touching || event.button != _touchButton) return;
      _touching = false;
      // The touch is cleared before the owner is told, so a callback that switches the input off
      // does not cancel it a second time.
      IPointerLayer* owner = std::exchange(_owner, nullptr);
      if (owner) owner->OnPointer(event);
      return;
    }
    case PointerPhase::Scroll:
      for (std::size_t i = 0; i < _layers.size(); ++i)
        if (auto* layer = _layers[i].layer; layer && layer->OnScroll(event)) break;
      return;
    case PointerPhase::Cancel:
      return;
  }
}

void Input::CancelTouch() {
  if (_touching) Cancel(Loop::Exists() ? Loop::Current().Time().unscaledTime : 0);
}

void Input::Cancel(double now) {
  _touching = false;
  IPointerLayer* owner = std::exchange(_owner, nullptr);
  // Cancelling has no position of its own, so the last one handled is sent.
  if (owner) owner->OnPointer({PointerPhase::Cancel, _touchButton, _position, {}, now});
}

}  // namespace eng
