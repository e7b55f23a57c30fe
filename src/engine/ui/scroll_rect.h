// A scroll view: a finger drags `content` inside the viewport (this object's rectangle unless one is
// named) along the enabled axes; on release it glides on and slows (inertia), and content dragged
// past its ends is held back and springs home (Elastic) or stops there (Clamped). The wheel scrolls
// it too. Positions are the content's anchored position; normalized 0 is the left or bottom end.
#pragma once
#include "engine/core/signal.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/event_handlers.h"

namespace eng {

enum class ScrollMovement : std::uint8_t { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler,
                         public IDragFilter,
                         public ILateUpdate {
 public:
  static void Describe(TypeBuilder<ScrollRect>& t);

  bool horizontal = false, vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of speed kept after a second
  float scrollSensitivity = 60;     // canvas units a wheel step

  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }  // a child of the viewport
  RectTransform* Viewport() const;  // null when neither it nor this object is a UI rectangle
  glm::vec2 Velocity() const { return _velocity; }
  void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = glm::vec2(0); }
  bool Dragging() const { return _dragging; }
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);

  Signal<glm::vec2> valueChanged;  // the normalized position, when the content moved

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  // A view that scrolls one way leaves drags mostly the other way to a view above it.
  bool TakesDrag(glm::vec2 travel) const override;
  void LateUpdate(const FrameTime& time) override;

 protected:
  void OnDisable() override;

 private:
  bool ToViewport(glm::vec2 screen, glm::vec2& local) const;
  Rect ContentBounds() const;               // in the viewport's units, at least as large as the viewport
  glm::vec2 Offset(glm::vec2 delta) const;  // what brings the content moved by delta back inside
  void SetContentPosition(glm::vec2 position);

  Ref<RectTransform> _content, _viewport;
  glm::vec2 _velocity{0}, _pointerStart{0}, _contentStart{0}, _previous{0};
  bool _dragging = false;
};

}  // namespace eng
