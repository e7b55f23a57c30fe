// While the interior shop furnishes one box, the others are veiled: a dark cover fades in over
// every box but that one, and out again when the shop leaves.
#pragma once
#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "modules/game_base/cat_type.h"

namespace eng {
class Templates;
}

namespace zintra {

class TowerActor;

class BoxCoverManager final : public eng::Component, public eng::IUpdate {
 public:
  static void Describe(eng::TypeBuilder<BoxCoverManager>& t);
  static constexpr float kMaxAlpha = 0.76f, kFadeIn = 3, kFadeOut = 5;
  static constexpr std::string_view kCover = "tower/box_cover";

  void Init(eng::Templates& templates) { _templates = &templates; }
  // One cover a box, made the first time the box is seen, at the box's height.
  void Sync(const TowerActor& tower);
  void UncoverOnlyOneBox(CatType cat);
  void UncoverAllBoxes();
  void Update(const eng::FrameTime& time) override;

  // The cat's cover, or null before the first Sync that saw its box.
  eng::SpriteRenderer* CoverOf(CatType cat) const { return _covers[CatTypeUtils::ToIndex(cat)].Get(); }
  bool Fading() const { return _fading; }

 private:
  static float Alpha(const eng::SpriteRenderer& r) { return r.GetColor().a; }
  static void SetAlpha(eng::SpriteRenderer& r, float a);

  eng::Templates* _templates = nullptr;
  std::array<eng::Ref<eng::SpriteRenderer>, CatTypeUtils::Count> _covers;
  std::vector<eng::SpriteRenderer*> _shown, _hidden;
  bool _fading = false;
};

}  // namespace zintra
