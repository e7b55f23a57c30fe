/*
 * Starts a level in a fixed order: settle the cost, prepare the data, lock input, veil, build,
 * pay, save the board, unveil and show. One start runs at a time; a refusal comes back as a result
 * code, while an exception from behind the veil is kept until the screen is restored and then
 * rethrown. The staged flow picks the selected difficulty's next level and sends it through the
 * same start at the pencil cost.
 */
#include "features/nonogram_game/flow/level_start_flow.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"
#include "features/nonogram_game/flow/level_music.h"
#include "lib/ui_canvas_kit/audio/bgm_player.h"
#include "modules/framework/input_locks.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/display_values.h"
#include "modules/game_services/transactor.h"
#include "modules/game_services/user_pref.h"

namespace zintra::nonogram {

Pencil NonogramLevelUnlockSpecs::CostOf(NonogramLevelKey key) {
  if (!NonogramDifficultyUtils::IsNormal(key.difficulty) && key.levelIndex == 0) return Pencil::Zero;
  return Pencil(NonogramDifficultyUtils::UnlockCostPencils(key.difficulty));
}

eng::Task<NonogramGameStartResult> NonogramGameStartFlowUtils::StartDefaultAsync(
    INonogramGameStartFlow& flow, NonogramLevelKey key, std::function<void()> onVeiled) {
  // Not a coroutine itself: it hands back the flow's own task, so the flow must outlive that task.
  return flow.StartAsync(key, {NonogramPlayCostType::Pencil, false}, std::move(onVeiled));
}

eng::Task<NonogramGameStartResult> NonogramGameStartFlowUtils::StartReplayAsync(
    INonogramGameStartFlow& flow, NonogramLevelKey key, std::function<void()> onVeiled) {
  return flow.StartAsync(key, {NonogramPlayCostType::Ads, false}, std::move(onVeiled));
}

void NonogramGameStartFlow::DescribeService(wirra::ServiceBuilder<NonogramGameStartFlow>& s) {
  s.Implements<INonogramGameStartFlow>()
      .Constructor<std::shared_ptr<UserData>, std::shared_ptr<Transactor>, std::shared_ptr<DisplayValues>,
                   std::shared_ptr<UserPref>, std::shared_ptr<InputLock>, std::shared_ptr<INonogramTowerSide>,
                   std::shared_ptr<INonogramStartPopups>, std::shared_ptr<INonogramReplayAd>,
                   std::shared_ptr<INonogramLevelBuilder>, std::shared_ptr<BgmPlayer>>();
}

bool NonogramGameStartFlow::IsReplayedFromGallery(bool isReplay, NonogramLevelKey key,
                                                  NonogramLevelIndex nextIndex, bool nextLevelHasSnapshot) {
  if (!isReplay) return false;
  // With nextIndex 8, a replay of index 7 depends on whether index 8 has a board saved, while a
  // replay of index 3 is from the gallery either way.
  if (key.levelIndex + 1 == nextIndex) return nextLevelHasSnapshot;
  return true;
}

eng::Task<NonogramGameStartResult> NonogramGameStartFlow::StartAsync(NonogramLevelKey key,
                                                                     NonogramStartOpts opts,
                                                                     std::function<void()> onVeiled) {
  // No co_await stands between this test and setting the flag, so a call made while another start
  // is suspended finds it set. That call returns before the scope below exists and so cannot clear
  // the running start's flag.
  if (_isStarting) {
    eng::LogError("NonogramGameStartFlow: StartAsync() is already running.");
    co_return NonogramGameStartResult::Failed_LogicError;
  }
  _isStarting = true;
  // Cleared on every path, a failure too, so that a later start can run.
  eng::Scope starting([this] { _isStarting = false; });
  // Awaited here, so that the scope above lives until the inner start has ended.
  co_return co_await StartInnerAsync(key, opts, std::move(onVeiled));
}

eng::Task<NonogramGameStartResult> NonogramGameStartFlow::StartInnerAsync(NonogramLevelKey key,
                                                                          NonogramStartOpts opts,
                                                                          std::function<void()> onVeiled) {
  auto& data = *_s.data;
  auto& builder = *_s.builder;
  auto& results = data.GetNonogramResultRepo(key.difficulty);
  const bool completed = results.IsCompleted(key.levelIndex);
  const bool unlocked = completed || builder.SnapshotExists(key);

  // The cost is settled here and paid only once the level is on screen.
  std::optional<Pencil> charge;
  bool pay = false;
  switch (opts.PlayCostType) {
    case NonogramPlayCostType::Pencil:
      if (!unlocked) {
        const Pencil cost = NonogramLevelUnlockSpecs::CostOf(key);
        const auto affordable = data.PencilState.CheckAffordable(cost);
        if (affordable == PencilAffordability::Short) {
          _s.popups->OpenPencilAdPopup(opts.CanSuggestStoreInAdPopup());
          co_return NonogramGameStartResult::Failed_NoPencil;
        }
        pay = true;
        // Paying and charging are separate: when the cost is affordable other than from Holdings,
        // the unlock is still recorded, but with an empty charge, and the shown pencils stay as
        // they are.
        if (affordable == PencilAffordability::Holdings) charge = cost;
      }
      break;
    case NonogramPlayCostType::Ads:
      // This wait comes before the input lock and the veil, so a missing ad leaves the current
      // screen as it was.
      if (!co_await _s.replayAd->ReadyAsync()) {
        _s.popups->NoticeTryLater();
        co_return NonogramGameStartResult::Failed_NoAd;
      }
      break;
    case NonogramPlayCostType::None:
      break;
  }

  // A level whose picture cannot be read fails here, before anything is held or paid.
  PreparedLevel prepared = builder.Prepare(key);
  std::function<void()> veiled = std::move(onVeiled);
  if (opts.PlayCostType == NonogramPlayCostType::Ads) {
    // The caller's callback runs before the ad; if it throws, the ad is not played and the start
    // fails.
    veiled = [first = std::move(veiled), ad = _s.replayAd] {
      if (first) first();
      ad->PlayIfPossible();
    };
  }

  // The transition: input, the HUD's widgets and the tower's enter are held until the level shows.
  eng::Scope input = _s.inputLock->Lock();
  eng::Scope widgets = _s.tower->HideWidgets();
  NonogramBgmPlayer::BeforePlay(_s.music.get());
  co_await _s.tower->VeilInAsync();
  // Held before the callback runs, so that closing the old level there does not enter the tower in
  // the middle of a start.
  eng::Scope blockEnter = _s.tower->BlockEnter();
  // C++ forbids co_await inside a catch block, so the exception is carried out of it and both
  // outcomes share the steps that lift the veil.
  std::exception_ptr failure;
  try {
    if (veiled) veiled();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) {
    co_await eng::NextFrame();
    try {
      auto& context = builder.Build(prepared, completed);
      const auto next = data.NonogramProgress[key.difficulty];
      context.isReplayedFromGallery = IsReplayedFromGallery(
          completed, key, next,
          builder.SnapshotExists({key.difficulty, NonogramLevelIndex(key.levelIndex + 1)}));
      // The level is ready: now it is paid for, and its fresh board kept.
      if (pay) {
        // An unlock that cannot be recorded is only logged and the level still opens; the shown
        // count drops only after a recorded unlock with a charge.
        if (!_s.transactor->ExecuteNonogramUnlockLevel(charge, Chrono::Now()))
          eng::LogError("NonogramGameStartFlow: the unlock of {} could not be recorded", key.ToString());
        else if (charge)
          _s.shown->DecreasePencil(*charge);
      }
      // Saved after the payment step because a saved board counts as unlocked: written earlier, it
      // would make the next start free if that step threw.
      if (prepared.fresh) builder.SaveSnapshot(prepared);
      NonogramBgmPlayer::AfterStart(_s.music.get());
    } catch (...) {
      failure = std::current_exception();
      builder.Close();
      NonogramBgmPlayer::Resume(_s.music.get());
    }
  }
  co_await eng::NextFrame();
  _s.tower->VeilOut();
  if (!failure) {
    if (auto* context = builder.Current()) builder.Show(*context);
  }
  // Let go by hand to fix the order, since destructors would release blockEnter first. Unblocking
  // can run a reserved enter, so it comes last, once input and widgets are back.
  input.Release();
  widgets.Release();
  blockEnter.Release();
  if (failure) std::rethrow_exception(failure);
  co_return NonogramGameStartResult::Success;
}

void NonogramStagedLevelFlow::DescribeService(wirra::ServiceBuilder<NonogramStagedLevelFlow>& s) {
  s.Implements<INonogramStagedLevelFlow>()
      .Constructor<std::shared_ptr<UserData>, std::shared_ptr<UserPref>,
                   std::shared_ptr<INonogramGameStartFlow>,
                   std::shared_ptr<INonogramDifficultySelectorOpener>>();
}

NonogramLevelKey NonogramStagedLevelFlow::NextLevel() const {
  // Only a stored 1 selects Hard; any other value falls back to Normal.
  const auto difficulty =
      _pref->SelectedNonogramDifficulty.Get() == 1 ? NonogramDifficulty::Hard : NonogramDifficulty::Normal;
  return {difficulty, _data->NonogramProgress[difficulty]};
}

void NonogramStagedLevelFlow::Run() {
  const auto key = NextLevel();
  // Progress moves past the last index once nothing is left: if the last index were 99, then 99
  // would still start and 100 would open the selector.
  if (key.levelIndex > NonogramThemeCollection::LastLevelIndex(key.difficulty)) {
    _selector->Open();
    return;
  }
  if (_data->GetNonogramResultRepo(key.difficulty).IsCompleted(key.levelIndex))
    eng::LogError("NonogramStagedLevelFlow: a solved level is not one to play: {}, {}",
                  NonogramDifficultyUtils::ToStringFast(key.difficulty), key.levelIndex);
  // Run returns without waiting for the level, and the start's result is not looked at here.
  eng::Forget(NonogramGameStartFlowUtils::StartDefaultAsync(*_start, key));
}

}  // namespace zintra::nonogram
