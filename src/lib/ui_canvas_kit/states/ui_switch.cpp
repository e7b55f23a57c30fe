/*
 * Moves an on/off slider to a state, either by writing the end values or by tweening the track
 * colour, the thumb position and the thumb's on face towards them. Both ways record the goal in
 * _on at the start, so during a toggle it tells where the switch is heading, not what is on
 * screen. Both also call Init before the thumb moves, because its authored position is the measure
 * of the slide.
 */
#include "lib/ui_canvas_kit/states/ui_switch.h"

#include <cmath>

#include "engine/reflect/type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace zintra {

namespace {
void SetAlpha(eng::Graphic& graphic, float alpha) {
  eng::Color c = graphic.GetColor();
  c.a = alpha;
  graphic.SetColor(c);
}
}  // namespace

void UISwitch::Describe(eng::TypeBuilder<UISwitch>& t) {
  t.Base<eng::Component>()
      .Field<&UISwitch::_track>("track", eng::Required)
      .Field<&UISwitch::_thumbGroup>("thumbGroup", eng::Required)
      .Field<&UISwitch::_thumbOn>("thumbOn", eng::Required)
      .Field<&UISwitch::_thumbOff>("thumbOff", eng::Required)
      .Field<&UISwitch::_trackOnColor>("trackOnColor")
      .Field<&UISwitch::_trackOffColor>("trackOffColor")
      .InjectOptional<&UISwitch::_taptic>("taptic");
}

// Measures once: a thumb authored at -38 or at 38 gives 38. A non-zero distance is kept, since a
// later reading could catch the thumb in mid-slide.
void UISwitch::Init() {
  if (_slideDistance == 0 && _thumbGroup) _slideDistance = std::abs(_thumbGroup->anchoredPosition.x);
}

void UISwitch::SetState(bool on) {
  Init();
  // _on is empty until the first call, so even a first SetState(false) writes the whole look.
  if (_on && *_on == on) {
    KillTween(true);
    return;
  }
  _on = on;
  if (_track) _track->SetColor(on ? _trackOnColor : _trackOffColor);
  if (_thumbGroup) {
    _thumbGroup->anchoredPosition.x = on ? _slideDistance : -_slideDistance;
    _thumbGroup->SetDirty();
  }
  if (_thumbOn) {
    _thumbOn->GetObject().SetActive(on);
    SetAlpha(*_thumbOn, on ? 1.f : 0.f);
  }
  if (_thumbOff) _thumbOff->GetObject().SetActive(!on);
}

void UISwitch::ToggleTo(bool on) {
  if (_taptic) _taptic->Impact(ImpactFeedback::Light);
  Init();
  if (_on && *_on == on) return;
  // Without completion, so the pieces stay where the old toggle left them and the new one starts
  // from there.
  KillTween(false);
  _isTweening = true;
  _on = on;
  eng::Ref<UISwitch> self(*this);
  if (_track)
    eng::Tweens::ColorTo(*_track, on ? _trackOnColor : _trackOffColor, kToggle)
        .SetEase(eng::EaseType::Linear)
        .OnComplete([self] {
          if (self) self->_isTweening = false;
        });
  if (_thumbGroup)
    eng::Tweens::AnchorPosX(*_thumbGroup, on ? _slideDistance : -_slideDistance, kToggle)
        .SetEase(eng::EaseType::InOutBack);
  if (_thumbOn) _thumbOn->GetObject().SetActive(true);
  if (_thumbOff) _thumbOff->GetObject().SetActive(true);
  // The delay and the duration are both 11/60 s, together the 22/60 s of the slide: the face fades
  // in the second half and ends with the thumb. Both faces are on until then.
  if (_thumbOn) {
    eng::Ref<eng::Graphic> faceOn(*_thumbOn), faceOff = _thumbOff;
    eng::Tweens::Fade(*_thumbOn, on ? 1.f : 0.f, kFaceDelay)
        .SetDelay(kFaceDelay)
        .SetEase(eng::EaseType::Linear)
        .OnComplete([faceOn, faceOff, on] {
          if (on && faceOff) faceOff->GetObject().SetActive(false);
          if (!on && faceOn) faceOn->GetObject().SetActive(false);
        });
  }
}

void UISwitch::KillTween(bool complete) {
  if (!_isTweening) return;
  _isTweening = false;
  if (_track) eng::Tweens::Kill(*_track, complete);
  if (_thumbGroup) eng::Tweens::Kill(*_thumbGroup, complete);
  if (_thumbOn) eng::Tweens::Kill(*_thumbOn, complete);
}

void StateElementUISwitchState::Describe(eng::TypeBuilder<StateElementUISwitchState>& t) {
  t.Base<StateElement>().Field<&StateElementUISwitchState::_target>("target", eng::Required);
}

void StateElementUISwitchState::SetState(int state) {
  if (_target) _target->SetState(state != 0);
}

// Going from state 1 to 2 passes the master's comparison, but both mean on: a switch already on
// gives its tap and does not move.
void StateElementUISwitchState::TransitionTo(int state) {
  if (_target) _target->ToggleTo(state != 0);
}

namespace {
const eng::RegisterType<UISwitch> uiSwitch;
const eng::RegisterType<StateElementUISwitchState> switchState;
}  // namespace

}  // namespace zintra
