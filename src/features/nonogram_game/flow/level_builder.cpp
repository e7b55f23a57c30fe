/*
 * Joins the level starter to the player's current services and skin, and manages one level's
 * visibility and result hook. Build leaves the level transparent, Show fades it in, and Close
 * takes it down.
 */
#include "features/nonogram_game/flow/level_builder.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "features/nonogram_game/result/result_presenter.h"

namespace zintra::nonogram {

namespace {
constexpr float kFadeIn = 0.3f;
}

bool NonogramLevelBuilder::SnapshotExists(NonogramLevelKey key) const {
  auto services = _player.services();
  // Snapshot storage is optional; without it no board is ever reported as kept.
  return services.snapshots && services.snapshots->Exists(key);
}

PreparedLevel NonogramLevelBuilder::Prepare(NonogramLevelKey key) {
  auto services = _player.services();
  return NonogramLevelStarter::Prepare(_loader, key, _player.easySwitchOffLevel(), services.snapshots.get());
}

void NonogramLevelBuilder::SaveSnapshot(const PreparedLevel& level) {
  auto services = _player.services();
  if (services.snapshots) services.snapshots->Save(level.key, level.snapshot.Bytes());
}

NonogramGameContext& NonogramLevelBuilder::Build(const PreparedLevel& level, bool isReplay) {
  // Drops the previous level's connection first, so its completion can no longer open a result.
  _resultHook.Release();
  auto& context = NonogramLevelStarter::Build(_loop, _templates, _hud, level, _player.skin(), isReplay,
                                              _player.services());
  if (auto* group = context.GetObject().Get<eng::CanvasGroup>()) group->alpha = 0;
  auto* ctx = &context;
  eng::Ref<NonogramGameContext> alive(context);
  _resultHook = context.eventBus.OnGameCompleteDone.Connect([this, alive, ctx] {
    // The raw pointer is used only after the reference confirms that the context still exists.
    if (alive) NonogramResultPresenter::Show(_templates, *ctx);
  });
  return context;
}

void NonogramLevelBuilder::Show(NonogramGameContext& context) {
  if (auto* group = context.GetObject().Get<eng::CanvasGroup>()) eng::Tweens::Fade(*group, 1, kFadeIn);
}

NonogramGameContext* NonogramLevelBuilder::Current() {
  return NonogramLevelStarter::Current(_loop);
}

void NonogramLevelBuilder::Close() {
  // Unhooked before the level is torn down, so closing it cannot bring up the result.
  _resultHook.Release();
  NonogramLevelStarter::Close(_loop);
}

}  // namespace zintra::nonogram
