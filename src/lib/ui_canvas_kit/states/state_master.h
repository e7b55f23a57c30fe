// A screen's looks by number: a StateMaster hands an integer state to its elements, each a small
// component that knows one property of one piece (on or off, a colour, a sprite, a height, a fade)
// and sets it for every state, at once or by a transition. Feature code speaks only integers; the
// looks are authored.
#pragma once
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_image.h"
#include "lib/core/bit_field.h"

namespace zintra {

class StateElement : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<StateElement>& t);
  // The look of the state, at once.
  virtual void SetState(int state) {}
  // The change to it, animated where the element animates; at once otherwise.
  virtual void TransitionTo(int state) { SetState(state); }
};

class StateMaster final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<StateMaster>& t);
  int State() const { return _state; }
  // Applies a state that differs from the current one; the first state given always applies.
  void SetState(int state);
  void ForceSetState(int state);
  void TransitionTo(int state);
  void Add(StateElement& element) { _elements.emplace_back(element); }

 private:
  std::vector<eng::Ref<StateElement>> _elements;
  int _state = -1;
};

// Its object on for states other than 0 (the reverse when reversed).
class StateElementObjectActive final : public StateElement {
 public:
  static void Describe(eng::TypeBuilder<StateElementObjectActive>& t);
  void SetState(int state) override;

 private:
  bool _reverse = false;
};

class StateElementObjectActiveAt final : public StateElement {
 public:
  static void Describe(eng::TypeBuilder<StateElementObjectActiveAt>& t);
  void SetState(int state) override;

 private:
  int _state = 0;
};

// On for the states whose bit is set (the state taken modulo 32).
class StateElementObjectActiveMask final : public StateElement {
 public:
  static void Describe(eng::TypeBuilder<StateElementObjectActiveMask>& t);
  void SetState(int state) override;

 private:
  std::uint32_t _mask = 0;
};

class StateElementComponentEnabled final : public StateElement {
 public:
  static void Describe(eng::TypeBuilder<StateElementComponentEnabled>& t);
  void SetState(int state) override;

 private:
  eng::Ref<eng::Component> _component;
  bool _reverse = false;
};

class StateElementComponentEnableAt final : public StateElement {
 public:
  static void Describe(eng::TypeBuilder<StateElementComponentEnableAt>& t);
  void SetState(int state) override;

 private:
  eng::Ref<eng::Component> _component;
  int _state = 0;
};

class StateElementComponentEnableMask final : public StateElement {
 public:
  static void Describe(eng::TypeBuilder<StateElementComponentEnableMask>& t);
  void SetState(int state) override;

 private:
  eng::Ref<eng::Component> _component;
  std::uint32_t _mask = 0;
};

// The child at the state's index on, the others off.
class StateElementChildrenActive final : public StateElement {
 public:
  static void Describe(eng::TypeBuilder<StateElementChildrenActive>& t);
  void SetState(int state) override;

 private:
  int _lastState = -1;  // none yet
};

// One authored value a state, by index; a state without one is a fault of the screen.
class StateElementGraphicColor final : public StateElement {
 public:
  static void Describe(eng::TypeBuilder<StateElementGraphicColor>& t);
  void SetState(int state) override;

 private:
  eng::Ref<eng::Graphic> _target;
  std::vector<eng::Color> _values;
};

class StateElementUIRectAnchoredPosY final : public StateElement {
 public:
  static void Describe(eng::TypeBuilder<StateElementUIRectAnchoredPosY>& t);
  void SetState(int state) override;

 private:
  eng::Ref<eng::RectTransform> _target;
  std::vector<float> _values;
};

class StateElementUIImageSprite final : public StateElement {
 public:
  static void Describe(eng::TypeBuilder<StateElementUIImageSprite>& t);
  void SetState(int state) override;

 private:
  eng::Ref<eng::SpriteImage> _target;
  std::vector<eng::SpritePtr> _values;
};

// Shown (alpha 1, on) or hidden (alpha 0, off); a transition cross-fades over 22 frames at 60 a second.
class StateElementUIGroupFadeActive final : public StateElement {
 public:
  static constexpr float kFade = 22.f / 60.f;
  static void Describe(eng::TypeBuilder<StateElementUIGroupFadeActive>& t);
  void SetState(int state) override;
  void TransitionTo(int state) override;

 protected:
  void OnDisable() override;

 private:
  bool Target(int state) const { return (state != 0) != _reverse; }
  eng::Ref<eng::CanvasGroup> _uiGroup;
  bool _reverse = false;
  eng::Tween _fade;
};

}  // namespace zintra
