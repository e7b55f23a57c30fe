// Per-save facts kept beside the save document in the preference store, under the save id, ":" and
// the name. Each value is read once and written only when it changes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/pref_store.h"
#include "lib/core/time_values.h"
#include "modules/game_base/cat_type.h"
#include "modules/game_base/game_values.h"
#include "modules/game_base/interior_key.h"
#include "modules/game_base/mission_key.h"
#include "modules/game_base/nonogram_keys.h"

namespace zintra {

class UserPrefInt {
 public:
  UserPrefInt(std::shared_ptr<eng::PrefStore> store, std::string key, std::int32_t fallback)
      : _store(std::move(store)), _key(std::move(key)), _fallback(fallback) {}
  std::int32_t Get() const;
  void Set(std::int32_t value);
  void Delete();
  const std::string& Key() const { return _key; }

 private:
  std::shared_ptr<eng::PrefStore> _store;
  std::string _key;
  std::int32_t _fallback;
  mutable bool _read = false;
  mutable std::int32_t _value = 0;
};

class UserPrefString {
 public:
  UserPrefString(std::shared_ptr<eng::PrefStore> store, std::string key)
      : _store(std::move(store)), _key(std::move(key)) {}
  std::string Get() const { return _store->GetString(_key).value_or(""); }
  void Set(std::string_view value) { _store->SetString(_key, value); }

 private:
  std::shared_ptr<eng::PrefStore> _store;
  std::string _key;
};

// The last mission shown and up to three of the interiors owned then: bits 24-31 the mission's
// canonical key, bytes 0-2 the interiors ascending, 255 for an empty byte; all bits set for none.
struct MissionProgressForPref {
  std::uint32_t Raw = 0xFFFFFFFFu;
  static MissionProgressForPref Make(MissionKey key, InteriorIndexMask interiors);
  bool IsValid() const { return Raw != 0xFFFFFFFFu; }
  MissionKey GetMissionKey() const { return MissionKeyUtils::ToMissionKey(MissionCanonicalKey(Raw >> 24)); }
  InteriorIndexMask GetInteriors() const;
};

// Unsigned values separated by ";"; an empty list deletes the key.
class UserPrefList {
 public:
  UserPrefList(std::shared_ptr<eng::PrefStore> store, std::string key)
      : _store(std::move(store)), _key(std::move(key)) {}
  const std::vector<std::uint32_t>& Get() const;
  bool Contains(std::uint32_t v) const;
  void AddUnique(std::uint32_t v);
  bool TryRemove(std::uint32_t v);

 private:
  void Store();
  std::shared_ptr<eng::PrefStore> _store;
  std::string _key;
  mutable bool _read = false;
  mutable std::vector<std::uint32_t> _values;
};

// Gifts offered in the shop's four slots: byte i holds the gift + 1, 0 for an empty slot.
struct GiftSlotState {
  std::uint32_t Raw = 0;
  bool IsEmpty(int slot) const { return ((Raw >> (8 * (slot & 3))) & 255) == 0; }
  void Set(int slot, GiftKey gift) { Remove(slot), Raw |= std::uint32_t(gift + 1) << (8 * (slot & 3)); }
  void Remove(int slot) { Raw &= ~(255u << (8 * (slot & 3))); }
};

class UserPref {
 public:
  UserPref(std::shared_ptr<eng::PrefStore> store, SaveId saveId);
  static std::string KeyFor(SaveId saveId, std::string_view name);

  UserPrefInt SelectedTowerSkin, TowerSkinNotiBadgeState, NonogramSkinNotiBadgeState, GiftSlotMemory,
      GiftRestockTime, FriendMedalNews, SelectedNonogramSkin, SelectedNonogramDifficulty, NonogramControlType,
      NonogramAutoLaneX, NonogramSmartClueCompletion, NonogramHardModeUnlocked, LastPlayTimeForNonogramLevel;
  UserPrefList GiftNews, GiftMatchNews;
  UserPrefInt LastSeenMissionProgressMain, LastSeenMissionProgressSide, LastDailyAdWatchDate,
      PencilAdProductRecommendationMode, PiggyBankLastProgress, OtherlandEntranceStage, TreasureRecentCat,
      SeenPremiumCatProductPopup, SeenInvitePopup, NonogramActionButtonTutorialDone;
  UserPrefString LastReferralCode;

  // The interiors owned now that the mission's last look did not show (all of them for a new mission).
  InteriorIndexMask UpdateAndDiff(MissionKey key, InteriorIndexMask owned);
  bool CanWatchDailyAd(GameDateV2 today) const;
  void SetDailyAdWatched(GameDateV2 today) { LastDailyAdWatchDate.Set(today.GetValue()); }
  // Seconds played on the level, 0 when the record is of another level; kept to 16 bits.
  std::int32_t GetLevelPlayTime(NonogramLevelKey key) const;
  void SetLevelPlayTime(NonogramLevelKey key, std::int32_t seconds);

  GiftSlotState GetGiftSlotState() const { return {std::uint32_t(GiftSlotMemory.Get())}; }
  void SetGiftSlotState(GiftSlotState s) { GiftSlotMemory.Set(std::int32_t(s.Raw)); }
  void SetBit(UserPrefInt& pref, int bit) { pref.Set(pref.Get() | std::int32_t(1u << bit)); }

 private:
  std::shared_ptr<eng::PrefStore> _store;
};

// One UserPref a save id for the whole run.
class UserPrefRepo {
 public:
  explicit UserPrefRepo(std::shared_ptr<eng::PrefStore> store) : _store(std::move(store)) {}
  std::shared_ptr<UserPref> Get(SaveId saveId);

 private:
  std::shared_ptr<eng::PrefStore> _store;
  std::vector<std::pair<SaveId, std::shared_ptr<UserPref>>> _prefs;
};

}  // namespace zintra
