/*
 * Adds notifications to the engine's button: the base class decides whether a press, release or
 * click counts, and the components on the same object are told only of what it accepted. Press and
 * release are recognised by comparing the pressed state around the base call, while a click
 * arrives through OnClickAccepted. PressSink listens to the pressed state itself instead of being
 * dispatched to.
 */
#include "lib/ui_canvas_kit/clickable.h"

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace zintra {

namespace {

// The handlers of one kind on the object, in component order, that are live now. The lists are
// kept per depth of dispatch, so that a handler may make another button dispatch, and a dispatch
// allocates nothing once they have grown.
template <typename Handler, typename Call>
void Dispatch(eng::Object& object, Call&& call) {
  static std::vector<std::vector<Handler*>> lists;
  static std::size_t depth = 0;
  if (lists.size() <= depth) lists.resize(depth + 1);
  auto& list = lists[depth];
  list.clear();
  for (const auto& component : object.Components())
    if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
      list.push_back(handler);
  ++depth;
  // Restores the depth even when a handler throws.
  struct Leave {
    std::size_t& depth;
    ~Leave() { --depth; }
  } leave{depth};
  // A nested dispatch may grow `lists` and move this list, but the loop's iterators stay valid
  // because a moved vector keeps its buffer.
  for (Handler* handler : list) call(*handler);
}

eng::PointerEventData& CodeClick() {
  static eng::PointerEventData data;
  data = {};
  return data;
}

}  // namespace

void Clickable::Describe(eng::TypeBuilder<Clickable>& t) {
  t.Base<eng::Button>();
}

void Clickable::OnPointerDown(eng::PointerEventData& data) {
  const bool was = Pressed();
  eng::Button::OnPointerDown(data);
  if (!was && Pressed())
    Dispatch<IClickablePressedHandler>(GetObject(), [&](auto& h) { h.OnPressed(*this, data); });
}

void Clickable::OnPointerUp(eng::PointerEventData& data) {
  const bool was = Pressed();
  eng::Button::OnPointerUp(data);
  if (was && !Pressed())
    Dispatch<IClickableReleasedHandler>(GetObject(), [&](auto& h) { h.OnReleased(*this, data); });
}

void Clickable::OnPointerClick(eng::PointerEventData& data) {
  // Carries the event to OnClickAccepted, which takes no argument; Clear resets it on every way
  // out.
  _event = &data;
  struct Clear {
    eng::PointerEventData*& event;
    ~Clear() { event = nullptr; }
  } clear{_event};
  eng::Button::OnPointerClick(data);
}

void Clickable::OnClickAccepted() {
  eng::PointerEventData& data = _event ? *_event : CodeClick();
  Dispatch<IClickableClickHandler>(GetObject(), [&](auto& h) { h.OnClick(*this, data); });
}

void PressSink::Describe(eng::TypeBuilder<PressSink>& t) {
  t.Base<eng::Component>().Field<&PressSink::_depth>("depth");
}

namespace {
const eng::RegisterType<Clickable> clickable;
const eng::RegisterType<PressSink> pressSink;
}  // namespace

void PressSink::Awake() {
  auto* button = GetObject().Get<eng::Button>();
  if (!button) return;
  _subscription = button->pressedChanged.Connect([this](bool pressed) {
    // Only a change moves the rectangle, so shifts stay paired: with a depth of 8, y goes from 20
    // to 12 and back to 20.
    if (pressed == _sunk) return;
    _sunk = pressed;
    if (auto* rect = dynamic_cast<eng::RectTransform*>(&GetTransform())) {
      rect->anchoredPosition.y += pressed ? -_depth : _depth;
      rect->SetDirty();
    }
  });
}

}  // namespace zintra
