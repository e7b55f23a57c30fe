/*
 * Moves a content rectangle under a viewport by drag, wheel, glide and spring. The drag and wheel
 * handlers and LateUpdate work out a wanted position, ask Offset how far it would leave a gap at
 * an edge, and pass the result to SetContentPosition, which applies it and emits the change. While
 * a drag lasts, LateUpdate estimates the speed; afterwards it uses that speed to glide or spring
 * back. Bounds are compared in the viewport's local units.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace eng {
namespace {
const RegisterType<ScrollRect> registered;
const RegisterEnum<ScrollMovement> movements({{"Unrestricted", ScrollMovement::Unrestricted},
                                              {"Elastic", ScrollMovement::Elastic},
                                              {"Clamped", ScrollMovement::Clamped}});

// How far content dragged `over` past its end shows: less and less as it goes, never a whole view.
float Rubber(float over, float view) {
  // The sign of `over` is kept. Content pulled 100 past its end in a view of 200 gives 1 - 1 /
  // 1.275, about 0.216, and so shows about 43.
  return (1 - 1 / (std::abs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, done in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime, x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target, temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Both sides agree when the result has passed the target, from below or from above.
  if ((target - current > 0) == (out > target)) {  // overshot: stop on the target
    out = target;
    velocity = 0;
  }
  return out;
}
}  // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
  t.Base<Component>()
      .Field<&ScrollRect::_content>("content", Required)
      .Field<&ScrollRect::_viewport>("viewport")
      .Field<&ScrollRect::horizontal>("horizontal")
      .Field<&ScrollRect::vertical>("vertical")
      .Field<&ScrollRect::movement>("movement")
      .Field<&ScrollRect::elasticity>("elasticity")
      .Field<&ScrollRect::inertia>("inertia")
      .Field<&ScrollRect::decelerationRate>("decelerationRate")
      .Field<&ScrollRect::scrollSensitivity>("scrollSensitivity")
      .Method<&ScrollRect::StopMovement>("StopMovement");
}

RectTransform* ScrollRect::Viewport() const {
  // A named viewport wins; otherwise the object's own rectangle serves, and the result is null if
  // it has none.
  if (RectTransform* v = _viewport.Get()) return v;
  return dynamic_cast<RectTransform*>(&GetTransform());
}

bool ScrollRect::ToViewport(glm::vec2 screen, glm::vec2& local) const {
  Canvas* canvas = Canvas::Of(GetObject());
  RectTransform* viewport = Viewport();
  glm::vec2 world;
  if (!canvas || !viewport || !canvas->ScreenToWorld(screen, world)) return false;
  // Written only on success, so a failed call leaves the caller's point as it was.
  local = glm::vec2(viewport->WorldToLocal() * glm::vec4(world, 0, 1));
  return true;
}

Rect ScrollRect::ContentBounds() const {
  RectTransform *content = _content.Get(), *viewport = Viewport();
  if (!viewport) return {};
  Rect view = viewport->LocalRect();
  if (!content) return view;
  Rect r = content->LocalRect();
  glm::mat4 toView = viewport->WorldToLocal() * content->LocalToWorld();
  glm::vec2 lo(toView * glm::vec4(r.min, 0, 1)), hi(toView * glm::vec4(r.max, 0, 1));
  // A mirrored scale can swap the two corners, so they are sorted again.
  Rect b{glm::min(lo, hi), glm::max(lo, hi)};
  // Content smaller than the view counts as the view's size, grown around its pivot.
  glm::vec2 excess = glm::max(view.Size() - b.Size(), glm::vec2(0));
  // The missing size is split by the pivot. For 100 of content in a view of 300 with pivot 0.25,
  // 50 is added at the low end and 150 at the high end.
  b.min -= excess * content->pivot;
  b.max += excess * (glm::vec2(1) - content->pivot);
  return b;
}

glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
  glm::vec2 offset(0);
  if (movement == ScrollMovement::Unrestricted || !Viewport()) return offset;
  Rect view = Viewport()->LocalRect(), b = ContentBounds();
  glm::vec2 lo = b.min + delta, hi = b.max + delta;
  if (horizontal) {
    // A low edge inside the view leaves a gap: with the view starting at 0 and the content at 10,
    // the offset is -10. The bounds are at least as large as the view, so both ends cannot gap at
    // once.
    if (lo.x > view.min.x)
      offset.x = view.min.x - lo.x;
    else if (hi.x < view.max.x)
      offset.x = view.max.x - hi.x;
  }
  if (vertical) {  // the top end first: a short list sits at the top
    if (hi.y < view.max.y)
      offset.y = view.max.y - hi.y;
    else if (lo.y > view.min.y)
      offset.y = view.min.y - lo.y;
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* content = _content.Get();
  if (!content) return;
  // A locked axis keeps its present value, so callers may pass a full position without checking
  // the axes.
  if (!horizontal) position.x = content->anchoredPosition.x;
  if (!vertical) position.y = content->anchoredPosition.y;
  if (position == content->anchoredPosition) return;
  content->anchoredPosition = position;
  content->SetDirty();
  // Emitted after the move, so listeners that read the content see the new position.
  valueChanged.Emit(NormalizedPosition());
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  if (!Viewport()) return glm::vec2(0);
  Rect view = Viewport()->LocalRect(), b = ContentBounds();
  glm::vec2 out;
  for (int a = 0; a < 2; ++a) {
    float room = b.Size()[a] - view.Size()[a];
    // For a view of 0 to 100 and content from -50 to 250, room is 200 and the result 50 / 200 =
    // 0.25. Without room there is nothing to divide by, and the answer is one of the two ends.
    out[a] = room <= 0 ? (view.min[a] > b.min[a] ? 1.0f : 0.0f) : (view.min[a] - b.min[a]) / room;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  RectTransform* content = _content.Get();
  if (!content || !Viewport()) return;
  Rect view = Viewport()->LocalRect(), b = ContentBounds();
  glm::vec2 target = content->anchoredPosition;
  for (int a = 0; a < 2; ++a)
    target[a] += view.min[a] - position[a] * (b.Size()[a] - view.Size()[a]) - b.min[a];
  // The loop inverts NormalizedPosition. In the same example, 0.5 wants the content to start at
  // -100; it starts at -50, so the target moves by -50. A locked axis is still held back here.
  SetContentPosition(target);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  // From where the finger went down, so that the content stays under it.
  if (data.button != PointerButton::Left || !_content || !ToViewport(data.pressPosition, _pointerStart))
    return;
  // OnDrag measures from these two fixed points rather than from the previous event, so rounding
  // and edge resistance do not add up over a long drag.
  _contentStart = _content->anchoredPosition;
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  glm::vec2 now;
  if (!_dragging || !_content || !ToViewport(data.position, now)) return;
  glm::vec2 position = _contentStart + (now - _pointerStart);
  glm::vec2 offset = Offset(position - _content->anchoredPosition);
  // The position is first brought fully back to the edge; an elastic view then gives back part of
  // the overshoot. Pulled 100 too far in a view of 200, the content rests about 43 past its end.
  // Unrestricted movement has a zero offset and passes through.
  position += offset;
  if (movement == ScrollMovement::Elastic) {
    glm::vec2 view = Viewport()->Size();  // ToViewport found it
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= Rubber(offset[a], view[a]);
  }
  SetContentPosition(position);
}

bool ScrollRect::TakesDrag(glm::vec2 travel) const {
  // A tie counts as this view's own direction. A view with both axes on, or both off, takes any
  // drag.
  if (horizontal && !vertical) return std::abs(travel.x) >= std::abs(travel.y);
  if (vertical && !horizontal) return std::abs(travel.y) >= std::abs(travel.x);
  return true;
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!_content) return;
  glm::vec2 steps = data.scrollDelta;
  steps.y = -steps.y;  // the wheel turned up shows what is above
  // Lets an ordinary wheel move a view that only scrolls sideways. The sign is already flipped, so
  // a delta of (0, 1) gives x = -1 and moves the content 60 left at a sensitivity of 60.
  if (horizontal && !vertical && std::abs(steps.x) < std::abs(steps.y)) steps.x = steps.y;
  glm::vec2 position = _content->anchoredPosition + steps * scrollSensitivity;
  // An elastic view may be wheeled past its end here; LateUpdate springs it back.
  if (movement == ScrollMovement::Clamped) position += Offset(position - _content->anchoredPosition);
  SetContentPosition(position);
}

void ScrollRect::LateUpdate(const FrameTime& time) {
  RectTransform* content = _content.Get();
  float dt = time.unscaledDeltaTime;
  // A zero step would also divide by zero in the speed estimate below.
  if (!content || dt <= 0) return;
  glm::vec2 offset = Offset(glm::vec2(0));
  if (!_dragging && (offset != glm::vec2(0) || _velocity != glm::vec2(0))) {
    glm::vec2 position = content->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
      if (movement == ScrollMovement::Elastic && offset[a] != 0) {
        // Position plus offset is the edge, so the spring ends exactly there. It starts with the
        // current speed, which lets a glide run past the end before it turns back.
        position[a] = SmoothDamp(position[a], position[a] + offset[a], _velocity[a], elasticity, dt);
        if (std::abs(_velocity[a]) < 1) _velocity[a] = 0;
      } else if (inertia) {
        // Raising the rate to dt makes the slowing independent of frame rate: at 0.135, two
        // half-second steps keep about 0.367 each, together 0.135, so 1000 units a second become
        // 135 after one second.
        _velocity[a] *= std::pow(decelerationRate, dt);
        // Decay alone would not reach zero, and the condition above would keep this block running.
        if (std::abs(_velocity[a]) < 1) _velocity[a] = 0;
        position[a] += _velocity[a] * dt;
      } else {
        _velocity[a] = 0;
      }
    }
    if (movement == ScrollMovement::Clamped) position += Offset(position - content->anchoredPosition);
    SetContentPosition(position);
  }
  if (_dragging && inertia) {
    glm::vec2 moved = (content->anchoredPosition - _previous) / dt;
    // The estimate moves part of the way to the latest speed, a sixth at 60 frames a second, so
    // one uneven frame does not decide the glide. The cap stops it overshooting on frames longer
    // than 0.1 seconds.
    _velocity += (moved - _velocity) * std::min(1.0f, dt * 10);
  }
  // Stored outside drags too, so the first estimate of a new drag covers one frame of movement and
  // not the distance since the last drag.
  _previous = content->anchoredPosition;
}

void ScrollRect::OnDisable() {
  // A view disabled in mid-drag must not come back still dragging or gliding.
  _dragging = false;
  _velocity = glm::vec2(0);
}

}  // namespace eng
