/*
 * Builds a guide layer under the HUD root, places it at a world point, applies the options and
 * lets one tap end it. PointerGuider makes the layer and refers to the latest one so that Dispose
 * can destroy it. The layer runs its own fades, calls back on the tap and destroys itself
 * afterwards.
 */
#include "modules/framework/pointer_guide.h"

#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "modules/framework/placement.h"

namespace zintra {

void PointerGuideLayer::Describe(eng::TypeBuilder<PointerGuideLayer>& t) {
  t.Base<eng::Component>()
      .Field<&PointerGuideLayer::_container>("container", eng::Required)
      .Field<&PointerGuideLayer::_uiGroup>("uiGroup", eng::Required)
      .Field<&PointerGuideLayer::_vignetteImage>("vignetteImage", eng::Required)
      .Field<&PointerGuideLayer::_pointer>("pointer", eng::Required)
      .Field<&PointerGuideLayer::_pointerContainer>("pointerContainer", eng::Required);
}

namespace {
const eng::RegisterType<PointerGuideLayer> registered;
}

// Alpha is reset after the old tween is killed, so the fade starts from fully transparent each
// time the layer is enabled.
void PointerGuideLayer::OnEnable() {
  eng::Tweens::Kill(*_uiGroup);
  _uiGroup->alpha = 0;
  eng::Tweens::Fade(*_uiGroup, 1, kFadeIn);
}

void PointerGuideLayer::OnDisable() {
  // The group may already be gone when the layer is being torn down, so it is tested first.
  if (_uiGroup) eng::Tweens::Kill(*_uiGroup);
}

void PointerGuideLayer::SetContainerPosition(glm::vec2 world) {
  auto& t = _container->GetTransform();
  // The layer's own depth is kept; only x and y come from the caller.
  SetWorldPosition(t, {world.x, world.y, t.Position().z});
}

void PointerGuideLayer::SetPointerDistance(float distance) {
  if (auto* rect = dynamic_cast<eng::RectTransform*>(&_pointer->GetTransform())) {
    rect->anchoredPosition.y = distance;
    rect->SetDirty();
  }
}

void PointerGuideLayer::SetPointerAngle(float degrees) {
  _pointerContainer->GetTransform().SetLocalEulerZ(degrees);
}

void PointerGuideLayer::SetVignetteSprite(eng::SpritePtr sprite) {
  _vignetteImage->SetSprite(std::move(sprite));
}

void PointerGuideLayer::SetVignetteSize(glm::vec2 size) {
  if (auto* rect = dynamic_cast<eng::RectTransform*>(&_vignetteImage->GetTransform())) rect->SetSize(size);
}

void PointerGuideLayer::SetPointerActive(bool value) {
  _pointer->SetActive(value);
}

// Since zero means keep, a distance or angle of exactly 0 has to be set through its own setter. A
// size counts as given when either part is non-zero, so (200, 0) is applied whole.
void PointerGuideLayer::ApplyOption(const PointerGuideOption& opt) {
  if (opt.pointerDistance != 0) SetPointerDistance(opt.pointerDistance);
  if (opt.pointerAngle != 0) SetPointerAngle(opt.pointerAngle);
  if (opt.vignetteSprite) SetVignetteSprite(opt.vignetteSprite);
  if (opt.vignetteSize.x != 0 || opt.vignetteSize.y != 0) SetVignetteSize(opt.vignetteSize);
}

void PointerGuideLayer::OnPointerClick(eng::PointerEventData&) {
  if (_dismissed) return;
  // Set before the callback runs, so a further tap during the fade cannot call back a second time.
  _dismissed = true;
  // The callback runs as the fade begins, not when it ends.
  if (auto callback = std::move(_callback)) callback();
  eng::Tweens::Kill(*_uiGroup);
  eng::Tweens::Fade(*_uiGroup, 0, kFadeOut);
  _uiGroup->blocksRaycasts = false;  // taps pass through the fading layer
  eng::Ref<eng::Object> self(GetObject());
  // This timer is targeted at the object, not the group, so the kill in OnDisable does not cancel
  // it. Dispose may destroy the layer first, hence the test of self.
  eng::Tweens::Interval(kFadeOut).SetTarget(GetObject()).OnComplete([self] {
    if (self) self->Destroy();
  });
}

PointerGuider::PointerGuider(ScreenBuilder build, std::shared_ptr<InputLock> inputLock,
                             std::shared_ptr<InterruptionLock>, eng::Object& hudRoot)
    : _build(std::move(build)), _inputLock(std::move(inputLock)), _hudRoot(hudRoot) {}

eng::Task<eng::Ref<PointerGuideLayer>> PointerGuider::CreateAsync(glm::vec2 pointerPosition,
                                                                  PointerGuideOption opt) {
  {
    auto locked = _inputLock->Lock();  // released whether the template comes or not
    if (!_build.Has(kAddress)) throw eng::MissingAssetError(kAddress);
  }
  co_return eng::Ref<PointerGuideLayer>(Create(pointerPosition, opt));
}

PointerGuideLayer& PointerGuider::Create(glm::vec2 pointerPosition, const PointerGuideOption& opt) {
  auto& made = _build.Build(kAddress, _hudRoot.Follow());
  // Activating comes before placing, so OnEnable has already started the fade-in when the position
  // and options are set.
  made.SetActive(true);
  auto& layer = made.GetRequired<PointerGuideLayer>();
  _inst = eng::Ref<PointerGuideLayer>(layer);
  layer.SetContainerPosition(pointerPosition);
  layer.ApplyOption(opt);
  return layer;
}

void PointerGuider::Create(const eng::Object& target, std::function<void()> callback,
                           PointerGuideOption opt) {
  // The position is read once; the layer does not follow a target that moves later.
  const glm::vec3 at = target.GetTransform().Position();
  Create(glm::vec2(at), opt).SetCallback(std::move(callback));
}

// A layer that has already destroyed itself after a tap reads as null here and is skipped. Ending
// a guide this way does not run its callback, and calling Dispose again does nothing.
void PointerGuider::Dispose() {
  if (auto* layer = _inst.Get()) layer->GetObject().Destroy();
  _inst = nullptr;
}

}  // namespace zintra
