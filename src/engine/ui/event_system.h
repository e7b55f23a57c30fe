// The UI's road for touches: the first pointer layer of the input. A press that hits a raycast target
// of a live canvas belongs to the UI (even when nothing handles it, so UI covers the world); one that
// hits nothing goes on to the world's gestures. Losing the app's focus during a touch takes the click
// from it: the release still comes, the click does not.
#pragma once
#include <vector>

#include "engine/core/scope.h"
#include "engine/ui/event_handlers.h"

namespace eng {

class Input;

class EventSystem final : public IPointerLayer {
 public:
  explicit EventSystem(Input& input);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem* Current();

  // Every hit at a canvas point through the live raycasters, top-most first.
  void RaycastAll(glm::vec2 screen, std::vector<RaycastResult>& out) const;
  bool RaycastTop(glm::vec2 screen, RaycastResult& top) const;
  // The touch in progress, if the UI holds one.
  const PointerEventData* Touch() const { return _touching ? &_data : nullptr; }

  bool OnPress(const PointerEvent& event) override;
  void OnPointer(const PointerEvent& event) override;
  bool OnScroll(const PointerEvent& event) override;

 private:
  void Release(bool click, const PointerEvent& event);
  static Object* DragTaker(Object* from, glm::vec2 travel);

  PointerEventData _data;
  mutable std::vector<RaycastResult> _hits;
  bool _touching = false;
  Scope _layer, _focus;
};

}  // namespace eng
