/*
 * Implements the cached preference values and packs several small facts into single 32-bit
 * integers. UserPrefInt and UserPrefList load on first use and answer from memory afterwards, so a
 * change made directly in the store is not noticed. UserPrefRepo returns the same UserPref for the
 * same save id, which keeps its callers on one set of caches.
 */
#include "modules/game_services/user_pref.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"

namespace zintra {

std::int32_t UserPrefInt::Get() const {
  if (!_read) {
    _value = _store->GetInt(_key).value_or(_fallback);
    _read = true;
  }
  return _value;
}

void UserPrefInt::Set(std::int32_t value) {
  // An unset key reads as the fallback, so equality alone does not prove the value is stored. With
  // fallback 1 and no key, the first Set(1) writes and the second does not.
  if (Get() == value && _store->HasKey(_key)) return;
  _value = value;
  _store->SetInt(_key, value);
}

void UserPrefInt::Delete() {
  _store->DeleteKey(_key);
  // The fallback counts as read, so the next Get does not go back to the store.
  _read = true;
  _value = _fallback;
}

const std::vector<std::uint32_t>& UserPrefList::Get() const {
  if (_read) return _values;
  _read = true;
  const std::string text = _store->GetString(_key).value_or("");
  std::size_t start = 0;
  while (start < text.size()) {
    // Without a further separator find returns npos, which min turns into the end of the text. For
    // "4;17" the ranges are 0 to 1 and 2 to 4, giving 4 and 17.
    const std::size_t end = std::min(text.find(';', start), text.size());
    std::uint32_t v = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, v);
    // The parse must reach the end of the entry, so "12x" is rejected and not read as 12. A bad
    // entry is skipped and the others are kept.
    if (ec != std::errc() || ptr != text.data() + end)
      eng::LogError("[PrefRepo] not a number in {}: {}", _key, text.substr(start, end - start));
    else
      _values.push_back(v);
    start = end + 1;
  }
  return _values;
}

bool UserPrefList::Contains(std::uint32_t v) const {
  const auto& values = Get();
  return std::find(values.begin(), values.end(), v) != values.end();
}

void UserPrefList::AddUnique(std::uint32_t v) {
  // Contains also loads the list. Without that, Store would rewrite the key from an empty cache
  // and drop the saved values.
  if (Contains(v)) return;
  _values.push_back(v);
  Store();
}

bool UserPrefList::TryRemove(std::uint32_t v) {
  Get();
  const auto it = std::find(_values.begin(), _values.end(), v);
  if (it == _values.end()) return false;
  _values.erase(it);
  Store();
  return true;
}

void UserPrefList::Store() {
  if (_values.empty()) {
    _store->DeleteKey(_key);
    return;
  }
  std::string text;
  for (std::uint32_t v : _values) text += (text.empty() ? "" : ";") + std::to_string(v);
  _store->SetString(_key, text);
}

std::string UserPref::KeyFor(SaveId saveId, std::string_view name) {
  return std::to_string(saveId) + ":" + std::string(name);
}

// The key strings name data already stored, so renaming one leaves its old value unread. The -1 of
// the two mission records becomes 0xFFFFFFFF, which IsValid rejects. store is moved only into
// _store, the last member; moving it earlier would hand null pointers to the members after it.
UserPref::UserPref(std::shared_ptr<eng::PrefStore> store, SaveId id)
    : SelectedTowerSkin(store, KeyFor(id, "SelectedTowerSkin"), 0),
      TowerSkinNotiBadgeState(store, KeyFor(id, "TowerSkinNotiBadgeState"), 0),
      NonogramSkinNotiBadgeState(store, KeyFor(id, "NonogramSkinNotiBadgeState"), 0),
      GiftSlotMemory(store, KeyFor(id, "GSM"), 0),
      GiftRestockTime(store, KeyFor(id, "GRT"), 0),
      FriendMedalNews(store, KeyFor(id, "FMN"), 0),
      SelectedNonogramSkin(store, KeyFor(id, "_nonogramSelectedSkinKey"), 0),
      SelectedNonogramDifficulty(store, KeyFor(id, "_nonogramSelectedDifficulty"), 0),
      NonogramControlType(store, KeyFor(id, "_nonogramControlType"), 0),
      NonogramAutoLaneX(store, KeyFor(id, "NonogramAutoLaneX"), 1),
      NonogramSmartClueCompletion(store, KeyFor(id, "NonogramSmartClueCompletion"), 1),
      NonogramHardModeUnlocked(store, KeyFor(id, "NHMU"), 0),
      LastPlayTimeForNonogramLevel(store, KeyFor(id, "_currentNonogramLevelPlayTimeKey"), 0),
      GiftNews(store, KeyFor(id, "GN")),
      GiftMatchNews(store, KeyFor(id, "GMN")),
      LastSeenMissionProgressMain(store, KeyFor(id, "_lastSeenMissionProgressKeyV2"), -1),
      LastSeenMissionProgressSide(store, KeyFor(id, "LastSeenMissionProgress_Side"), -1),
      LastDailyAdWatchDate(store, KeyFor(id, "DGCD"), -12341234),
      PencilAdProductRecommendationMode(store, KeyFor(id, "PARM"), 0),
      PiggyBankLastProgress(store, KeyFor(id, "PBLP"), 0),
      OtherlandEntranceStage(store, KeyFor(id, "_otherlandEntranceStage"), 0),
      TreasureRecentCat(store, KeyFor(id, "TRCA"), 0),
      SeenPremiumCatProductPopup(store, KeyFor(id, "SeenPremiumCatProductPopup"), 0),
      SeenInvitePopup(store, KeyFor(id, "SeenInvitePopup"), 0),
      NonogramActionButtonTutorialDone(store, KeyFor(id, "_nonogramActionButtonTutorialDoneKey"), 0),
      LastReferralCode(store, KeyFor(id, "LastReferralCode")),
      _store(std::move(store)) {}

MissionProgressForPref MissionProgressForPref::Make(MissionKey key, InteriorIndexMask interiors) {
  // Canonical key 2 with interiors 1 and 4 gives 0x02FF0401: the key on top, one unused byte of
  // 255, then 4 and 1. A fourth interior no longer fits and is left out.
  std::uint32_t raw = std::uint32_t(std::uint8_t(key.ToCanonicalKey())) << 24;
  int byte = 0;
  for (int i = 0; i < 32 && byte < 3; ++i)
    if (interiors[InteriorIndex(i)]) raw |= std::uint32_t(i) << (8 * byte++);
  for (; byte < 3; ++byte) raw |= 255u << (8 * byte);
  return {raw};
}

InteriorIndexMask MissionProgressForPref::GetInteriors() const {
  InteriorIndexMask mask;
  for (int byte = 0; byte < 3; ++byte) {
    const auto i = InteriorIndex((Raw >> (8 * byte)) & 255);
    // Make fills the bytes from the lowest up, so the first 255 ends the list.
    if (i == 255) break;
    if (i < 32) mask.Set(i);
  }
  return mask;
}

InteriorIndexMask UserPref::UpdateAndDiff(MissionKey key, InteriorIndexMask owned) {
  auto& pref = key.IsMain() ? LastSeenMissionProgressMain : LastSeenMissionProgressSide;
  const MissionProgressForPref seen{std::uint32_t(pref.Get())};
  // The old record must be compared before Set overwrites it. For the same mission, seen {1} and
  // owned {1, 4} give {4}.
  const InteriorIndexMask diff =
      seen.IsValid() && seen.GetMissionKey() == key ? owned - seen.GetInteriors() : owned;
  pref.Set(std::int32_t(MissionProgressForPref::Make(key, owned).Raw));
  return diff;
}

bool UserPref::CanWatchDailyAd(GameDateV2 today) const {
  const std::int32_t stored = LastDailyAdWatchDate.Get();
  // -12341234 is the fallback given in the constructor, so a save with no stored date may watch.
  // Otherwise only a date equal to today's blocks, and a later one does not.
  return stored == -12341234 || stored != today.GetValue();
}

std::int32_t UserPref::GetLevelPlayTime(NonogramLevelKey key) const {
  const auto raw = std::uint32_t(LastPlayTimeForNonogramLevel.Get());
  // The level key sits in the upper 16 bits and the seconds in the lower: key 3 with 90 seconds is
  // 0x0003005A. There is one record in all, so storing another level replaces it.
  return (raw >> 16) == key.Flat() ? std::int32_t(raw & 0xFFFF) : 0;
}

void UserPref::SetLevelPlayTime(NonogramLevelKey key, std::int32_t seconds) {
  // Clamping keeps the seconds out of the key bits: 70000 is stored as 65535 and a negative time
  // as 0.
  const auto capped = std::uint32_t(std::clamp(seconds, 0, 65535));
  LastPlayTimeForNonogramLevel.Set(std::int32_t((std::uint32_t(key.Flat()) << 16) | capped));
}

std::shared_ptr<UserPref> UserPrefRepo::Get(SaveId saveId) {
  for (auto& [id, pref] : _prefs)
    if (id == saveId) return pref;
  // Growing the vector moves only the shared pointers, so UserPref objects already handed out stay
  // where they are.
  return _prefs.emplace_back(saveId, std::make_shared<UserPref>(_store, saveId)).second;
}

}  // namespace zintra
