// What the level's flows ask of the game around them. The tower's shell, the popups and the ads
// are other parts of the game; each is reached through one small interface bound by the game.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/scope.h"
#include "engine/tasks/task.h"
#include "features/nonogram_game/level/nonogram_level_starter.h"

namespace zintra::nonogram {

// What runs when the tower shows again after a level: the enter reserved for the occasion.
enum class NonogramTowerEnter : std::int32_t {
  Empty = 0,
  FromLevelComplete = 1,  // argument: the flat level key
  InteriorShop = 2,       // argument: the requesting cat
  NonogramGalleryInner = 3,
  WaitForUpdate = 4,
  IAPPurchased = 5,
};

// The veil over every level start and exit, and the tower the level is opened over.
class INonogramTowerSide {
 public:
  virtual ~INonogramTowerSide() = default;
  // Completes once the veil covers the screen; touches and the back key stay blocked until it has
  // faded out again.
  virtual eng::Task<> VeilInAsync() = 0;
  virtual void VeilOut() = 0;
  // The four edge groups of the tower's HUD, hidden while the scope is held.
  virtual eng::Scope HideWidgets() = 0;
  // While blocked, the tower is not entered; unblocking runs the reserved enter.
  virtual eng::Scope BlockEnter() = 0;
  virtual void ReserveEnter(NonogramTowerEnter enter, std::int32_t argument) = 0;
  virtual bool IsEntering() const = 0;
  // The tower is hidden behind a level while the scope is held; letting it go enters it again (at
  // once, or when the last block goes).
  virtual eng::Scope CoverTower() = 0;
};

class INonogramStartPopups {
 public:
  virtual ~INonogramStartPopups() = default;
  // Pencils are short: the offer of pencils for an ad, with the pencil store or without.
  virtual void OpenPencilAdPopup(bool canSuggestStore) = 0;
  // The replay's ad did not come: "try later".
  virtual void NoticeTryLater() = 0;
};

// The choice of Normal or Hard, opened over the screen the player is on; nothing while none is up.
class INonogramDifficultySelectorOpener {
 public:
  virtual ~INonogramDifficultySelectorOpener() = default;
  virtual void Open() = 0;
};

// The rewarded ad that pays for a replay.
class INonogramReplayAd {
 public:
  virtual ~INonogramReplayAd() = default;
  // True when the ad can play (or the player needs none); waits up to 5 s for one to load.
  virtual eng::Task<bool> ReadyAsync() = 0;
  virtual void PlayIfPossible() = 0;
};

// A part of the game that adds to each level as it is built, before its first frame (the lessons).
class INonogramLevelAddOn {
 public:
  virtual ~INonogramLevelAddOn() = default;
  virtual void OnLevelBuilt(NonogramGameContext& level) = 0;
};

// Builds and closes the level activity.
class INonogramLevelBuilder {
 public:
  virtual ~INonogramLevelBuilder() = default;
  virtual bool SnapshotExists(NonogramLevelKey key) const = 0;
  // The level's data (with the player's easy variant) and its board. Throws when the level's picture
  // is missing or bad.
  virtual PreparedLevel Prepare(NonogramLevelKey key) = 0;
  virtual void SaveSnapshot(const PreparedLevel& level) = 0;
  // The activity on screen, invisible until shown; any level open before is closed.
  virtual NonogramGameContext& Build(const PreparedLevel& level, bool isReplay) = 0;
  // The activity fades in over 0.3 s.
  virtual void Show(NonogramGameContext& context) = 0;
  virtual NonogramGameContext* Current() = 0;
  virtual void Close() = 0;
};

}  // namespace zintra::nonogram
