// How a level is started and paid for: the cost rule, the options each caller passes, the outcome,
// and the two ways in (one given level; the next level of the selected difficulty).
#pragma once
#include <cstdint>
#include <functional>

#include "engine/tasks/task.h"
#include "modules/game_base/currency.h"
#include "modules/game_base/nonogram_keys.h"

namespace zintra::nonogram {

enum class NonogramPlayCostType : std::uint8_t { Pencil = 0, Ads = 1, None = 2 };

struct NonogramStartOpts {
  NonogramPlayCostType PlayCostType = NonogramPlayCostType::Pencil;
  // The pencil-ad popup opened for want of pencils must not suggest the pencil store.
  bool NoStoreSuggestionInAdPopup = false;
  bool CanSuggestStoreInAdPopup() const { return !NoStoreSuggestionInAdPopup; }
};

enum class NonogramGameStartResult : std::uint8_t {
  Success = 0,
  Failed_LogicError = 1,  // a start was already running
  Failed_NoPencil = 2,
  Failed_NoAd = 3,
};

// The unlock facts of one level. A level that is completed or has a board saved is unlocked and
// starts free; any other costs pencils (1 Normal, 2 Hard, none for the first Hard level).
struct NonogramLevelUnlockSpecs {
  NonogramLevelKey LevelKey;
  Pencil UnlockCost;
  bool IsCompleted = false, IsUnlockCostAffordable = false, WasSnapshotExist = false;
  bool IsUnlocked() const { return IsCompleted || WasSnapshotExist; }
  bool CannotUnlock() const { return !IsUnlocked() && !IsUnlockCostAffordable; }
  static Pencil CostOf(NonogramLevelKey key);
};

class INonogramGameStartFlow {
 public:
  virtual ~INonogramGameStartFlow() = default;
  // onVeiled runs once, after the veil covers the screen and before the level is built; never when
  // the start fails before the veil.
  virtual eng::Task<NonogramGameStartResult> StartAsync(NonogramLevelKey key, NonogramStartOpts opts,
                                                        std::function<void()> onVeiled) = 0;
  virtual bool IsStarting() const = 0;
};

struct NonogramGameStartFlowUtils {
  static eng::Task<NonogramGameStartResult> StartDefaultAsync(INonogramGameStartFlow& flow,
                                                              NonogramLevelKey key,
                                                              std::function<void()> onVeiled = {});
  static eng::Task<NonogramGameStartResult> StartReplayAsync(INonogramGameStartFlow& flow,
                                                             NonogramLevelKey key,
                                                             std::function<void()> onVeiled = {});
};

// Plays on: the next unsolved level of the selected difficulty, or the difficulty selector when
// that difficulty has none left. The tower's play button runs it.
class INonogramStagedLevelFlow {
 public:
  virtual ~INonogramStagedLevelFlow() = default;
  virtual void Run() = 0;
};

}  // namespace zintra::nonogram
