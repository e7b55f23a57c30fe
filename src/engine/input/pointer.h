// What one finger does. The mouse is the finger (its left button); positions are canvas units, y up,
// from the canvas's lower-left corner, so that they mean the same at every window size.
#pragma once
#include <cstdint>

#include <glm/vec2.hpp>

namespace eng {

enum class PointerPhase : std::uint8_t { Down, Move, Up, Cancel, Scroll };
enum class PointerButton : std::uint8_t { Left, Right, Middle };
// Keys the game reads: the back key, and the puzzle's cursor keys with their two write keys.
enum class Key : std::uint8_t { Back, Left, Right, Up, Down, A, D, S, W, Confirm, Cross };

// Canvas units a finger may travel and still tap or click rather than drag (10 pixels at 540 wide).
inline constexpr float kDragThreshold = 20;

struct PointerEvent {
  PointerPhase phase = PointerPhase::Move;
  PointerButton button = PointerButton::Left;
  glm::vec2 position{0};     // canvas units
  glm::vec2 scrollDelta{0};  // wheel steps, y up (Scroll only)
  double time = 0;           // unscaled seconds of the frame that handles it
};

// One road a touch can take: the UI canvas, then the world's gestures. The first layer that claims a
// press receives the rest of that touch (moves, the release or a cancellation); the others never see it.
class IPointerLayer {
 public:
  virtual ~IPointerLayer() = default;
  // A press: true claims the touch.
  virtual bool OnPress(const PointerEvent& event) = 0;
  // Move, Up or Cancel of a touch this layer claimed.
  virtual void OnPointer(const PointerEvent& event) = 0;
  // A wheel turn: true consumes it.
  virtual bool OnScroll(const PointerEvent&) { return false; }
  // Once a frame, after the frame's events (timed recognisers such as a long press).
  virtual void Tick(double) {}
};

}  // namespace eng
