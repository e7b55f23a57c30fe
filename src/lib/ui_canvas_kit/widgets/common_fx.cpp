/*
 * Plays tween effects on elements and fills two small image components from their fields or a
 * definition. The copy effect clones an element onto the effect canvas and hands the clone to the
 * destroying effect, which waits, starts its tweens together and waits again for their duration.
 * Service pointers may be null and are tested before use, and the group is tested again after the
 * first wait, since it may go meanwhile.
 */
#include "lib/ui_canvas_kit/widgets/common_fx.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace zintra {

namespace {
const eng::RegisterType<UIPatternBG> patternBG;
const eng::RegisterType<UIShareIcon> shareIcon;
}  // namespace

eng::Tween CommonFx::PlayLockShake(eng::Transform& element) {
  return eng::Tweens::PunchRotationZ(element, 3, 0.6f, 7, 1);
}

glm::vec2 CommonFx::GetDestinationPosition(const CommonFxServices& services,
                                           const eng::Transform& destination, glm::vec2 localOffset) {
  // An offset shorter than 0.00001 (squared, 1e-10) counts as none. A longer one goes through the
  // matrix as a point, w = 1, so the destination's position takes part along with its rotation and
  // scale.
  glm::vec3 point = glm::dot(localOffset, localOffset) < 1e-10f
                        ? destination.Position()
                        : glm::vec3(destination.LocalToWorld() * glm::vec4(localOffset, 0, 1));
  // A point on the UI layer is used as it is, and so is a world point when there is no camera
  // registry.
  if (destination.GetObject().Layer() == eng::Canvas::kUiLayer || !services.cameras) return glm::vec2(point);
  return services.cameras->WorldToHUD(glm::vec2(point));
}

eng::Task<> CommonFx::PlayJumpAndDestroyAsync(CommonFxServices services, eng::Ref<eng::CanvasGroup> group,
                                              JumpParams params) {
  if (!group) co_return;
  // Worked out before the wait, so that the jump still has a target if the destination goes
  // meanwhile. With no destination at all it is (0, 0).
  glm::vec2 target = params.destination
                         ? GetDestinationPosition(services, *params.destination, params.localOffset)
                         : glm::vec2(0);
  if (params.delay != 0)
    co_await eng::Delay(params.delay);
  else
    co_await eng::NextFrame();
  if (!group) co_return;  // the element went during the wait: no sound, no tweens
  eng::Object& object = group->GetObject();
  // The callback holds a reference it can test, as something else may destroy the element before
  // the interval ends.
  eng::Ref<eng::Object> element(&object);
  eng::Tweens::Interval(params.duration).OnComplete([element] {
    if (element) element->Destroy();
  });
  if (services.sound) services.sound->PlayEffect("Sfx_Jump");
  // Asked again because the destination may have moved during the wait; if it has gone, the
  // earlier point stands.
  if (params.destination) target = GetDestinationPosition(services, *params.destination, params.localOffset);
  eng::Transform& t = object.GetTransform();
  eng::Tweens::Jump(t, glm::vec3(target, t.Position().z), params.jumpPower, 1, params.duration);
  eng::Tweens::Scale(t, params.endScale, params.duration);
  // With the default 0.6 s the fade starts at 0.45 s; for a duration under 0.15 s the delay is
  // held at 0.
  eng::Tweens::Fade(*group, 0, 0.15f).SetDelay(std::max(params.duration - 0.15f, 0.0f));
  co_await eng::Delay(params.duration);
}

eng::Task<> CommonFx::PlayJumpWithCopyAsync(CommonFxServices services, eng::Object& element,
                                            JumpParams params) {
  if (!services.canvases) co_return;
  eng::Object& canvas = services.canvases->Effect();
  // Read from the original and set on the copy, which has another parent, so the jump starts where
  // the element stands.
  glm::vec3 at = element.GetTransform().Position();
  eng::Object& copy = eng::Copy(element, canvas);
  copy.GetTransform().SetPosition(at);
  copy.SetActive(true);
  auto* group = copy.Get<eng::CanvasGroup>();
  // The fade works on a canvas group, so a copy without one gets one here.
  if (!group) group = &copy.Add<eng::CanvasGroup>();
  co_await PlayJumpAndDestroyAsync(services, eng::Ref<eng::CanvasGroup>(group), std::move(params));
}

void UIPatternBG::Describe(eng::TypeBuilder<UIPatternBG>& t) {
  t.Base<eng::Component>()
      .Field<&UIPatternBG::_base>("base", eng::Required)
      .Field<&UIPatternBG::_pattern>("pattern", eng::Required);
}

void UIPatternBG::FillContent(const PatternBGDef& def) {
  // Passing through Color32 rounds each channel to 8 bits before it is set.
  if (_base) _base->SetColor(eng::ToColor(eng::ToColor32(def.BaseColor)));
  if (_pattern) {
    _pattern->SetColor(eng::ToColor(eng::ToColor32(def.PatternColor)));
    _pattern->SetTexture(def.PatternTexture);
  }
}

void UIShareIcon::Describe(eng::TypeBuilder<UIShareIcon>& t) {
  t.Base<eng::Component>()
      .Field<&UIShareIcon::_image>("image", eng::Required)
      .Field<&UIShareIcon::_androidSprite>("androidSprite");
}

void UIShareIcon::Awake() {
  if (!_image) return;
  _image->SetSprite(_androidSprite);
  _image->SetMethod(UIMeshGenerationMethod2::MirrorY);
}

}  // namespace zintra
