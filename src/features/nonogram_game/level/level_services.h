// What a level asks of the rest of the game, declared here and bound by the game: the player's
// puzzle options, the hint items (changed only through the save's transactions), the win, and
// leaving the level. Each has a quiet stand-in until the part of the game that owns it exists.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/tasks/task.h"
#include "features/nonogram_game/model/cell_types.h"
#include "features/nonogram_game/model/stars_and_time.h"
#include "modules/game_base/cat_type.h"
#include "modules/game_base/nonogram_keys.h"

namespace zintra::nonogram {

// The nine ways a level ends.
enum class NonogramGameExitMode : std::uint8_t {
  PlayNextLevel,
  Replay,
  Restart,
  Tower_LevelPlaying,
  Tower_LevelComplete,
  Tower_IAPPurchased,
  InteriorShop,
  GalleryInner,
  WaitForUpdates,
};

// The player's puzzle options, and the one stored play time of an unfinished level.
class INonogramPrefs : public IPlayTimeStore {
 public:
  virtual NonogramControlType ControlType() const = 0;
  virtual void SetControlType(NonogramControlType type) = 0;
  virtual bool AutoLaneX() const = 0;
  virtual bool SmartClueCompletion() const = 0;
  virtual void SetAutoLaneX(bool on) = 0;
  virtual void SetSmartClueCompletion(bool on) = 0;
};

class INonogramHintWallet {
 public:
  virtual ~INonogramHintWallet() = default;
  virtual int HintItems() const = 0;
  // One hint item off the wallet, as one transaction; false when it could not begin.
  virtual bool UseHintItem() = 0;
  // Offers the refill (an ad, then ten items); true when the items came.
  virtual eng::Task<bool> RefillAsync() = 0;
};

// The win, recorded through the save's transaction, and the level's snapshot deleted with it.
class INonogramGameServant {
 public:
  virtual ~INonogramGameServant() = default;
  // False when the transaction could not begin; oldStars is the level's best before.
  virtual bool RecordWin(NonogramLevelKey key, int stars, double playSeconds, int& oldStars) = 0;
};

// Whether the gold at hand lets the tower move on: an interior a mission asks for, or the next cat.
enum class TowerProgressibleType : std::int32_t { MissionRequirement = 0, NewCat = 1 };
class ITowerProgressibleResolver {
 public:
  virtual ~ITowerProgressibleResolver() = default;
  virtual bool Resolve(TowerProgressibleType& type) = 0;
  virtual std::optional<CatType> ResolveMissionRequesterOfAffordableRequirement() = 0;
};

class INonogramGameExit {
 public:
  virtual ~INonogramGameExit() = default;
  virtual void Exit(NonogramLevelKey key, NonogramGameExitMode mode) = 0;
};

}  // namespace zintra::nonogram
