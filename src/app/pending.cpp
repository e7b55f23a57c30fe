// The stand-ins, all in one place:
// - the project's container: InjectProject fills in the templates and the timeline cues, and
//   BackKeyDispatcher::Project() is the project's dispatcher;
// - the back-key dispatcher: a stack of receivers asked from the top when the back key goes down;
// - the popup stack: a container a popup, dimming and blocking what is behind it, closed by its
//   exit handler or the back key, arriving with a small overshoot;
// - the tower skin cache: every skin's roof set is the day skin's;
// - the SDK manager's update: the update message of the publisher's protocol, sent as it is;
// - the cats' clip player: the rig's sequences as tweens on its parts (a breath and a blink, a yawn,
//   a swish of the tail);
// - the tower's layout: the roof stands on the world's origin until the tower is built under it;
// - the player's cats: a new player's, the Normal cat alone.
#include "app/pending.h"

#include <algorithm>
#include <vector>

#include "app/game_app.h"
#include "app/timeline_cues.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite_field.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_image.h"
#include "features/world_objects/cat_clip_player.h"
#include "features/world_objects/tower_layout_calculator.h"
#include "lib/sdk_bridge/sdk_manager.h"
#include "modules/framework/exit_handler.h"
#include "modules/framework/popup_stack.h"
#include "modules/game_asset/tower_skin_cache.h"

namespace zintra {

namespace {

class PendingBackKeys final : public BackKeyDispatcher, public std::enable_shared_from_this<PendingBackKeys> {
 public:
  eng::Scope Push(Delegate receiver) override {
    const int id = ++_next;
    _receivers.push_back({id, std::move(receiver)});
    return eng::Scope([self = weak_from_this(), id] {
      if (auto keys = self.lock())
        std::erase_if(keys->_receivers, [id](const Entry& e) { return e.id == id; });
    });
  }

  void Tick() {
    auto* input = eng::Input::Current();
    if (!input || !input->KeyWentDown(eng::Key::Back)) return;
    auto receivers = _receivers;  // a receiver may close itself
    for (auto it = receivers.rbegin(); it != receivers.rend(); ++it)
      if (it->receiver()) return;
  }

 private:
  struct Entry {
    int id;
    Delegate receiver;
  };
  std::vector<Entry> _receivers;
  int _next = 0;
};

struct Services {
  GameApp* app = nullptr;
  std::shared_ptr<eng::Templates> templates;
  std::shared_ptr<PendingBackKeys> backKeys;
  std::shared_ptr<ITimelineCues> cues;
};

Services& Bound() {
  static Services services;
  return services;
}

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
  PendingPopupStack(eng::RectTransform& root, std::shared_ptr<BackKeyDispatcher> dispatcher)
      : _root(root.GetObject()), _dispatcher(std::move(dispatcher)) {}

  eng::Object& OpenPrefab(std::string_view address) override {
    auto& services = Bound();
    if (!services.templates) throw std::logic_error("popups opened before the game's services exist");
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

    auto& popup = services.templates->Instantiate(address, placed, InjectProject);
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
};

// A rig figure's sequences, made of tweens on its parts. Every tween has a part of the figure as its
// target, so all of it ends quietly when the figure is destroyed.
class PendingRigPlayer final : public CatClipPlayer {
 public:
  explicit PendingRigPlayer(eng::Object& clip) : _clip(clip) {}

  void Play(std::string_view sequence, std::function<void()> ended) override {
    if (!_clip) return;
    eng::Object* rig = _clip->Find("Figure");
    eng::Object* eyes = rig ? rig->Find("Eyes") : nullptr;
    eng::Object* tail = rig ? rig->Find("Tail") : nullptr;
    eng::Object* yawn = rig ? rig->Find("Yawn") : nullptr;
    float length = 0.1f;
    if (sequence == "Sit_Idle" && rig) {
      length = 2.4f;
      Breathe(*rig, 1.02f, 1.2f);
      if (eyes) Blink(*eyes, 1.5f, 0.07f);
    } else if (sequence == "Sit_Yawn" && rig) {
      length = 2.0f;
      Breathe(*rig, 1.045f, 1.0f);
      if (eyes) Blink(*eyes, 0.3f, 0.7f);
      if (yawn) {
        eng::Ref<eng::Object> shown(*yawn);
        eng::Tweens::Interval(0.45f).SetTarget(*yawn).OnComplete([shown] {
          if (shown) shown->SetActive(true);
        });
        eng::Tweens::Interval(1.3f).SetTarget(*yawn).OnComplete([shown] {
          if (shown) shown->SetActive(false);
        });
      }
    } else if (sequence == "Sit_Bug" && tail) {
      length = 1.6f;
      eng::Tweens::RotateZ(tail->GetTransform(), 7, 0.2f)
          .SetEase(eng::EaseType::InOutSine)
          .SetLoops(6, eng::LoopType::Yoyo)
          .SetDelay(0.2f);
    }
    eng::Tweens::Interval(length).SetTarget(*_clip).OnComplete(std::move(ended));
  }

 private:
  static void Breathe(eng::Object& rig, float depth, float half) {
    auto& t = rig.GetTransform();
    eng::Tweens::Scale(t, {1, depth, 1}, half)
        .SetEase(eng::EaseType::InOutSine)
        .SetLoops(2, eng::LoopType::Yoyo);
  }
  static void Blink(eng::Object& eyes, float at, float hold) {
    auto& t = eyes.GetTransform();
    auto seq = eng::Tweens::Sequence().SetTarget(eyes);
    seq.AppendInterval(at);
    seq.Append(eng::Tweens::Scale(t, {1, 0.1f, 1}, 0.07f));
    seq.AppendInterval(hold);
    seq.Append(eng::Tweens::Scale(t, {1, 1, 1}, 0.09f));
  }

  eng::Ref<eng::Object> _clip;
};

}  // namespace

std::shared_ptr<CatClipPlayer> CatClipPlayer::For(eng::Object& clip) {
  return std::make_shared<PendingRigPlayer>(clip);
}

eng::Scope InstallPending(GameApp& app) {
  auto& services = Bound();
  services.app = &app;
  // The app owns its templates; the container hands out a view of them.
  services.templates = std::shared_ptr<eng::Templates>(std::shared_ptr<void>(), &app.GetTemplates());
  services.backKeys = std::make_shared<PendingBackKeys>();
  services.cues = MakeTimelineCues(app.GetSound());
  auto tick = app.GetLoop().AddHook(eng::Phase::Update, 0, [](const eng::FrameTime&) {
    if (auto& keys = Bound().backKeys) keys->Tick();
  });
  return eng::Scope([tick = std::make_shared<eng::Scope>(std::move(tick))]() mutable {
    tick->Release();
    Bound() = {};
  });
}

void InjectProject(eng::Component& component) {
  auto& services = Bound();
  for (const auto* inject : component.Type().Injected()) {
    if (inject->service == eng::TypeIdOf<eng::Templates>() && services.templates)
      inject->assign(&component, services.templates);
    else if (inject->service == eng::TypeIdOf<ITimelineCues>() && services.cues)
      inject->assign(&component, services.cues);
  }
}

float TowerLayoutCalculator::CalculateRoofWorldY(int) {
  return 0;
}

CatMask PendingOwnedCats() {
  return CatMask(CatType::Normal);
}

std::shared_ptr<BackKeyDispatcher> BackKeyDispatcher::Project() {
  return Bound().backKeys;
}

std::shared_ptr<PopupStack> PopupStack::Create(eng::RectTransform& root,
                                               std::shared_ptr<BackKeyDispatcher> dispatcher) {
  return std::make_shared<PendingPopupStack>(root, std::move(dispatcher));
}

const TowerSkinRoofSet& TowerSkinCache::GetRoofSet(TowerSkinKey) {
  static const TowerSkinRoofSet day{"title/logo_day", eng::Color::Hex("#C8674F"), "tower_skins/day_bg",
                                    "tower_skins/day_roof"};
  return day;
}

void SdkManager::UpdateApk() {
  auto* app = Bound().app;
  if (!app || !app->GetPlatform().sdk) {
    eng::LogWarning("[SdkManager] no publisher SDK to update the app");
    return;
  }
  app->GetPlatform().sdk->SendMessage(45, "");
}

}  // namespace zintra
