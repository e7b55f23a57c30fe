/*
 * Carries the player out of a level, either into another level or back to the tower. The exit mode
 * is first turned into a plan, a plain value without side effects, and ExitAsync then carries it
 * out. One flag spans the whole journey, so exits cannot overlap.
 */
#include "features/nonogram_game/flow/level_exit.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"
#include "features/nonogram_game/flow/level_music.h"
#include "lib/ui_canvas_kit/audio/bgm_player.h"
#include "modules/framework/input_locks.h"

namespace zintra::nonogram {

namespace {
// Packs a level key into one number, with the index in the low 15 bits. Difficulty value 1 with
// index 11 gives 32768 + 11 = 32779; an index of 32768 or more would run into the difficulty bits.
std::int32_t Flat(NonogramLevelKey key) {
  return (static_cast<std::int32_t>(key.difficulty) << 15) | key.levelIndex;
}
}  // namespace

NonogramExitPlan NonogramExitPlan::For(NonogramLevelKey played, NonogramGameExitMode mode,
                                       std::optional<CatType> requester) {
  NonogramExitPlan plan;
  switch (mode) {
    case NonogramGameExitMode::PlayNextLevel:
      return {true, played.Next(), {NonogramPlayCostType::Pencil, false}};
    case NonogramGameExitMode::Replay:
      return {true, played, {NonogramPlayCostType::Ads, false}};
    case NonogramGameExitMode::Restart:
      return {true, played, {NonogramPlayCostType::None, false}};
    case NonogramGameExitMode::Tower_LevelPlaying:
      plan.enter = NonogramTowerEnter::Empty;
      return plan;
    case NonogramGameExitMode::Tower_LevelComplete:
      plan.enter = NonogramTowerEnter::FromLevelComplete, plan.argument = Flat(played);
      return plan;
    case NonogramGameExitMode::Tower_IAPPurchased:
      plan.enter = NonogramTowerEnter::IAPPurchased, plan.transition = false;
      return plan;
    case NonogramGameExitMode::InteriorShop:
      plan.enter = NonogramTowerEnter::InteriorShop;
      // Zero stands in when no requester was found.
      plan.argument = requester ? static_cast<std::int32_t>(*requester) : 0;
      return plan;
    case NonogramGameExitMode::GalleryInner:
      plan.enter = NonogramTowerEnter::NonogramGalleryInner, plan.argument = Flat(played);
      return plan;
    case NonogramGameExitMode::WaitForUpdates:
      plan.enter = NonogramTowerEnter::WaitForUpdate;
      return plan;
  }
  // Reached only by a mode that has no case above.
  throw std::out_of_range("exitMode");
}

void NonogramGameExit::DescribeService(wirra::ServiceBuilder<NonogramGameExit>& s) {
  s.Implements<INonogramGameExit>()
      .Constructor<std::shared_ptr<INonogramGameStartFlow>, std::shared_ptr<INonogramTowerSide>,
                   std::shared_ptr<INonogramLevelBuilder>, std::shared_ptr<InputLock>,
                   std::shared_ptr<ITowerProgressibleResolver>, std::shared_ptr<BgmPlayer>>();
}

void NonogramGameExit::Exit(NonogramLevelKey key, NonogramGameExitMode mode) {
  eng::Forget(ExitAsync(key, mode));
}

eng::Task<> NonogramGameExit::ExitAsync(NonogramLevelKey key, NonogramGameExitMode mode) {
  // One way out at a time: a second choice while the first is under way changes nothing.
  if (_exiting || _start->IsStarting()) co_return;
  eng::LogInfo("NonogramGameExit: {} left ({})", key.ToString(), static_cast<int>(mode));
  std::optional<CatType> requester;
  if (mode == NonogramGameExitMode::InteriorShop && _progress)
    requester = _progress->ResolveMissionRequesterOfAffordableRequirement();
  auto plan = NonogramExitPlan::For(key, mode, requester);
  _exiting = true;
  // Lives in the coroutine frame, so the flag is cleared on every way out, including an exception
  // during a wait.
  eng::Scope exiting([this] { _exiting = false; });
  if (plan.toLevel) {
    auto builder = _builder;
    // The old level is closed by the start flow through this callback, which holds its own share
    // of the builder.
    co_await _start->StartAsync(plan.level, plan.opts, [builder] { builder->Close(); });
    co_return;
  }
  co_await ExitToTowerAsync(plan);
}

eng::Task<> NonogramGameExit::ExitToTowerAsync(NonogramExitPlan plan) {
  eng::Scope input = _inputLock->Lock();
  // The order matters: entering is blocked before it is reserved, and released only once the veil,
  // if used, is in and the level is closed. Otherwise the tower could enter while the level is
  // still there.
  eng::Scope block = _tower->BlockEnter();
  _tower->ReserveEnter(plan.enter, plan.argument);
  NonogramBgmPlayer::ExitPlay(_music.get());
  if (plan.transition) co_await _tower->VeilInAsync();
  _builder->Close();
  block.Release();  // the reserved enter runs now
  auto tower = _tower;
  // The input lock is a local, so touches stay locked until the tower has finished entering.
  co_await eng::WaitUntil([tower] { return !tower->IsEntering(); });
  if (plan.transition) _tower->VeilOut();
}

}  // namespace zintra::nonogram
