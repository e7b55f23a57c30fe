/*
 * Implements the reactions that a Clickable calls on the components beside it. Those with a
 * pressed look change it on the press and undo it on the release, while the click reactions act
 * once per accepted click. Most keep no state between events; the exceptions remember a normal
 * colour or sprite, a tween still to be undone, or which faults were logged. Links to other
 * objects are checked at each use, since they may be unset or gone by then.
 */
#include "lib/ui_canvas_kit/clicks/click_reactions.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/reflect/struct_fields.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace zintra {

void PressFeedback::Describe(eng::TypeBuilder<PressFeedback>& t) {
  t.Base<eng::Component>()
      .Field<&PressFeedback::_haptic>("taptic")
      .Field<&PressFeedback::_sfx>("sfx", eng::AssetAddress)
      .InjectOptional<&PressFeedback::_player>("player")
      .InjectOptional<&PressFeedback::_taptic>("tapticService");
}

void PressFeedback::OnPressed(Clickable&, eng::PointerEventData&) {
  // Both services are injected optionally, so either pointer handed over here may be null.
  Feedback{_haptic, _sfx}.Give(_taptic.get(), _player.get());
}

void ClickFeedback::Describe(eng::TypeBuilder<ClickFeedback>& t) {
  t.Base<eng::Component>()
      .Field<&ClickFeedback::_haptic>("taptic")
      .Field<&ClickFeedback::_sfx>("sfx", eng::AssetAddress)
      .InjectOptional<&ClickFeedback::_player>("player")
      .InjectOptional<&ClickFeedback::_taptic>("tapticService");
}

void ClickFeedback::OnClick(Clickable&, eng::PointerEventData&) {
  Feedback{_haptic, _sfx}.Give(_taptic.get(), _player.get());
}

void ClickAnimation::Describe(eng::TypeBuilder<ClickAnimation>& t) {
  t.Base<eng::Component>().Field<&ClickAnimation::_animator>("animator", eng::Required);
}

void ClickAnimation::OnPressed(Clickable&, eng::PointerEventData&) {
  if (!_animator) return;
  // The opposite trigger is cleared first, here and on release, so that a quick tap cannot leave
  // both set.
  _animator->ResetTrigger("Normal");
  _animator->SetTrigger("Pressed");
}

void ClickAnimation::OnReleased(Clickable&, eng::PointerEventData&) {
  if (!_animator) return;
  _animator->ResetTrigger("Pressed");
  _animator->SetTrigger("Normal");
}

void ClickColorChange::Describe(eng::TypeBuilder<ClickColorChange>& t) {
  t.Base<eng::Component>()
      .Field<&ClickColorChange::_target>("target", eng::Required)
      .Field<&ClickColorChange::_pressedColor>("pressedColor");
}

void ClickColorChange::Awake() {
  // Read once, so a colour given to the target later is replaced by this one at the next release.
  if (_target) _normalColor = _target->GetColor();
}

void ClickColorChange::OnPressed(Clickable&, eng::PointerEventData&) {
  if (_target) _target->SetColor(_pressedColor);
}

void ClickColorChange::OnReleased(Clickable&, eng::PointerEventData&) {
  if (_target) _target->SetColor(_normalColor);
}

void ClickObjectSwap::Describe(eng::TypeBuilder<ClickObjectSwap>& t) {
  t.Base<eng::Component>().Field<&ClickObjectSwap::_normal>("normal").Field<&ClickObjectSwap::_pressed>(
      "pressed");
}

void ClickObjectSwap::OnPressed(Clickable&, eng::PointerEventData&) {
  if (_normal) _normal->SetActive(false);
  if (_pressed) _pressed->SetActive(true);
}

void ClickObjectSwap::OnReleased(Clickable&, eng::PointerEventData&) {
  if (_normal) _normal->SetActive(true);
  if (_pressed) _pressed->SetActive(false);
}

void ClickSpriteSwap::Describe(eng::TypeBuilder<ClickSpriteSwap>& t) {
  t.Base<eng::Component>()
      .Field<&ClickSpriteSwap::_target>("target", eng::Required)
      .Field<&ClickSpriteSwap::_pressedSprite>("pressedSprite")
      .Field<&ClickSpriteSwap::_normalSprite>("normalSprite");
}

void ClickSpriteSwap::OnPressed(Clickable&, eng::PointerEventData&) {
  if (!_target) return;
  // Must come before the swap, or the pressed sprite would be remembered as the normal one. An
  // authored normal sprite is kept, and a captured one is not read again on later presses.
  if (!_normalSprite) _normalSprite = _target->GetSprite();
  _target->SetSprite(_pressedSprite);
}

void ClickSpriteSwap::OnReleased(Clickable&, eng::PointerEventData&) {
  if (_target && _normalSprite) _target->SetSprite(_normalSprite);
}

void ClickOnce::Describe(eng::TypeBuilder<ClickOnce>& t) {
  t.Base<eng::Component>();
}

void ClickOnce::OnClick(Clickable& clickable, eng::PointerEventData&) {
  // Handlers after this one still hear the current click, because the dispatch collected its list
  // before calling anyone.
  clickable.SetInteractable(false);
}

void ClickDestroy::Describe(eng::TypeBuilder<ClickDestroy>& t) {
  t.Base<eng::Component>().Field<&ClickDestroy::_delay>("delay");
}

void ClickDestroy::OnClick(Clickable&, eng::PointerEventData&) {
  if (_delay == 0) {
    GetObject().Destroy();
    return;
  }
  // Something else may destroy the object during the delay, so the callback holds a reference it
  // can test instead of using `this`.
  eng::Ref<eng::Object> self(GetObject());
  eng::Tweens::Interval(_delay).SetTarget(GetObject()).OnComplete([self] {
    if (self) self->Destroy();
  });
}

void ClickRelay::Describe(eng::TypeBuilder<ClickRelay>& t) {
  t.Base<eng::Component>().Field<&ClickRelay::_handler>("handler", eng::Required);
}

void ClickRelay::OnClick(Clickable& clickable, eng::PointerEventData&) {
  // The field accepts any component, so whether it hears relayed clicks is known only here. An
  // unset reference and a component of the wrong kind both end in the throw, which also stops the
  // dispatch before later handlers.
  auto* handler = _handler ? dynamic_cast<IClickRelayHandler*>(_handler.Get()) : nullptr;
  if (!handler) throw std::logic_error("ClickRelay: its handler does not hear relayed clicks");
  handler->OnClick(clickable);
}

void ClickTween::Describe(eng::TypeBuilder<ClickTween>& t) {
  t.Base<eng::Component>()
      .Field<&ClickTween::_target>("target", eng::Required)
      .Field<&ClickTween::_profile>("profile");
}

// Brings the target to rest before a new tween or on disable. A profile with a `from` value ends
// at rest, so it is completed: from 0.8 to a resting 1, it lands on 1. Otherwise rest is the
// start, so a tween from 1 to 1.2 is rewound to 1. Skipping this would let the next tween start
// from a half-way value.
void ClickTween::Reset() {
  if (!_tween.IsActive()) return;
  if (_profile.from)
    _tween.Complete();
  else
    _tween.Rewind();
  _tween.Kill();
  _tween = {};
}

void ClickTween::OnClick(Clickable&, eng::PointerEventData&) {
  Reset();
  if (!_target) return;
  // Without auto-kill a finished tween is kept, so Reset can still rewind a target left at its end
  // value; Reset then has to kill it explicitly.
  _tween = _profile.CreateTween(*_target).SetAutoKill(false);
}

namespace {
const eng::RegisterType<PressFeedback> pressFeedback;
const eng::RegisterType<ClickFeedback> clickFeedback;
const eng::RegisterType<ClickAnimation> clickAnimation;
const eng::RegisterType<ClickColorChange> clickColorChange;
const eng::RegisterType<ClickObjectSwap> clickObjectSwap;
const eng::RegisterType<ClickSpriteSwap> clickSpriteSwap;
const eng::RegisterType<ClickOnce> clickOnce;
const eng::RegisterType<ClickDestroy> clickDestroy;
const eng::RegisterType<ClickRelay> clickRelay;
const eng::RegisterType<ClickTween> clickTween;
const eng::RegisterType<ClickBoundEvent> clickBoundEvent;
}  // namespace

// Describes the struct's members so that a list of calls can be a field of ClickBoundEvent; a
// member added to BoundCall needs an entry here as well.
const eng::FieldType& BoundCall::AsField() {
  return eng::StructFieldType<BoundCall>(
      "BoundCall", {ENG_STRUCT_MEMBER(BoundCall, target), ENG_STRUCT_MEMBER(BoundCall, method),
                    ENG_STRUCT_MEMBER(BoundCall, number), ENG_STRUCT_MEMBER(BoundCall, text)});
}

void ClickBoundEvent::Describe(eng::TypeBuilder<ClickBoundEvent>& t) {
  t.Base<eng::Component>().Field<&ClickBoundEvent::_calls>("calls");
}

void ClickBoundEvent::OnClick(Clickable&, eng::PointerEventData&) {
  // Calls() lets the list change between clicks, so the flags are fitted to it each time: growing
  // from 2 calls to 3 keeps two flags and adds a false one. They go by position, not by content.
  _told.resize(_calls.size());
  for (std::size_t i = 0; i < _calls.size(); ++i) {
    const BoundCall& call = _calls[i];
    bool heard = false;
    if (call.target) {
      const eng::MethodArg arg{call.number, call.text, nullptr};
      // A copy of the list: a call may add or remove components.
      auto components = call.target->Components();
      for (auto& component : components) {
        const eng::MethodDesc* method = component->Type().FindMethod(call.method);
        // An earlier call may have destroyed a component still in the copy; it is passed over and
        // does not count as having heard.
        if (!method || component->IsDestroyed()) continue;
        heard = true;
        method->invoke(component.get(), arg);
      }
    }
    // With call 0 sound and call 1 misspelt, the first click runs 0 and logs 1; the second runs 0
    // and logs nothing.
    if (!heard && !_told[i]) {
      _told[i] = true;
      eng::LogError("{}: the click's call {} \"{}\" reaches {}", GetObject().Path(), i, call.method,
                    call.target ? "no component with that method" : "no object");
    }
  }
}

}  // namespace zintra
