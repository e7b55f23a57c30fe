/*
 * Moves and hides the cats of a tower's boxes. One component reacts to being enabled: from the
 * second showing on, the boxes' controllers draw a new interior and anchor, unless a shared flag
 * holds the cats still. The other class fades the cats' renderers out and back in. Set records a
 * cat's renderers and alphas in _fades when it first meets the cat, and Unset works from that
 * list, not from the tower.
 */
#include "features/world_objects/cat_anchor_shuffler.h"

#include <algorithm>

#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "features/world_objects/tower_actor.h"
#include "modules/game_base/flag_scopes.h"

namespace zintra {

namespace {
const eng::RegisterType<CatAnchorShuffler> registered;
}

void CatAnchorShuffler::Describe(eng::TypeBuilder<CatAnchorShuffler>& t) {
  t.Base<eng::Component>();
}

void CatAnchorShuffler::Init(TowerActor& tower, std::shared_ptr<CatAnchorShuffleFlag> flag) {
  _tower = eng::Ref<TowerActor>(tower);
  _flag = std::move(flag);
}

void CatAnchorShuffler::OnEnable() {
  // The first showing is the one the boxes were built for: their cats are placed already.
  if (!std::exchange(_built, true)) return;
  // A flag that is on skips this showing alone; the next one looks at it again.
  if (!_tower || (_flag && *_flag)) return;
  for (TowerBox& box : _tower->Boxes())
    if (box.controller) box.controller->ResetPossibleAnchorsAndReattachToRandomAnchor();
}

void CatActorHideFlag::Attach(TowerActor& tower) {
  _tower = eng::Ref<TowerActor>(tower);
}

CatActorHideFlag::~CatActorHideFlag() {
  for (auto& fade : _fades) fade->tween.Kill();
}

// Starts from the share now visible, so a fade cut short reverses without a jump: a drawing
// recorded at alpha 0.8 and now at 0.4 gives 0.4 / 0.8 = 0.5. Drawings recorded at alpha 0 are
// passed over, as they would divide by zero.
void CatActorHideFlag::FadeTo(Fade& fade, float share, float seconds, bool deactivateAtEnd) {
  fade.tween.Kill();
  float from = 1;
  for (auto& [renderer, alpha] : fade.renderers)
    if (renderer && alpha > 0) {
      from = renderer->GetColor().a / alpha;
      break;
    }
  // The callbacks keep this raw pointer. It stays good when _fades grows, since the vector holds
  // unique_ptrs, and the destructor kills the tweens before the entries go.
  Fade* f = &fade;
  fade.tween = eng::Tweens::Value(from, share, seconds, [f](float t) {
                 for (auto& [renderer, alpha] : f->renderers)
                   if (renderer) {
                     eng::Color c = renderer->GetColor();
                     c.a = alpha * t;
                     renderer->SetColor(c);
                   }
               }).SetTarget(*fade.actor);
  if (deactivateAtEnd)
    fade.tween.OnComplete([f] {
      if (f->actor) f->actor->SetActive(false);
    });
}

void CatActorHideFlag::Set() {
  if (_disposed || !_count.Set()) return;
  if (_tower)
    for (TowerBox& box : _tower->Boxes()) {
      if (!box.actor) continue;
      // Each drawing's own alpha is what it returns to.
      auto it = std::find_if(_fades.begin(), _fades.end(), [&](auto& f) { return f->actor == box.actor; });
      // Recorded once per cat: a later hide may start in mid-fade, when the renderers' alphas are
      // not their full ones.
      if (it == _fades.end()) {
        auto fade = std::make_unique<Fade>();
        fade->actor = box.actor;
        std::vector<eng::RendererComponent*> renderers;
        box.actor->GetAllInChildren<eng::RendererComponent>(renderers, true);
        for (auto* r : renderers)
          fade->renderers.emplace_back(eng::Ref<eng::RendererComponent>(*r), r->GetColor().a);
        it = _fades.insert(_fades.end(), std::move(fade));
      }
      FadeTo(**it, 0, kFadeOutSeconds, true);
    }
  if (_bubbles) _bubbles->Set();
}

void CatActorHideFlag::Unset() {
  if (_disposed || !_count.Unset()) return;
  for (auto& fade : _fades) {
    if (!fade->actor) continue;
    // The finished fade-out switched the cat off, so it is switched on before it fades in.
    fade->actor->SetActive(true);
    FadeTo(*fade, 1, kFadeInSeconds, false);
  }
  if (_bubbles) _bubbles->Unset();
}

}  // namespace zintra
