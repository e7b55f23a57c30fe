// What the event system tells UI components. A press goes to the nearest object at or above the hit
// graphic that has a live handler for it, and to every live handler of that kind on that object, in
// component order; the same object then hears the release, and the click when the finger lifts over
// it again before a drag took the touch. A drag goes to the nearest drag handler; once it begins, a
// press handled elsewhere is released and its click is off.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/raycaster.h"

namespace eng {

struct PointerEventData {
  PointerButton button = PointerButton::Left;
  glm::vec2 position{0}, pressPosition{0}, delta{0};  // canvas units
  glm::vec2 scrollDelta{0};
  RaycastResult hit;       // what is under the finger now (null graphic: nothing)
  RaycastResult pressHit;  // what was under it when it went down
  Ref<Object> press;       // the object handling the press, if any
  Ref<Object> drag;        // the object handling a drag, if any
  bool eligibleForClick = false;
  bool dragging = false;
  double time = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
// A drag handler that takes only some drags (a row that scrolls sideways): one it refuses, by the
// finger's travel so far, goes to the next drag handler above it.
class IDragFilter {
 public:
  virtual ~IDragFilter() = default;
  virtual bool TakesDrag(glm::vec2 travel) const = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

// The nearest object at or above `from` with a live component of interface H, or null.
template <typename H>
Object* FindHandler(Object* from) {
  for (Object* o = from; o; o = o->Parent())
    for (auto& c : o->Components())
      if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return o;
  return nullptr;
}

namespace detail {
// One buffer a level of nested dispatch, so a handler may dispatch again without allocating.
int& DispatchDepth();
std::vector<Component*>& DispatchBuffer(int depth);
void GuardHandler(Component* c, const char* what, void (*call)(Component*, void*), void* arg);
}  // namespace detail

// Calls every live H on `target`, in component order; an exception is logged and the rest still run.
// Returns whether any was called.
template <typename H>
bool Execute(Object* target, PointerEventData& data, void (H::*method)(PointerEventData&), const char* what) {
  if (!target) return false;
  int& depth = detail::DispatchDepth();
  auto& buffer = detail::DispatchBuffer(depth);
  buffer.clear();
  for (auto& c : target->Components())
    if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) buffer.push_back(c.get());
  ++depth;
  struct Arg {
    PointerEventData* data;
    void (H::*method)(PointerEventData&);
  } arg{&data, method};
  for (Component* c : buffer) {
    if (!c->IsActiveAndEnabled()) continue;  // an earlier handler switched it off
    detail::GuardHandler(
        c, what,
        [](Component* c, void* a) {
          auto* x = static_cast<Arg*>(a);
          (dynamic_cast<H*>(c)->*(x->method))(*x->data);
        },
        &arg);
  }
  --depth;
  bool any = !buffer.empty();
  buffer.clear();
  return any;
}

}  // namespace eng
