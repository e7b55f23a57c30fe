// The app's shared save flag, the values kept for one run and the hooks of events that change no
// saved state.
#pragma once
#include <cstdint>
#include <functional>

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

struct GameEventBus {
  std::function<void(NonogramDifficulty)> OnNonogramDifficultyChanged;
  std::function<void(InteriorKey)> OnInteriorPurchased, OnInteriorDeliveryTransition;
  std::function<void(CatType)> OnAfterCatMoveIn;
  std::function<void()> OnQuestChecked;
  std::function<void(MissionKey)> OnMissionStarted, OnMissionCompleted;
};

}  // namespace zintra
