// The kit's on/off slider: a track whose colour tells the state and a thumb that slides from one
// end to the other, cross-fading from its off face to its on face. The authored layout puts the
// thumb at one end; on is to the right of the centre by that distance, off to the left.
#pragma once
#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphic.h"
#include "lib/ui_canvas_kit/feedback/taptic.h"
#include "lib/ui_canvas_kit/states/state_master.h"

namespace zintra {

class UISwitch final : public eng::Component {
 public:
  static constexpr float kToggle = 22.f / 60.f;
  static constexpr float kFaceDelay = 11.f / 60.f;
  static void Describe(eng::TypeBuilder<UISwitch>& t);

  // At once. The same state again completes a toggle still running.
  void SetState(bool on);
  // Animated, with a light tap of the motor even when the state does not change.
  void ToggleTo(bool on);
  void Init();
  void KillTween(bool complete);
  std::optional<bool> On() const { return _on; }
  bool IsTweening() const { return _isTweening; }

 private:
  eng::Ref<eng::Graphic> _track;
  eng::Ref<eng::RectTransform> _thumbGroup;
  eng::Ref<eng::Graphic> _thumbOn, _thumbOff;
  eng::Color _trackOnColor{1, 1, 1, 1}, _trackOffColor{1, 1, 1, 1};
  std::shared_ptr<Taptic> _taptic;
  std::optional<bool> _on;
  bool _isTweening = false;
  float _slideDistance = 0;
};

// Lets a state master drive a switch: state 0 is off, any other on.
class StateElementUISwitchState final : public StateElement {
 public:
  static void Describe(eng::TypeBuilder<StateElementUISwitchState>& t);
  void SetState(int state) override;
  void TransitionTo(int state) override;

 private:
  eng::Ref<UISwitch> _target;
};

}  // namespace zintra
