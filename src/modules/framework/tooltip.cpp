/*
 * Shows one bubble at a time and takes it through pop, hold, fade and destruction. Tooltipper::Pop
 * makes or reuses the bubble, places it, fills it and starts its routine. Both closing routines
 * end in the delegate's OnClose, which deactivates the object, and Tooltip::OnDisable then
 * destroys it. Meanwhile the bubble's LateUpdate calls back into the Tooltipper, which keeps it on
 * its anchor and watches for scrolling.
 */
#include "modules/framework/tooltip.h"

#include <cmath>

#include "engine/audio/sound.h"
#include "engine/core/errors.h"
#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "modules/framework/placement.h"

namespace zintra {

void Tooltip::Describe(eng::TypeBuilder<Tooltip>& t) {
  t.Base<eng::Component>()
      .Field<&Tooltip::_uiGroup>("uiGroup", eng::Required)
      .Field<&Tooltip::_bg>("bg", eng::Required)
      .Field<&Tooltip::_message>("message", eng::Required);
}

namespace {
const eng::RegisterType<Tooltip> registered;

glm::vec3 WorldOf(const eng::Transform& space, glm::vec3 local) {
  return glm::vec3(space.LocalToWorld() * glm::vec4(local, 1));
}
}  // namespace

void Tooltip::Fill(const loc::TextForm& message, const TooltipSkin& skin) {
  _baseScale = skin.scale;
  _message->SetColor(skin.textColor.WithAlpha(1));
  _message->SetText(message);
}

// Scale runs on the transform and the fades on the group and the message, so each of the three
// targets needs its own Kill.
void Tooltip::KillTweens() {
  eng::Tweens::Kill(GetTransform());
  if (_uiGroup) eng::Tweens::Kill(*_uiGroup);
  if (_message) eng::Tweens::Kill(*_message);
}

void Tooltip::StopAnimation() {
  // QuickClose leaves _animating set, so a Pop during its short fade still gets past this check
  // and stops the routine that would close the new message.
  if (!_animating) return;
  _animating = false;
  KillTweens();
  StopRoutines();
}

// The 0.2 s pop runs inside the 1.2 s hold, so a showing lasts 1.2 + 0.6 = 1.8 s. With a skin
// scale of 0.9 the bubble grows from 0.27 to 0.9. Fill must come first, as it sets _baseScale.
eng::Routine Tooltip::PopRoutine() {
  _animating = true;
  _bg->raycastTarget = true;
  GetTransform().SetLocalScale({0.3f * _baseScale, 0.3f * _baseScale, 1});
  _uiGroup->alpha = 0;
  _message->SetColor(_message->GetColor().WithAlpha(1));
  eng::Tweens::Scale(GetTransform(), {_baseScale, _baseScale, 1}, kPop).SetEase(eng::EaseType::OutBack);
  eng::Tweens::Fade(*_uiGroup, 1, kPop);
  co_await eng::Delay(kShown);
  // This flag is also the closing state: Closing() reads it, so from here on a QuickClose returns
  // without restarting the fade.
  _bg->raycastTarget = false;
  eng::Tweens::Kill(*_uiGroup);
  eng::Tweens::Fade(*_uiGroup, 0, kFade);
  eng::Tweens::Fade(*_message, 0, kFade);
  co_await eng::Delay(kFade);
  eng::Tweens::Kill(*_uiGroup);
  eng::Tweens::Kill(*_message);
  _animating = false;
  if (delegate) delegate->OnClose();
}

void Tooltip::QuickClose() {
  if (Closing()) return;
  _bg->raycastTarget = false;
  KillTweens();
  StopRoutines();
  if (IsActiveAndEnabled()) Run(QuickCloseRoutine());
}

eng::Routine Tooltip::QuickCloseRoutine() {
  eng::Tweens::Fade(*_uiGroup, 0, kQuickClose);
  eng::Tweens::Fade(*_message, 0, kQuickClose);
  co_await eng::Delay(kQuickClose);
  eng::Tweens::Kill(*_uiGroup);
  eng::Tweens::Kill(*_message);
  if (delegate) delegate->OnClose();
}

void Tooltip::OnDisable() {
  if (_animating) {
    _animating = false;
    KillTweens();
  }
  // One showing per object: hidden, it is gone; the next Pop makes a new one.
  GetObject().Destroy();
}

Tooltipper& Tooltipper::Instance() {
  static Tooltipper instance;
  return instance;
}

float Tooltipper::AxisValue() const {
  if (!_instance) return 0;
  const glm::vec3 world = _instance->GetTransform().Position();
  switch (_closeOnPositionChange) {
    case Axis::X:
      return world.x;
    case Axis::Y:
      return world.y;
    default:
      return 0;
  }
}

void Tooltipper::Pop(const loc::TextForm& message, const TooltipSkin& skin, eng::Object& parent,
                     eng::Object* anchor, float posY, bool playOpenSfx, Axis closeOnPositionChange) {
  if (!_instance) {
    if (!_templates) throw eng::MissingAssetError(kAddress);
    // Made inactive, so that place, text and scale are set before SetActive(true) below shows it.
    auto& made = _templates->Instantiate(kAddress, parent, {}, eng::Activation::Inactive);
    _instance = eng::Ref<Tooltip>(made.GetRequired<Tooltip>());
  } else {
    // A bubble still showing is moved rather than hidden, because hiding destroys it. Its old
    // routine has to stop, or its timer would close the new message early.
    _instance->StopAnimation();
    _instance->GetObject().SetParent(&parent);
  }
  auto& t = _instance->GetTransform();
  _anchor = anchor ? eng::Ref<eng::Object>(*anchor) : eng::Ref<eng::Object>();
  _posY = posY;
  if (anchor) {
    // posY is in the anchor's local units: 100 under a world scale of 0.01 raises the bubble by 1
    // world unit.
    SetWorldPosition(t, WorldOf(anchor->GetTransform(), {0, posY, 0}));
  } else {
    SetWorldPosition(t, WorldOf(parent.GetTransform(), {0, posY, 0}));
  }
  _closeOnPositionChange = closeOnPositionChange;
  // Read after the bubble is placed and the axis is set, since AxisValue depends on both;
  // otherwise the placement itself could count as scrolling.
  _closeReferencePosition = AxisValue();
  if (playOpenSfx)
    if (auto* sound = eng::SharedSound()) sound->PlayEffect("Sfx_BubbleOpen");
  _instance->delegate = this;
  _instance->Fill(message, skin);
  _instance->GetObject().SetActive(true);
  _instance->Pop();
}

void Tooltipper::CloseImmediate() {
  if (_instance) {
    _instance->delegate = nullptr;
    _instance->GetObject().SetActive(false);  // which destroys it
  }
  _instance = nullptr;
  _anchor = nullptr;
  _closeOnPositionChange = Axis::None;
}

void Tooltipper::CloseImmediateOnParent(const eng::Object& parent) {
  if (_instance && _instance->GetObject().Parent() == &parent) CloseImmediate();
}

void Tooltipper::CloseImmediateOnAnchor(const eng::Object& anchor) {
  if (_instance && _anchor.Get() == &anchor) CloseImmediate();
}

void Tooltipper::OnLateUpdate() {
  if (!_instance) return;
  if (auto* anchor = _anchor.Get(); anchor && anchor->Parent()) {
    // The anchor's place in its parent (a UI rectangle's comes from its anchors), raised by posY there.
    const auto& space = anchor->Parent()->GetTransform();
    const glm::vec3 local =
        glm::vec3(space.WorldToLocal() * glm::vec4(anchor->GetTransform().Position(), 1)) +
        glm::vec3(0, _posY, 0);
    SetWorldPosition(_instance->GetTransform(), WorldOf(anchor->Parent()->GetTransform(), local));
  }
  if (_closeOnPositionChange == Axis::None) return;
  const float now = AxisValue();
  const float change = now - _closeReferencePosition;
  // The reference moves on with each check, so the change is per frame and not since opening. A
  // steady drift of 2 units a frame never closes the bubble.
  _closeReferencePosition = now;
  if (change == 0) return;
  const eng::Object* parent = _instance->GetObject().Parent();
  float scale = 1;
  if (parent) {
    const glm::mat4 m = parent->GetTransform().LocalToWorld();
    // The length of the matrix column is the parent's world scale on that axis, which turns the
    // change into the parent's units. At a scale of 0.01, a move of 0.05 is 5 units and closes;
    // 0.02 is 2 and does not. A zero scale is skipped to avoid the division.
    scale = glm::length(glm::vec3(m[_closeOnPositionChange == Axis::X ? 0 : 1]));
  }
  if (scale != 0 && std::abs(change / scale) >= 3) {
    _instance->QuickClose();
    // Stops the watch, so further scrolling during the fade asks for nothing more.
    _closeOnPositionChange = Axis::None;
  }
}

}  // namespace zintra
