// The tower's cats on the move: each time the tower is shown again every cat takes a random spot
// of one of its furnished interiors, unless a flow keeps them where it placed them; and the cats
// hidden all at once while a flow needs the boxes without them.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "modules/tower_shell/tower_flags.h"

namespace eng {
class RendererComponent;
}

namespace zintra {

class BubbleDeactivateFlag;
class TowerActor;

// On the tower's object, which is switched on whenever the tower is shown.
class CatAnchorShuffler final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<CatAnchorShuffler>& t);
  void Init(TowerActor& tower, std::shared_ptr<CatAnchorShuffleFlag> flag);

 protected:
  void OnEnable() override;

 private:
  eng::Ref<TowerActor> _tower;
  std::shared_ptr<CatAnchorShuffleFlag> _flag;
  bool _built = false;  // the cats were placed as the boxes were built
};

class CatActorHideFlag final : public ICatActorHideFlag {
 public:
  static constexpr float kFadeOutSeconds = 0.15f, kFadeInSeconds = 0.2f;
  explicit CatActorHideFlag(std::shared_ptr<BubbleDeactivateFlag> bubbles) : _bubbles(std::move(bubbles)) {}
  ~CatActorHideFlag() override;
  // The tower whose cats it hides, once it is built.
  void Attach(TowerActor& tower);
  bool IsOn() const override { return _count.Any(); }
  void Set() override;
  void Unset() override;
  // Final: later holds change nothing.
  void Dispose() { _disposed = true; }

 private:
  // Each drawing of a cat at its alpha when shown, and the fade running on the cat.
  struct Fade {
    eng::Ref<eng::Object> actor;
    std::vector<std::pair<eng::Ref<eng::RendererComponent>, float>> renderers;
    eng::Tween tween;
  };
  void FadeTo(Fade& fade, float share, float seconds, bool deactivateAtEnd);

  std::shared_ptr<BubbleDeactivateFlag> _bubbles;
  eng::Ref<TowerActor> _tower;
  ToggleCounter _count;
  bool _disposed = false;
  std::vector<std::unique_ptr<Fade>> _fades;
};

}  // namespace zintra
