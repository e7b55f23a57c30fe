// Small reactions placed beside a Clickable, so that a button is built without code: feedback on
// the press or the click, a pressed colour, object or sprite, animator triggers, working once,
// going away, handing the click on to a handler elsewhere, and calls written in the template.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_profile.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_image.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "lib/ui_canvas_kit/feedback/ui_feedback.h"

namespace zintra {

// A haptic and a sound when the press is accepted.
class PressFeedback final : public eng::Component, public IClickablePressedHandler {
 public:
  static void Describe(eng::TypeBuilder<PressFeedback>& t);
  void OnPressed(Clickable& clickable, eng::PointerEventData& data) override;

 private:
  std::shared_ptr<Taptic> _taptic;
  std::shared_ptr<SfxPlayer> _player;
  TapticFeedbackType _haptic = TapticFeedbackType::None;
  std::string _sfx;
};

// A haptic and a sound on every click, heard before the screen's handler runs.
class ClickFeedback final : public eng::Component, public IClickableClickHandler {
 public:
  static void Describe(eng::TypeBuilder<ClickFeedback>& t);
  void OnClick(Clickable& clickable, eng::PointerEventData& data) override;

 private:
  std::shared_ptr<Taptic> _taptic;
  std::shared_ptr<SfxPlayer> _player;
  TapticFeedbackType _haptic = TapticFeedbackType::None;
  std::string _sfx;
};

// The animator's "Pressed" trigger on a press and "Normal" on the release.
class ClickAnimation final : public eng::Component,
                             public IClickablePressedHandler,
                             public IClickableReleasedHandler {
 public:
  static void Describe(eng::TypeBuilder<ClickAnimation>& t);
  void OnPressed(Clickable& clickable, eng::PointerEventData& data) override;
  void OnReleased(Clickable& clickable, eng::PointerEventData& data) override;

 private:
  eng::Ref<eng::Animator> _animator;
};

// The pressed colour while pressed; on release, the colour the target had when this woke.
class ClickColorChange final : public eng::Component,
                               public IClickablePressedHandler,
                               public IClickableReleasedHandler {
 public:
  static void Describe(eng::TypeBuilder<ClickColorChange>& t);
  void OnPressed(Clickable& clickable, eng::PointerEventData& data) override;
  void OnReleased(Clickable& clickable, eng::PointerEventData& data) override;

 protected:
  void Awake() override;

 private:
  eng::Ref<eng::Graphic> _target;
  eng::Color _pressedColor{1, 1, 1, 1};
  eng::Color _normalColor{1, 1, 1, 1};
};

// One object shown while pressed in place of another.
class ClickObjectSwap final : public eng::Component,
                              public IClickablePressedHandler,
                              public IClickableReleasedHandler {
 public:
  static void Describe(eng::TypeBuilder<ClickObjectSwap>& t);
  void OnPressed(Clickable& clickable, eng::PointerEventData& data) override;
  void OnReleased(Clickable& clickable, eng::PointerEventData& data) override;

 private:
  eng::Ref<eng::Object> _normal, _pressed;
};

// The pressed sprite while pressed; the sprite shown before the first press comes back on release.
class ClickSpriteSwap final : public eng::Component,
                              public IClickablePressedHandler,
                              public IClickableReleasedHandler {
 public:
  static void Describe(eng::TypeBuilder<ClickSpriteSwap>& t);
  void OnPressed(Clickable& clickable, eng::PointerEventData& data) override;
  void OnReleased(Clickable& clickable, eng::PointerEventData& data) override;

 private:
  eng::Ref<eng::SpriteImage> _target;
  eng::SpritePtr _pressedSprite, _normalSprite;
};

// The button works once: its first click is delivered, the next press is refused.
class ClickOnce final : public eng::Component, public IClickableClickHandler {
 public:
  static void Describe(eng::TypeBuilder<ClickOnce>& t);
  void OnClick(Clickable& clickable, eng::PointerEventData& data) override;
};

// The button's object goes on its click, after a delay when one is given.
class ClickDestroy final : public eng::Component, public IClickableClickHandler {
 public:
  static void Describe(eng::TypeBuilder<ClickDestroy>& t);
  void OnClick(Clickable& clickable, eng::PointerEventData& data) override;

 private:
  float _delay = 0;
};

// Hears a click relayed from a button elsewhere.
class IClickRelayHandler {
 public:
  virtual ~IClickRelayHandler() = default;
  virtual void OnClick(Clickable& clickable) = 0;
};

class ClickRelay final : public eng::Component, public IClickableClickHandler {
 public:
  static void Describe(eng::TypeBuilder<ClickRelay>& t);
  void OnClick(Clickable& clickable, eng::PointerEventData& data) override;

 private:
  eng::Ref<eng::Component> _handler;  // must hear relayed clicks
};

// A tween from a profile on each click, started afresh: a running one is first brought back to rest
// (completed when the profile tweens from a value, else rewound).
class ClickTween final : public eng::Component, public IClickableClickHandler {
 public:
  static void Describe(eng::TypeBuilder<ClickTween>& t);
  void OnClick(Clickable& clickable, eng::PointerEventData& data) override;

 protected:
  void OnDisable() override { Reset(); }

 private:
  void Reset();
  eng::Ref<eng::Component> _target;
  eng::TweenProfile _profile;
  eng::Tween _tween;
};

// One call of a button's authored list: the method of that name on each component of the target
// object that has one, with the number or the text the method takes.
struct BoundCall {
  eng::Ref<eng::Object> target;
  std::string method;
  float number = 0;
  std::string text;
  static const eng::FieldType& AsField();
};

// Makes the calls written in the template, in order, on each click. A call that no component of its
// target answers is an authoring fault: it is logged once and the other calls are still made.
class ClickBoundEvent final : public eng::Component, public IClickableClickHandler {
 public:
  static void Describe(eng::TypeBuilder<ClickBoundEvent>& t);
  void OnClick(Clickable& clickable, eng::PointerEventData& data) override;
  std::vector<BoundCall>& Calls() { return _calls; }

 private:
  std::vector<BoundCall> _calls;
  std::vector<bool> _told;  // by call: its fault was logged
};

}  // namespace zintra
