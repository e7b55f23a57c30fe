// Stand-in for the popup stack: a container a popup, dimming and blocking what is behind it, closed
// by its exit handler or the back key, arriving with a small overshoot.
#include "engine/render/sprite_field.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_image.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/framework/exit_handler.h"
#include "modules/framework/popup_stack.h"

namespace zintra {

namespace {

// A popup's container: its exit handler, and its back-key receiver while it is open. Closing, the
// popup shrinks a little as it fades with its dim; the dim still takes touches until it is gone.
class PendingPopupContainer final : public eng::Component, public IExitHandler {
 public:
  eng::Scope backKey;
  eng::Ref<eng::CanvasGroup> group;
  eng::Ref<eng::Object> popup;

  void Exit() override {
    if (_closing) return;
    _closing = true;
    backKey.Release();
    eng::Tweens::Fade(*group, 0, 0.15f);
    if (popup) {
      eng::Tweens::Kill(popup->GetTransform());
      eng::Tweens::Scale(popup->GetTransform(), 0.9f, 0.15f).SetEase(eng::EaseType::InQuad);
    }
    eng::Ref<eng::Object> container(GetObject());
    eng::Tweens::Interval(0.15f).SetTarget(GetObject()).OnComplete([container] {
      if (container) container->Destroy();
    });
  }

 private:
  bool _closing = false;
};

class PendingPopupStack final : public PopupStack {
 public:
  PendingPopupStack(eng::RectTransform& root, std::shared_ptr<BackKeyDispatcher> dispatcher,
                    eng::Templates& templates, wirra::Container& container)
      : _root(root.GetObject()),
        _dispatcher(std::move(dispatcher)),
        _templates(templates),
        _container(container) {}

  eng::Object& OpenPrefab(std::string_view address) override {
    // The container covers the screen: its dim takes every touch that misses the popup.
    auto tree = eng::Object::Create("PopupContainer", true);
    tree->SetLayer(_root->Layer());
    auto& rect = static_cast<eng::RectTransform&>(tree->GetTransform());
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& group = tree->Add<eng::CanvasGroup>();
    auto& dim = tree->Add<eng::SpriteImage>();
    if (auto* sprites = eng::SharedSprites()) dim.SetSprite(sprites->Find("ui/white"));
    dim.SetColor(eng::Color::Hex("#3B2E24").WithAlpha(0.5f));
    auto& container = tree->Add<PendingPopupContainer>();
    eng::Object& placed = eng::Place(tree, &*_root, nullptr, {}, eng::Activation::Active);

    auto& popup = _container.InstantiateTemplate(_templates, address, placed);
    container.group = eng::Ref<eng::CanvasGroup>(group);
    container.popup = eng::Ref<eng::Object>(popup);
    eng::Ref<PendingPopupContainer> closing(container);
    container.backKey = _dispatcher->Push([closing]() {
      if (closing) closing->Exit();
      return true;
    });
    eng::Tweens::Fade(dim, 0, 0.2f).From();
    eng::Tweens::Scale(popup.GetTransform(), 0.85f, 0.3f).From().SetEase(eng::EaseType::OutBack);
    return popup;
  }

 private:
  eng::Ref<eng::Object> _root;
  std::shared_ptr<BackKeyDispatcher> _dispatcher;
  eng::Templates& _templates;
  wirra::Container& _container;
};

// Popups are built through the project's container.
class PendingPopupStacks final : public PopupStacks {
 public:
  PendingPopupStacks(std::shared_ptr<BackKeyDispatcher> dispatcher, eng::Templates& templates,
                     wirra::Container& container)
      : _dispatcher(std::move(dispatcher)), _templates(templates), _container(container) {}
  static void DescribeService(wirra::ServiceBuilder<PendingPopupStacks>& s) {
    s.Implements<PopupStacks>()
        .Constructor<std::shared_ptr<BackKeyDispatcher>, eng::Templates&, wirra::Container&>();
  }

  std::shared_ptr<PopupStack> Create(eng::RectTransform& root) override {
    return std::make_shared<PendingPopupStack>(root, _dispatcher, _templates, _container);
  }

 private:
  std::shared_ptr<BackKeyDispatcher> _dispatcher;
  eng::Templates& _templates;
  wirra::Container& _container;
};

const wirra::RegisterInstaller standIn{"project", "popup stack stand-in",
                                       [](wirra::Container& c) { c.BindInterfacesTo<PendingPopupStacks>(); },
                                       wirra::Priority::StandIn};

}  // namespace
}  // namespace zintra
