/*
 * Routes pointer input to UI handlers and supplies the buffers and guard that Execute dispatches
 * through. OnPress raycasts, picks the press and drag objects and stores them in _data; OnPointer
 * then drives that one touch through its moves and any drag, and hands Up or Cancel to Release,
 * which sends the closing events and clears both objects. The input calls in through the layer
 * added by the constructor, and one instance at a time is kept as the current one.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/device/app_focus.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"

namespace eng {
namespace detail {

// Execute reads this to choose its buffer, raises it while handlers run and lowers it afterwards,
// so a dispatch made inside a handler fills buffer 1 while buffer 0 is still being walked.
int& DispatchDepth() {
  static int depth = 0;
  return depth;
}

std::vector<Component*>& DispatchBuffer(int depth) {
  static std::deque<std::vector<Component*>> buffers;  // a deque keeps earlier levels in place
  while (static_cast<int>(buffers.size()) <= depth) buffers.emplace_back().reserve(8);
  return buffers[static_cast<std::size_t>(depth)];
}

void GuardHandler(Component* c, const char* what, void (*call)(Component*, void*), void* arg) {
  // One pointer captured: the guard's function keeps it inline, so a tap allocates nothing.
  struct Call {
    Component* c;
    void (*call)(Component*, void*);
    void* arg;
  } x{c, call, arg};
  Loop::Guard(c, what, [p = &x] { p->call(p->c, p->arg); });
}

}  // namespace detail

namespace {
EventSystem* current = nullptr;
}

EventSystem::EventSystem(Input& input) {
  // Thrown before anything is set: the destructor does not run for a half-built object, so the
  // first system stays current.
  if (current) throw std::logic_error("only one event system may exist at a time");
  current = this;
  _hits.reserve(32);
  _layer = input.AddLayer(0, *this);
  _focus = TheAppFocus().changed.Connect([this](bool focused) {
    if (!focused) _data.eligibleForClick = false;
  });
}

EventSystem::~EventSystem() {
  _focus.Release();
  _layer.Release();
  current = nullptr;
}

EventSystem* EventSystem::Current() {
  return current;
}

// Appends to `out` without clearing it, then sorts the whole vector, so earlier contents are mixed
// in; RaycastTop clears its scratch vector first.
void EventSystem::RaycastAll(glm::vec2 screen, std::vector<RaycastResult>& out) const {
  const auto& raycasters = GraphicRaycaster::Live();
  for (std::size_t i = 0; i < raycasters.size(); ++i) raycasters[i]->Raycast(screen, out);
  std::sort(out.begin(), out.end(),
            [](const RaycastResult& a, const RaycastResult& b) { return a.Above(b); });
}

bool EventSystem::RaycastTop(glm::vec2 screen, RaycastResult& top) const {
  _hits.clear();
  RaycastAll(screen, _hits);
  if (_hits.empty()) return false;
  top = _hits.front();
  return true;
}

bool EventSystem::OnPress(const PointerEvent& event) {
  RaycastResult hit;
  if (!RaycastTop(event.position, hit)) return false;
  _touching = true;
  _data = {};
  _data.button = event.button;
  _data.position = _data.pressPosition = event.position;
  _data.time = event.time;
  _data.hit = _data.pressHit = hit;
  Object* over = hit.GetObject();
  Object* press = FindHandler<IPointerDownHandler>(over);
  if (press) Execute<IPointerDownHandler>(press, _data, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
  // An object that only clicks still counts as pressed, so that it can be clicked.
  if (!press) press = FindHandler<IPointerClickHandler>(over);
  if (!press) press = FindHandler<IPointerUpHandler>(over);
  _data.press = press;
  _data.eligibleForClick = press != nullptr;
  _data.drag = FindHandler<IDragHandler>(over);
  return true;
}

void EventSystem::OnPointer(const PointerEvent& event) {
  if (!_touching) return;
  // Taken before the position is overwritten, since it is the step from the last event.
  _data.delta = event.position - _data.position;
  _data.position = event.position;
  _data.time = event.time;
  if (event.phase == PointerPhase::Cancel) return Release(false, event);
  if (event.phase == PointerPhase::Up) return Release(true, event);

  Object* drag = _data.drag.Get();
  if (drag && !_data.dragging && glm::distance(_data.position, _data.pressPosition) > kDragThreshold) {
    drag = DragTaker(drag, _data.position - _data.pressPosition);
    // Stored even when null, so a drag that every handler refused is not offered again during this
    // touch.
    _data.drag = drag;
    if (!drag) return;  // every handler refused it: the press goes on
    _data.dragging = true;
    // The drag takes the touch: a press handled by another object is released without a click.
    if (Object* press = _data.press.Get(); press && press != drag) {
      Execute<IPointerUpHandler>(press, _data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
      // Cleared so that Release does not send this object a second OnPointerUp.
      _data.press = nullptr;
      _data.eligibleForClick = false;
    }
    Execute<IBeginDragHandler>(FindHandler<IBeginDragHandler>(drag), _data, &IBeginDragHandler::OnBeginDrag,
                               "OnBeginDrag");
  }
  // The move that starts a drag also reaches here, so OnBeginDrag is followed at once by the first
  // OnDrag.
  if (_data.dragging && drag) Execute<IDragHandler>(drag, _data, &IDragHandler::OnDrag, "OnDrag");
}

Object* EventSystem::DragTaker(Object* from, glm::vec2 travel) {
  for (Object* o = from; o; o = o->Parent() ? FindHandler<IDragHandler>(o->Parent()) : nullptr) {
    bool takes = true;
    for (auto& c : o->Components())
      if (auto* f = dynamic_cast<IDragFilter*>(c.get());
          f && c->IsActiveAndEnabled() && !f->TakesDrag(travel))
        takes = false;
    if (takes) return o;
  }
  return nullptr;
}

void EventSystem::Release(bool click, const PointerEvent& event) {
  _touching = false;
  Object* press = _data.press.Get();
  if (press) Execute<IPointerUpHandler>(press, _data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
  if (click && press && _data.eligibleForClick) {
    RaycastResult hit;
    _data.hit = RaycastTop(event.position, hit) ? hit : RaycastResult{};
    // The click needs the same object, not the same graphic: a press on a button's label that
    // lifts over its icon still resolves to the button.
    if (FindHandler<IPointerClickHandler>(_data.hit.GetObject()) == press)
      Execute<IPointerClickHandler>(press, _data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
  }
  if (_data.dragging) {
    if (Object* drag = _data.drag.Get())
      Execute<IEndDragHandler>(FindHandler<IEndDragHandler>(drag), _data, &IEndDragHandler::OnEndDrag,
                               "OnEndDrag");
  }
  _data.eligibleForClick = _data.dragging = false;
  _data.press = nullptr;
  _data.drag = nullptr;
}

// Works on its own event data, so scrolling leaves a touch in progress undisturbed. The scroll
// counts as taken once something is hit, even with no handler: Execute just returns false on a
// null target.
bool EventSystem::OnScroll(const PointerEvent& event) {
  RaycastResult hit;
  if (!RaycastTop(event.position, hit)) return false;
  PointerEventData data;
  data.position = event.position;
  data.scrollDelta = event.scrollDelta;
  data.hit = hit;
  data.time = event.time;
  Execute<IScrollHandler>(FindHandler<IScrollHandler>(hit.GetObject()), data, &IScrollHandler::OnScroll,
                          "OnScroll");
  return true;
}

}  // namespace eng
