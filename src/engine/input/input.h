// The game's input manager. Platform events and the driver's commands are injected here, in window
// pixels from the top left, and handled at the start of the next frame in the order they came, so the
// driver's input takes exactly the path a finger takes. Switched off (the touch lock), it lets no touch
// through and cancels the one in progress; the back key is not a touch and goes on.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/scope.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"

namespace eng {

class Loop;
class GestureLayer;

class Input {
 public:
  explicit Input(Loop& loop);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The input of this program, or null; there is one at a time.
  static Input* Current();

  void SetScreen(const LogicalScreen& screen) { _screen = screen; }
  const LogicalScreen& Screen() const { return _screen; }
  void Down(glm::vec2 pixel, PointerButton button = PointerButton::Left);
  void Move(glm::vec2 pixel);
  void Up(glm::vec2 pixel, PointerButton button = PointerButton::Left);
  void Scroll(glm::vec2 pixel, glm::vec2 steps);
  void PressKey(Key key);
  // A key held down since PressKey; the back key needs no release.
  void ReleaseKey(Key key);

  bool Active() const { return _active; }
  void SetActive(bool active);
  // Ends the touch in progress as cancelled (no release, no click): the window lost the finger.
  void CancelTouch();

  // This frame's state, for code that polls.
  bool KeyWentDown(Key key) const { return _keysDown & (1u << static_cast<unsigned>(key)); }
  bool KeyWentUp(Key key) const { return _keysUp & (1u << static_cast<unsigned>(key)); }
  bool KeyHeld(Key key) const { return _keysHeld & (1u << static_cast<unsigned>(key)); }
  bool PointerWentDown() const { return _wentDown; }  // the finger touched in this frame
  bool PointerHeld() const { return _touching; }
  glm::vec2 PointerPosition() const { return _position; }

  // Lower order is asked first. The screen-wide gestures are a layer of their own at order 1000.
  [[nodiscard]] Scope AddLayer(int order, IPointerLayer& layer);
  GestureLayer& Gestures() { return *_gestures; }

 private:
  struct Queued {
    PointerEvent event;
    glm::vec2 pixel;
    bool key;
    bool release = false;
  };
  struct Slot {
    int id, order;
    IPointerLayer* layer;
  };
  void HandleFrame(double now);
  void Handle(PointerEvent event);
  void Cancel(double now);

  LogicalScreen _screen;
  std::vector<Queued> _queue, _handling;
  std::vector<Slot> _layers;
  int _nextLayer = 1;
  IPointerLayer* _owner = nullptr;  // the layer that claimed the touch in progress
  PointerButton _touchButton = PointerButton::Left;
  bool _active = true, _touching = false, _wentDown = false, _pendingCancel = false;
  unsigned _keysDown = 0, _keysUp = 0, _keysHeld = 0;
  glm::vec2 _position{0};
  std::unique_ptr<GestureLayer> _gestures;
  Scope _hook, _gestureSlot;
};

}  // namespace eng
