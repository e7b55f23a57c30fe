/*
 * Counts the holders of one shared dark layer: the first Set fades it in and the last Unset fades
 * it out. The layer is created lazily under the parent, and the scope component ties one hold to
 * the time it is enabled. Every Set needs one matching Unset.
 */
#include "modules/framework/shared_popup_bg.h"

#include "engine/render/sprite_field.h"
#include "engine/scene/rect_transform.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"

namespace zintra {

void SharedPopupBgManager::Init() {
  if (_target || !_parent) return;
  auto tree = eng::Object::Create("SharedPopupBg", true);
  auto& rect = static_cast<eng::RectTransform&>(tree->GetTransform());
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  // With the anchors stretched over the parent, this size is added to the parent's: a 1920 by 1080
  // canvas gives 3920 by 3080.
  rect.sizeDelta = {2000, 2000};  // reaches well past every edge of the canvas
  auto& image = tree->Add<eng::SpriteImage>();
  if (auto* sprites = eng::SharedSprites()) image.SetSprite(sprites->Find("ui/white"));
  image.SetColor(eng::Color{0, 0, 0, 0});
  tree->SetLayer(_parent->Layer());
  // Sibling index 0 keeps the layer behind everything else on the parent.
  eng::Place(tree, &*_parent, nullptr, {}, eng::Activation::Inactive).SetSiblingIndex(0);
  _target = eng::Ref<eng::SpriteImage>(image);
}

void SharedPopupBgManager::Set(bool immediate) {
  Init();
  if (!_target) return;
  const int before = _flag++;
  auto& image = *_target;
  // Immediate applies to later holders too, and cuts a running fade-in short. For a first holder
  // the fade below then runs from 0.77 to 0.77 and shows nothing.
  if (immediate) {
    eng::Tweens::Kill(image);
    image.raycastTarget = true;
    image.SetColor(image.GetColor().WithAlpha(kAlpha));
    image.GetObject().SetActive(true);
  }
  if (before == 0) {
    eng::Tweens::Kill(image);
    eng::Tweens::Fade(image, kAlpha, kFade);
    image.raycastTarget = true;
    image.GetObject().SetActive(true);
  }
}

void SharedPopupBgManager::Unset() {
  Init();
  const int before = _flag--;
  // With two holders the first Unset sees 2 and leaves the layer alone; the second sees 1 and
  // hides it.
  if (before != 1 || !_target) return;
  auto& image = *_target;
  eng::Tweens::Kill(image);
  // The completion captures a reference to the object, not the manager, so it can run after the
  // manager is gone and checks that the object still exists.
  eng::Ref<eng::Object> target(image.GetObject());
  eng::Tweens::Fade(image, 0, kFade).OnComplete([target] {
    if (target) target->SetActive(false);
  });
  // Touches pass from here on, although the layer stays active, and Shown stays true, until the
  // fade ends.
  image.raycastTarget = false;
}

void SharedPopupBgActiveScopeBehaviour::Describe(eng::TypeBuilder<SharedPopupBgActiveScopeBehaviour>& t) {
  t.Base<eng::Component>()
      .Field<&SharedPopupBgActiveScopeBehaviour::_immediate>("immediate")
      .Inject<&SharedPopupBgActiveScopeBehaviour::_sharedPopupBgManager>("sharedPopupBgManager");
}

namespace {
const eng::RegisterType<SharedPopupBgActiveScopeBehaviour> registered;
}

void SharedPopupBgActiveScopeBehaviour::OnEnable() {
  if (_sharedPopupBgManager) _sharedPopupBgManager->Set(_immediate);
}

void SharedPopupBgActiveScopeBehaviour::OnDisable() {
  if (_sharedPopupBgManager) _sharedPopupBgManager->Unset();
}

}  // namespace zintra
