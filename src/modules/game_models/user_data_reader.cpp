// Reading a save document of any schema version. Each version is its own root table; one reader,
// written once over the fields a version has, fills a state whose other parts keep their initial
// values. Every document is verified first: archives and cloud copies are outside input.
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "modules/game_models/save_document_generated.h"
#include "modules/game_models/user_data.h"

namespace zintra {

namespace {

namespace fb = zintra::fb;

// Turns an absent field into a SaveFormatError that names it, so callers get a reference and need
// no null test of their own. The layout check alone does not settle this: FlatBuffers accepts a
// document in which an optional field is missing. The field text completes the sentence of the
// message.
template <typename S>
const S& Need(const S* s, const char* field) {
  if (!s) throw SaveFormatError(std::string("the save document has no ") + field);
  return *s;
}

// FlatBuffers returns null for a vector that was not written; here that gives an empty one. The
// elements are copied out because the buffer they lie in is freed when Create returns.
template <typename T, typename V>
std::vector<T> Copy(const flatbuffers::Vector<V>* v) {
  std::vector<T> out;
  if (v) out.assign(v->begin(), v->end());
  return out;
}

// A cat the game does not know (a later version's), or one listed twice, is left out with one line
// in the log: the rest of the player's tower still loads.
template <typename Cats>
CatRepo ReadCats(const Cats* cats) {
  std::vector<CatModel> list;
  // Types already taken. The first entry of a cat wins; a second one with the same type is only
  // counted as a stray.
  CatMask seen;
  int strays = 0;
  if (cats) {
    for (const auto* c : *cats) {
      CatModel model;
      model.Type = CatType(std::uint8_t(c->type()));
      // The range test has to come first: it keeps an unknown type from being used as an index
      // into the mask.
      if (unsigned(model.Type) >= unsigned(CatTypeUtils::Count) || seen[model.Type]) {
        ++strays;
        continue;
      }
      seen.Set(model.Type);
      model.FirstMetTime = StandardTime(c->first_met_time());
      // A level above the last known one is lowered to Last, so the cat itself is kept.
      model.Relationship = Relationship(std::min<int>(c->relationship(), int(Relationship::Last)));
      model.Interiors = InteriorInven(InteriorIndexMask(std::uint32_t(c->interior_inven())));
      // Asked at compile time of the version's own cat table. Where the table has no such accessor
      // the statement is dropped, and the model keeps its initial value.
      if constexpr (requires { c->treasure_inven(); })
        model.Treasures = TreasureInven::Unflat(c->treasure_inven());
      // A stored 0 is skipped, so the model keeps its initial date and no date is built from 0.
      if constexpr (requires { c->friend_medal_date(); })
        if (c->friend_medal_date()) model.FriendMedalDate = GameDateV2(c->friend_medal_date());
      list.push_back(model);
    }
  }
  if (strays) eng::LogError("[UserData] {} cat(s) of the save are unknown or listed twice: left out", strays);
  return CatRepo(std::move(list));
}

// Serves mission_progress in versions 8 to 10, main_mission_progress from 11 and
// side_mission_progress from 12, which all arrive as this one type.
MissionProgressModel ReadProgress(const fb::MissionProgressModelV8& p) {
  return {p.requester(), p.sub_index()};
}

// V picks the branches at compile time. They must stay "if constexpr": a plain "if" would still
// compile calls to accessors that the version's root lacks. What a version does not store is left
// as it was in d, so d must come in freshly made. An exception can leave d half filled; Create
// then drops it.
template <int V, typename Root>
void Read(const Root& r, UserData& d) {
  d.SaveId = r.save_id();
  d.SaveTimestamp = StandardTime(r.timestamp());
  d.PlayTimeOnStartup = std::int32_t(r.play_time_on_startup());
  const auto& w = Need(r.wallet(), "wallet");
  d.Wallet = Wallet(w.gold(), w.gem(), w.hint());
  const auto& p = Need(r.pencil_state(), "pencil state");
  // Only version 15 stores a checkpoint and the infinite flag. Older versions pass their next fill
  // time in the checkpoint's place, and infinite is false.
  if constexpr (V == 15)
    d.PencilState = PencilState::Unflat(p.pencil(), p.checkpoint(), p.infinite());
  else
    d.PencilState = PencilState::Unflat(p.pencil(), p.next_fill_time(), false);
  d.CatRepo = ReadCats(r.cat_model());

  // Up to version 7 a single running index tells how far the missions are completed; later
  // versions store a result vector.
  if constexpr (V <= 7) {
    const auto& legacy = Need(r.mission_progress(), "mission progress");
    d.MissionResult = MissionResultRepo::FromLegacyCompletedIndex(legacy.completed());
    d.MainMissionProgress = {};
    if (legacy.is_in_progress()) {
      bool valid = false;
      // The mission under way is the one after the last completed: with completed() at 4, index 5
      // is looked up. If that index has no key, valid stays false and the progress stays cleared.
      const MissionKey key = MigrationUtils::LegacyIndexToMissionKey(legacy.completed() + 1, valid);
      if (valid) d.MainMissionProgress.SetInProgress(key);
    }
  } else {
    d.MissionResult = MissionResultRepo(Copy<std::uint8_t>(r.mission_result()));
    if constexpr (V <= 10)
      d.MainMissionProgress = ReadProgress(Need(r.mission_progress(), "mission progress"));
    else
      d.MainMissionProgress = ReadProgress(Need(r.main_mission_progress(), "main mission"));
  }
  if constexpr (V >= 12)
    d.SideMissionProgress = ReadProgress(Need(r.side_mission_progress(), "side mission"));

  // Up to version 11 the time sits in a table of its own, which must be present. From version 12
  // it is a plain scalar of the root, which cannot be missing.
  if constexpr (V <= 11)
    d.ChoreSchedule.StartTime = StandardTime(Need(r.chore_schedule(), "chores").start_time());
  else
    d.ChoreSchedule.StartTime = StandardTime(r.chore_start_time());

  // Tested here because Copy would quietly turn a missing vector into an empty one. Hard results
  // get no such test: if absent, they are read as empty.
  if (!r.nonogram_normal_mode_result()) throw SaveFormatError("the save document has no normal results");
  d.NonogramNormalModeResultRepo = {Copy<std::uint32_t>(r.nonogram_normal_mode_result()),
                                    NonogramDifficulty::Normal};
  if constexpr (V >= 6)
    d.NonogramHardModeResultRepo = {Copy<std::uint32_t>(r.nonogram_hard_mode_result()),
                                    NonogramDifficulty::Hard};

  const auto& np = Need(r.nonogram_progress(), "puzzle progress");
  // Versions 1 to 3 store one level, versions 4 and 5 add the easy switch level, and from version
  // 6 normal and hard levels are separate. The hard level of older saves starts at 0.
  if constexpr (V <= 3) {
    d.NonogramProgress = {np.play_level_index(), 0, NonogramProgressModel::EasySwitchOn};
  } else if constexpr (V <= 5) {
    d.NonogramProgress = {np.play_level_index(), 0, np.easy_switch_off_level()};
  } else {
    d.NonogramProgress = {np.normal_level(), np.hard_level(), np.easy_switch_off_level()};
  }
  // Needs both the results and the progress read above, so it cannot move up.
  if constexpr (V <= 6) {
    // Early releases could leave the next level on one already won.
    if (d.NonogramNormalModeResultRepo.IsCompleted(d.NonogramProgress.NormalLevel))
      d.NonogramProgress.NormalLevel = d.NonogramNormalModeResultRepo.CalculateLevelToPlay();
    // Before version 6 there are no hard results to read, so this asks the initial repository
    // about level 0.
    if (d.NonogramHardModeResultRepo.IsCompleted(d.NonogramProgress.HardLevel))
      d.NonogramProgress.HardLevel = d.NonogramHardModeResultRepo.CalculateLevelToPlay();
  }

  // Only the parity of the stored category counts: 2 gives difficulty value 0 and 3 gives 1.
  std::vector<NonogramThemeRewardKey> rewards;
  if (const auto* v = r.nonogram_theme_reward())
    for (const auto* k : *v)
      rewards.push_back({NonogramDifficulty(std::uint8_t(k->category() - 2) & 1), k->theme_index()});
  d.NonogramThemeRewards = NonogramThemeRewardRegistry(std::move(rewards));

  if constexpr (V >= 10) d.TowerSkinInven = TowerSkinInven(r.tower_skin_inven());
  if constexpr (V >= 6) d.NonogramSkinInven = NonogramSkinInven(r.nonogram_skin_inven());
  if constexpr (V >= 2) {
    // Entries whose key does not fit the repository are left out without a log line, and stages
    // are capped: a stored 9 becomes 5.
    std::vector<AchievementModel> list;
    if (const auto* v = r.achievement_model())
      for (const auto* a : *v)
        if (a->key() < AchievementRepo::Capacity)
          list.push_back({a->key(), AchievementStage(std::min<int>(a->current_stage(), 5))});
    d.AchievementRepo = AchievementRepo(std::move(list));
  }
  if constexpr (V >= 5) {
    const auto& t = Need(r.totem_state(), "totem");
    d.TotemState = {t.cat_in_progress(), CatMask(t.happy_cats())};
  }
  if constexpr (V >= 13) {
    d.GiftSlotCount = r.gift_slot_count();
    // A repeated key rejects the whole document, unlike a repeated cat, which is skipped. The
    // map's emplace reports the repeat by returning false.
    std::map<GiftKey, std::uint8_t> gifts;
    if (const auto* v = r.gift_uncover_model())
      for (const auto* g : *v)
        if (!gifts.emplace(g->key(), g->match_mask()).second) throw SaveFormatError("a gift uncovered twice");
    d.GiftUncoverRegistry = GiftUncoverRegistry(std::move(gifts));
    std::map<CatType, std::uint8_t> treasures;
    if (const auto* v = r.treasure_progress_model())
      for (const auto* t : *v)
        if (!treasures.emplace(CatType(std::uint8_t(t->cat_type())), t->piece_count()).second)
          throw SaveFormatError("a treasure photo in progress twice");
    d.TreasureProgressRepo = TreasureProgressRepo(std::move(treasures));
  }
  if constexpr (V >= 11) {
    const auto& e = Need(r.premium_cat_event(), "premium cat event");
    d.PremiumCatEvent = {CatType(e.engaging_cat()), PremiumCatTaskStage(std::min<int>(e.current_stage(), 5))};
  }
  if constexpr (V >= 2) {
    const auto& s = Need(r.statistics(), "statistics");
    d.Statistics.LastPlayDate = GameDate::Unflat(s.last_play_date());
    d.Statistics.ConsecutivePlayDays = s.consecutive_play_days();
    d.Statistics.GoldEarn = Gold(std::int32_t(s.gold_earn()));
    // Saves older than version 13 keep the initial count, and those older than 15 keep the initial
    // ad count below.
    if constexpr (V >= 13) d.Statistics.GiftGave = s.gift_gave();
    if constexpr (V >= 15) d.Statistics.RewardedAdWatch = s.rewarded_ad_watch();
  }
  d.FlagList.Flags = r.flag_list();
  if constexpr (V >= 12) d.Referral = ReferralModel::Create(Copy<std::uint32_t>(r.referee()));
  if constexpr (V >= 15) d.PiggyBank = PiggyBankModel::Unflat(r.piggy_bank());
  std::vector<IAPModel> purchases;
  if (const auto* v = r.iap_model())
    for (const auto* m : *v)
      purchases.push_back({IAPProductType(m->product_type()), m->transaction_id(), m->processed()});
  d.IAPHistory = IAPHistory(std::move(purchases));
}

// The check must run before GetRoot, because the generated accessors follow offsets without
// testing bounds. The null argument means that no file identifier is expected.
template <int V, typename Root>
void VerifyAndRead(const std::uint8_t* bytes, std::size_t size, UserData& d) {
  flatbuffers::Verifier verifier(bytes, size);
  if (!verifier.VerifyBuffer<Root>(nullptr))
    throw SaveFormatError("the save document of version " + std::to_string(V) + " fails its layout check");
  Read<V>(*flatbuffers::GetRoot<Root>(bytes), d);
}

}  // namespace

// Views the same characters as bytes without copying them; the overload below makes the copy.
std::shared_ptr<UserData> UserData::Create(std::string_view bytes, const IAchievementStages* stages) {
  return Create(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), stages);
}

// Takes the version from the last byte, reads an aligned copy with that version's root and lets
// the fixer finish the state. Empty input, an unknown version or a failed layout check throws
// SaveFormatError, so no partly read state is returned.
std::shared_ptr<UserData> UserData::Create(std::span<const std::uint8_t> input,
                                           const IAchievementStages* stages) {
  if (input.empty()) throw SaveFormatError("주어진 bytes 가 비어있습니다.");
  const int version = input.back();
  // Read in place from an 8-byte-aligned copy, so no struct is read across an alignment boundary.
  std::vector<std::uint64_t> aligned((input.size() + 7) / 8);
  // The word count is rounded up so that the copy fits: 13 bytes take (13 + 7) / 8 = 2 words, or
  // 16 bytes.
  std::memcpy(aligned.data(), input.data(), input.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(aligned.data());
  // The true length, not the rounded one, so the padding is not checked as part of the document.
  const std::size_t size = input.size();
  auto d = std::make_shared<UserData>();
  // Turns the run-time number into the compile-time V. Number and root type must match in each
  // case, or a document would be read by another version's layout. A further version needs a case
  // here, or it ends in the default.
  switch (version) {
    case 1:
      VerifyAndRead<1, fb::UserDataV1>(bytes, size, *d);
      break;
    case 2:
      VerifyAndRead<2, fb::UserDataV2>(bytes, size, *d);
      break;
    case 3:
      VerifyAndRead<3, fb::UserDataV3>(bytes, size, *d);
      break;
    case 4:
      VerifyAndRead<4, fb::UserDataV4>(bytes, size, *d);
      break;
    case 5:
      VerifyAndRead<5, fb::UserDataV5>(bytes, size, *d);
      break;
    case 6:
      VerifyAndRead<6, fb::UserDataV6>(bytes, size, *d);
      break;
    case 7:
      VerifyAndRead<7, fb::UserDataV7>(bytes, size, *d);
      break;
    case 8:
      VerifyAndRead<8, fb::UserDataV8>(bytes, size, *d);
      break;
    case 9:
      VerifyAndRead<9, fb::UserDataV9>(bytes, size, *d);
      break;
    case 10:
      VerifyAndRead<10, fb::UserDataV10>(bytes, size, *d);
      break;
    case 11:
      VerifyAndRead<11, fb::UserDataV11>(bytes, size, *d);
      break;
    case 12:
      VerifyAndRead<12, fb::UserDataV12>(bytes, size, *d);
      break;
    case 13:
      VerifyAndRead<13, fb::UserDataV13>(bytes, size, *d);
      break;
    case 14:
      VerifyAndRead<14, fb::UserDataV14>(bytes, size, *d);
      break;
    case 15:
      VerifyAndRead<15, fb::UserDataLatest>(bytes, size, *d);
      break;
    default:
      throw SaveFormatError("schemaVersion out of range: " + std::to_string(version));
  }
  // Runs for every version, the latest included, and only once all fields are in place.
  UserDataFixer::Fix(*d, stages);
  return d;
}

}  // namespace zintra
