/*
 * Makes one toast object on first use and replays it for each message. Show stops the tweens still
 * running on it, sets the text and height, and starts a timed sequence whose end hides the object
 * again.
 */
#include "modules/framework/noticer.h"

#include "engine/scene/loop.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace zintra {

void Noticer::Initialize(std::shared_ptr<eng::Templates> templates) {
  _templates = std::move(templates);
  if (_instance) return;
  _loaded = _templates && _templates->Has(kAddress);
}

void Noticer::Instantiate() {
  auto& toast =
      _templates->Instantiate(kAddress, eng::Loop::Current().Persistent(), {}, eng::Activation::Inactive);
  _instance = eng::Ref<eng::Object>(toast);
  _uiGroup = eng::Ref<eng::CanvasGroup>(toast.GetInChildren<eng::CanvasGroup>(true));
  _text = eng::Ref<loc::LocalizedText>(toast.GetInChildren<loc::LocalizedText>(true));
  // Read before Show first moves the panel, so offsets do not add up: with a base of 100, an
  // offset of 40 gives 140, and a following offset of 0 gives 100 again.
  if (auto* rect = dynamic_cast<eng::RectTransform*>(&_uiGroup.Follow().GetTransform()))
    _baseY = rect->anchoredPosition.y;
}

void Noticer::Show(const loc::TextForm& message, float offsetY) {
  if (!_instance) {
    if (!_loaded || !_templates || !eng::Loop::Exists()) return;
    Instantiate();
  }
  auto& group = _uiGroup.Follow();
  auto& panel = group.GetTransform();
  // The sequence is targeted at the group and the scale tween at the panel, so both are killed. An
  // old sequence left running would hide the new message too early.
  eng::Tweens::Kill(group);
  eng::Tweens::Kill(panel);
  _text->SetText(message);
  if (auto* rect = dynamic_cast<eng::RectTransform*>(&panel)) {
    rect->anchoredPosition.y = _baseY + offsetY;
    rect->SetDirty();
  }
  if (!_instance->ActiveSelf()) _instance->SetActive(true);
  group.alpha = 0;
  // The callback tests its own references because the toast may be destroyed before it runs.
  eng::Ref<eng::Object> toast = _instance;
  eng::Ref<loc::LocalizedText> text = _text;
  auto sequence = eng::Tweens::Sequence().SetTarget(group);
  sequence.Append(eng::Tweens::Fade(group, 1, kFadeIn));
  sequence.AppendInterval(kHold);
  sequence.Append(eng::Tweens::Fade(group, 0, kFadeOut));
  sequence.OnComplete([toast, text] {
    if (toast) toast->SetActive(false);
    if (text) text->ClearText();
  });
  auto scale = panel.LocalScale();
  panel.SetLocalScale({scale.x, 0, scale.z});
  eng::Tweens::ScaleY(panel, 1, kFadeIn).SetEase(eng::EaseType::OutQuad);
}

}  // namespace zintra
