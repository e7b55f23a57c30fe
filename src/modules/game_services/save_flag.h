// The app's shared save flag, the values kept for one run and the hooks of events that change no
// saved state.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/signal.h"
#include "modules/game_base/interior_key.h"
#include "modules/game_base/mission_key.h"
#include "modules/game_base/nonogram_keys.h"

namespace zintra {

struct SaveFlag {
  std::int32_t Token = 0;     // only the save system holding this token writes
  bool IsDirty = false;       // the state changed since the last save that succeeded
  bool IsConflicted = false;  // a cloud copy conflicts with the local state
};

struct SessionStore {
  std::int32_t NonogramGameStartCount = 0;
  std::int32_t Under9SecondsInARow = 0;
  bool CommunityVisitRewardActive = false;
  bool PremiumCatProductSeen = false;
  bool PiggyBankSeen = false;
  struct IntHolder {
    std::int32_t Value = 0;
    void Set(std::int32_t v) { Value = v; }
    std::int32_t Peek() const { return Value; }
    std::int32_t Fetch() { return std::exchange(Value, 0); }
  } PiggyBankLastReward;
};

// The game's events; any number of listeners may hear each (the mission bubbles and the HUD both
// hear a mission completed).
struct GameEventBus {
  eng::Signal<NonogramDifficulty> OnNonogramDifficultyChanged;
  eng::Signal<InteriorKey> OnInteriorPurchased, OnInteriorDeliveryTransition;
  eng::Signal<CatType> OnAfterCatMoveIn;
  eng::Signal<> OnQuestChecked;
  eng::Signal<MissionKey> OnMissionStarted, OnMissionCompleted;
};

}  // namespace zintra
