/*
 * Fades one sprite according to a shared count of holders. Set and Unset change the count first,
 * so holds are kept even before a sprite is attached.
 */
#include "modules/tower_shell/tower_dimmed_layer.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace zintra {

void TowerDimmedLayer::Attach(eng::SpriteRenderer& renderer) {
  _renderer = eng::Ref<eng::SpriteRenderer>(renderer);
  auto color = renderer.GetColor();
  color.a = 0;
  renderer.SetColor(color);
  renderer.GetObject().SetActive(_count->Any());
}

void TowerDimmedLayer::Set() {
  if (!_count->Set() || !_renderer) return;
  _renderer->GetObject().SetActive(true);
  _fade.Kill();
  _fade = eng::Tweens::Fade(*_renderer, kDark, kFade);
}

void TowerDimmedLayer::Unset() {
  if (!_count->Unset() || !_renderer || !_renderer->GetObject().ActiveSelf()) return;
  _fade.Kill();
  eng::Ref<eng::SpriteRenderer> renderer = _renderer;
  // The callback captures the counter and the sprite reference, not the layer itself, and checks
  // the count again so that a held layer is not hidden.
  _fade = eng::Tweens::Fade(*_renderer, 0, kFade).OnComplete([count = _count, renderer] {
    if (renderer && !count->Any()) renderer->GetObject().SetActive(false);
  });
}

}  // namespace zintra
