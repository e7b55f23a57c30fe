// A popup's arrival: each time it is shown it grows from a little smaller with a small overshoot
// while it fades in. Hidden again (a pooled popup parked), it is left at full size and opacity, so
// that the next showing starts from the same place.
#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

namespace zintra {

class PopupArrival final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<PopupArrival>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Ref<eng::CanvasGroup> _uiGroup;  // may be empty: no fade
  float _scaleFrom = 0.85f;
  float _duration = 0.3f;
  float _fadeDuration = 0.15f;
};

}  // namespace zintra
