/*
 * Turns an integer state into scene changes through a list of small elements. The master stores
 * the number, then passes it to its elements in list order, through SetState for an immediate
 * change or TransitionTo for an animated one. Of the elements here, the group fade alone overrides
 * TransitionTo; the others fall back to SetState. Elements hold references to what they change and
 * skip the work when the reference is empty.
 */
#include "lib/ui_canvas_kit/states/state_master.h"

#include "engine/reflect/type.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace zintra {

namespace {

// Bit n stands for state n: a mask of 5 has bits 0 and 2 set, so it answers true for states 0 and
// 2 and false for 1.
bool MaskHas(std::uint32_t mask, int state) {
  return BitField<std::uint32_t>(mask)[state];
}

// The bounds check also catches negative states: -1 cast to size_t becomes the largest index, so
// at() throws std::out_of_range just as it does for state 3 of three values.
template <typename T>
const T& At(const std::vector<T>& values, int state) {
  return values.at(static_cast<std::size_t>(state));  // a state without a value: the screen's fault
}

}  // namespace

void StateElement::Describe(eng::TypeBuilder<StateElement>& t) {
  t.Base<eng::Component>();
}

// The list is the one described field. _state is left out and starts at -1, which is why a first
// SetState(0) gets past the comparison.
void StateMaster::Describe(eng::TypeBuilder<StateMaster>& t) {
  t.Base<eng::Component>().Field<&StateMaster::_elements>("elements");
}

void StateMaster::SetState(int state) {
  if (state != _state) ForceSetState(state);
}

// Skips the comparison, so the elements are set again even for the current number. Add() does not
// bring a new element to the current state; this call does.
void StateMaster::ForceSetState(int state) {
  // Stored before the elements run, so one that asks for State() meanwhile reads the new number,
  // and one that calls SetState with it returns at once instead of recursing.
  _state = state;
  for (auto& element : _elements)
    if (element) element->SetState(state);
}

// While a transition to 1 runs, a further SetState(1) or TransitionTo(1) stops at the comparison
// and leaves it running; ForceSetState(1) does reach the elements.
void StateMaster::TransitionTo(int state) {
  if (state == _state) return;
  _state = state;
  for (auto& element : _elements)
    if (element) element->TransitionTo(state);
}

void StateElementObjectActive::Describe(eng::TypeBuilder<StateElementObjectActive>& t) {
  t.Base<StateElement>().Field<&StateElementObjectActive::_reverse>("reverse");
}
void StateElementObjectActive::SetState(int state) {
  // The comparison works as an exclusive or: state 3 gives on, or off when reversed; state 0 gives
  // off, or on when reversed.
  GetObject().SetActive((state != 0) != _reverse);
}

void StateElementObjectActiveAt::Describe(eng::TypeBuilder<StateElementObjectActiveAt>& t) {
  t.Base<StateElement>().Field<&StateElementObjectActiveAt::_state>("state");
}
void StateElementObjectActiveAt::SetState(int state) {
  GetObject().SetActive(state == _state);
}

void StateElementObjectActiveMask::Describe(eng::TypeBuilder<StateElementObjectActiveMask>& t) {
  t.Base<StateElement>().Field<&StateElementObjectActiveMask::_mask>("mask");
}
void StateElementObjectActiveMask::SetState(int state) {
  GetObject().SetActive(MaskHas(_mask, state));
}

void StateElementComponentEnabled::Describe(eng::TypeBuilder<StateElementComponentEnabled>& t) {
  t.Base<StateElement>()
      .Field<&StateElementComponentEnabled::_component>("component", eng::Required)
      .Field<&StateElementComponentEnabled::_reverse>("reverse");
}
void StateElementComponentEnabled::SetState(int state) {
  if (_component) _component->SetEnabled((state != 0) != _reverse);
}

void StateElementComponentEnableAt::Describe(eng::TypeBuilder<StateElementComponentEnableAt>& t) {
  t.Base<StateElement>()
      .Field<&StateElementComponentEnableAt::_component>("component", eng::Required)
      .Field<&StateElementComponentEnableAt::_state>("state");
}
void StateElementComponentEnableAt::SetState(int state) {
  if (_component) _component->SetEnabled(state == _state);
}

void StateElementComponentEnableMask::Describe(eng::TypeBuilder<StateElementComponentEnableMask>& t) {
  t.Base<StateElement>()
      .Field<&StateElementComponentEnableMask::_component>("component", eng::Required)
      .Field<&StateElementComponentEnableMask::_mask>("mask");
}
void StateElementComponentEnableMask::SetState(int state) {
  if (_component) _component->SetEnabled(MaskHas(_mask, state));
}

void StateElementChildrenActive::Describe(eng::TypeBuilder<StateElementChildrenActive>& t) {
  t.Base<StateElement>();
}
// The first call sweeps all children, since their authored on/off flags are not known. Later calls
// touch two: going from 1 to 2 turns child 1 off and child 2 on. That relies on the children
// keeping their order and on nobody else switching them in between.
void StateElementChildrenActive::SetState(int state) {
  auto& children = GetObject().Children();
  if (_lastState >= 0) {
    if (_lastState == state) return;
    children.at(std::size_t(_lastState))->SetActive(false);
    children.at(std::size_t(state))->SetActive(true);
  } else {
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetActive(int(i) == state);
  }
  _lastState = state;
}

void StateElementGraphicColor::Describe(eng::TypeBuilder<StateElementGraphicColor>& t) {
  t.Base<StateElement>()
      .Field<&StateElementGraphicColor::_target>("target", eng::Required)
      .Field<&StateElementGraphicColor::_values>("values");
}
void StateElementGraphicColor::SetState(int state) {
  if (_target) _target->SetColor(At(_values, state));
}

void StateElementUIRectAnchoredPosY::Describe(eng::TypeBuilder<StateElementUIRectAnchoredPosY>& t) {
  t.Base<StateElement>()
      .Field<&StateElementUIRectAnchoredPosY::_target>("target", eng::Required)
      .Field<&StateElementUIRectAnchoredPosY::_values>("values");
}
void StateElementUIRectAnchoredPosY::SetState(int state) {
  if (!_target) return;
  // Only y is written; x keeps its authored value. The position is a plain field, so SetDirty has
  // to follow the write.
  _target->anchoredPosition.y = At(_values, state);
  _target->SetDirty();
}

void StateElementUIImageSprite::Describe(eng::TypeBuilder<StateElementUIImageSprite>& t) {
  t.Base<StateElement>()
      .Field<&StateElementUIImageSprite::_target>("target", eng::Required)
      .Field<&StateElementUIImageSprite::_values>("values");
}
void StateElementUIImageSprite::SetState(int state) {
  if (_target) _target->SetSprite(At(_values, state));
}

void StateElementUIGroupFadeActive::Describe(eng::TypeBuilder<StateElementUIGroupFadeActive>& t) {
  t.Base<StateElement>()
      .Field<&StateElementUIGroupFadeActive::_uiGroup>("uiGroup", eng::Required)
      .Field<&StateElementUIGroupFadeActive::_reverse>("reverse");
}

void StateElementUIGroupFadeActive::SetState(int state) {
  const bool shown = Target(state);
  // The active flag alone is not enough. During a fade out the object is still on, so a call to
  // show it would look already done; the running fade lets it through, and alpha goes back to 1.
  if (!_fade.IsActive() && shown == GetObject().ActiveSelf()) return;
  // Killed before alpha is written, or the tween would overwrite the value on its next step.
  _fade.Kill();
  if (_uiGroup) _uiGroup->alpha = shown ? 1.f : 0.f;
  GetObject().SetActive(shown);
}

void StateElementUIGroupFadeActive::TransitionTo(int state) {
  const bool shown = Target(state);
  if (!_fade.IsActive() && shown == GetObject().ActiveSelf()) return;
  _fade.Kill();
  // The object has to be on while alpha moves. For a fade out it stays on until the completion
  // callback switches it off.
  GetObject().SetActive(true);
  if (!_uiGroup) return;
  eng::Ref<eng::Object> self(GetObject());
  _fade = eng::Tweens::Fade(*_uiGroup, shown ? 1.f : 0.f, kFade)
              .SetEase(eng::EaseType::OutQuad)
              .OnComplete([this, self, shown] {
                if (!self) return;
                // Cleared before the object goes off, because deactivation leads to OnDisable,
                // which looks at _fade.
                _fade = {};
                if (!shown) self->SetActive(false);
              });
}

// Stops a fade that is still playing when the object is switched off from elsewhere. Alpha stays
// at the value the fade had reached.
void StateElementUIGroupFadeActive::OnDisable() {
  // A fade out that deactivates this object ends here too; it already finished its work.
  if (_fade.IsActive() && _fade.IsPlaying()) _fade.Kill();
}

namespace {
// Nothing refers to these constants by name; constructing them at start-up is what registers the
// types.
const eng::RegisterType<StateElement> element;
const eng::RegisterType<StateMaster> master;
const eng::RegisterType<StateElementObjectActive> objectActive;
const eng::RegisterType<StateElementObjectActiveAt> objectActiveAt;
const eng::RegisterType<StateElementObjectActiveMask> objectActiveMask;
const eng::RegisterType<StateElementComponentEnabled> componentEnabled;
const eng::RegisterType<StateElementComponentEnableAt> componentEnableAt;
const eng::RegisterType<StateElementComponentEnableMask> componentEnableMask;
const eng::RegisterType<StateElementChildrenActive> childrenActive;
const eng::RegisterType<StateElementGraphicColor> graphicColor;
const eng::RegisterType<StateElementUIRectAnchoredPosY> anchoredPosY;
const eng::RegisterType<StateElementUIImageSprite> imageSprite;
const eng::RegisterType<StateElementUIGroupFadeActive> fadeActive;
}  // namespace

}  // namespace zintra
