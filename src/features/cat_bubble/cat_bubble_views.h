// The bubble objects over the cats: made from the tower's bubble templates on the in-world canvas,
// kept over each cat's head as it changes spot or pose, faded out when withdrawn.
#pragma once
#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "features/cat_bubble/cat_bubble_types.h"
#include "modules/game_base/cat_traits.h"

namespace eng {
class Templates;
class CanvasGroup;
}  // namespace eng

namespace zintra {

class TowerActor;

// One bubble: tappable (the round bubbles) or not (the speech balloon).
class CatBubbleView final : public eng::Component, public ICatBubble, public eng::IPointerClickHandler {
 public:
  static void Describe(eng::TypeBuilder<CatBubbleView>& t);
  void Init(CatType cat, bool interactive);
  void SetActive(bool active) override { GetObject().SetActive(active); }
  void Hide() override;
  bool IsInteractive() const override { return _interactive; }
  void OnPointerClick(eng::PointerEventData&) override;
  CatType Cat() const { return _cat; }

 private:
  CatType _cat = CatType::Invalid;
  bool _interactive = true;
  bool _hiding = false;
};

class CatBubbleSceneObjectManager final : public eng::Component,
                                          public ICatBubbleSceneObjectManager,
                                          public eng::ILateUpdate {
 public:
  static void Describe(eng::TypeBuilder<CatBubbleSceneObjectManager>& t);
  // Bubble height over the cat by pose; throws std::out_of_range beyond Bindoong.
  static float OffsetYForPose(CatPoseType pose);
  static constexpr float kCanvasUnitsPerWorldUnit = 60;

  void Init(eng::Templates& templates, TowerActor& tower);
  ICatBubble* Spawn(CatBubblePrefabType look, CatType cat, std::uint8_t param, bool active) override;
  void Despawn(ICatBubble& bubble) override;
  void LateUpdate(const eng::FrameTime&) override { Follow(); }
  // Where the cat's bubbles float, in world units; false when the tower has no box for it.
  bool BubblePosition(CatType cat, glm::vec3& at) const;
  std::size_t SpawnedCount() const { return _spawned.size(); }

 private:
  void Follow();
  eng::Object& ParentOf(CatType cat);

  eng::Templates* _templates = nullptr;
  eng::Ref<TowerActor> _tower;
  std::array<eng::Ref<eng::Object>, CatTypeUtils::Count> _parents;
  struct Spawned {
    eng::Ref<CatBubbleView> view;
    CatType cat;
  };
  std::vector<Spawned> _spawned;
};

}  // namespace zintra
