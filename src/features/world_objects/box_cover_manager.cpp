/*
 * Veils tower boxes with dark covers that fade in and out. Sync creates and places the covers, the
 * two Uncover methods sort the existing ones into a list to show and a list to hide, and Update
 * moves their alpha each frame until nothing changes. Covers are stored by cat, not by floor, so a
 * cat keeps its cover when its box moves.
 */
#include "features/world_objects/box_cover_manager.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/templates/templates.h"
#include "features/world_objects/tower_actor.h"
#include "features/world_objects/tower_layout_calculator.h"

namespace zintra {

namespace {
const eng::RegisterType<BoxCoverManager> registered;
}

void BoxCoverManager::Describe(eng::TypeBuilder<BoxCoverManager>& t) {
  t.Base<eng::Component>();
}

void BoxCoverManager::SetAlpha(eng::SpriteRenderer& r, float a) {
  auto c = r.GetColor();
  c.a = a;
  r.SetColor(c);
}

void BoxCoverManager::Sync(const TowerActor& tower) {
  if (!_templates || !_templates->Has(kCover)) return;
  const float originY = tower.GetObject().GetTransform().Position().y;
  for (int floor = 0; floor < tower.Count(); ++floor) {
    const CatType cat = tower.Boxes()[floor].cat;
    if (cat == CatType::Invalid) continue;
    auto& ref = _covers[CatTypeUtils::ToIndex(cat)];
    if (!ref) {
      auto& cover = _templates->Instantiate(kCover, GetObject());
      auto* renderer = cover.Get<eng::SpriteRenderer>();
      if (!renderer) continue;
      // Starts inactive and transparent, so a new cover stays unseen until an Uncover method puts
      // it in the shown list.
      cover.SetActive(false);
      SetAlpha(*renderer, 0);
      ref = eng::Ref<eng::SpriteRenderer>(*renderer);
    }
    auto& t = ref->GetObject().GetTransform();
    const auto p = t.LocalPosition();
    t.SetLocalPosition({p.x, originY + TowerLayoutCalculator::CalculateBoxLocalY(floor), p.z});
  }
}

// Both lists are rebuilt from scratch but alphas are left alone, so a cover caught halfway through
// a fade carries on from there.
void BoxCoverManager::UncoverOnlyOneBox(CatType cat) {
  _fading = true;
  _shown.clear();
  _hidden.clear();
  for (std::size_t i = 0; i < _covers.size(); ++i) {
    if (!_covers[i]) continue;
    if (CatTypeUtils::FromIndex(static_cast<int>(i)) == cat) {
      _hidden.push_back(_covers[i].Get());
    } else {
      _covers[i]->GetObject().SetActive(true);
      _shown.push_back(_covers[i].Get());
    }
  }
}

void BoxCoverManager::UncoverAllBoxes() {
  _fading = true;
  _shown.clear();
  _hidden.clear();
  for (auto& cover : _covers)
    if (cover) _hidden.push_back(cover.Get());
}

void BoxCoverManager::Update(const eng::FrameTime& time) {
  if (!_fading) return;
  const float dt = static_cast<float>(time.deltaTime);
  bool changed = false;
  for (auto* cover : _shown)
    if (Alpha(*cover) != kMaxAlpha) {
      // From 0 at 0.1 s a frame the alpha goes 0.3, 0.6, 0.76. The clamp lands exactly on
      // kMaxAlpha, which lets the test above see that the cover has finished.
      SetAlpha(*cover, std::min(Alpha(*cover) + kFadeIn * dt, kMaxAlpha));
      changed = true;
    }
  for (auto* cover : _hidden) {
    if (!cover->GetObject().ActiveSelf()) continue;
    const float a = Alpha(*cover) - kFadeOut * dt;
    // From 0.76 at the same pace the alpha goes to 0.26, then below zero, where the cover is
    // switched off and later frames skip it.
    if (a < 0) {
      cover->GetObject().SetActive(false);
      SetAlpha(*cover, 0);
    } else {
      SetAlpha(*cover, a);
    }
    changed = true;
  }
  _fading = changed;  // nothing moved this frame: the covers rest until the next call
}

}  // namespace zintra
