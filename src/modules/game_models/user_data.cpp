/*
 * Turns the whole state into one FlatBuffers document, builds the state of a new player and
 * repairs inconsistent state. Flat writes vectors first, then the fixed-size structs and the table
 * that ties them together, and copies the bytes out of a shared builder. The play time it writes
 * is the startup value plus the seconds of this run. Fix changes the state in place and relies on
 * the puzzle results to correct the levels to play.
 */
#include "modules/game_models/user_data.h"

#include <chrono>

#include "engine/core/log.h"
#include "modules/game_models/save_document_generated.h"

namespace zintra {

std::int32_t PlayTime::GetSessionPlayTime() {
  // Set on the first call, which therefore returns 0; time before it is not counted. The steady
  // clock does not jump when the system time is changed.
  static const auto start = std::chrono::steady_clock::now();
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  return elapsed.count() > 0 ? static_cast<std::int32_t>(elapsed.count()) : 0;
}

std::int32_t UserData::CalculatePlayTime() const {
  return PlayTimeOnStartup + PlayTime::GetSessionPlayTime();
}

// The save id is random, and the given time dates both the starting cats and the last play day.
// SaveTimestamp is not set here.
std::shared_ptr<UserData> UserData::CreateNewbie(StandardTime time) {
  auto data = std::make_shared<UserData>();
  data->SaveId = SaveIdUtils::Random();
  data->Wallet = zintra::Wallet::CreateNewbie();
  data->PencilState = zintra::PencilState::CreateNewbie();
  data->CatRepo = zintra::CatRepo::CreateNewbie(time);
  data->Statistics.LastPlayDate = GameDate::FromTime(time);
  data->PremiumCatEvent = {};
  return data;
}

// The static builder is shared by all calls, so two threads must not run this at once.
std::string UserData::Flat() const {
  // One builder for every document of the run, so a save allocates only its result.
  static flatbuffers::FlatBufferBuilder builder(1024);
  // Drops whatever an earlier call left behind if it ended before its own Clear.
  builder.Clear();
  // FlatBuffers fills its buffer from the back, so the first push ends up last, where
  // GetSchemaVersion reads it. It has to come before any other write.
  builder.PushElement<std::uint8_t>(CurrentSchemaVersion);  // becomes the last byte

  // FlatBuffers cannot create a vector while a table is open, so all vectors are finished here and
  // only their offsets are kept.
  std::vector<fb::CatModelV14> cats;
  for (const auto& cat : CatRepo)
    cats.emplace_back(fb::CatType(cat.Type), cat.FirstMetTime.GetValue(), std::uint8_t(cat.Relationship),
                      cat.Interiors.GetMask().Flat(), cat.Treasures.Flat(),
                      cat.FriendMedalDate ? cat.FriendMedalDate->GetValue() : std::uint16_t{0});
  const auto catVector = builder.CreateVectorOfStructs(cats);
  const auto missionVector = builder.CreateVector(MissionResult.ExposeData());
  const auto normalVector = builder.CreateVector(NonogramNormalModeResultRepo.Flat());
  const auto hardVector = builder.CreateVector(NonogramHardModeResultRepo.Flat());
  // The difficulty is saved as its number plus 2, so a reader has to take the 2 off again.
  std::vector<fb::NonogramThemeRewardKey> rewards;
  for (const auto& key : NonogramThemeRewards.List())
    rewards.emplace_back(std::uint8_t(unsigned(key.Difficulty) + 2), key.ThemeIndex);
  const auto rewardVector = builder.CreateVectorOfStructs(rewards);
  // Achievements still at Stage0 are left out, so a key missing from the document means that
  // stage.
  std::vector<fb::AchievementModelV3> achievements;
  for (const auto& a : AchievementRepo.List())
    if (a.CurrentStage != AchievementStage::Stage0)
      achievements.emplace_back(a.Key, std::uint8_t(a.CurrentStage));
  const auto achievementVector = builder.CreateVectorOfStructs(achievements);
  std::vector<fb::GiftUncoverModelV13> gifts;
  for (const auto& [gift, mask] : GiftUncoverRegistry.Map()) gifts.emplace_back(gift, mask);
  const auto giftVector = builder.CreateVectorOfStructs(gifts);
  std::vector<fb::TreasureProgressModelV13> treasures;
  for (const auto& [cat, pieces] : TreasureProgressRepo.Map())
    treasures.emplace_back(fb::CatType(cat), pieces);
  const auto treasureVector = builder.CreateVectorOfStructs(treasures);
  // A full referee list becomes a single invalid id here, so the vector's length is not always the
  // referee count.
  const auto refereeVector = builder.CreateVector(Referral.Flat());
  std::vector<fb::IAPModel> purchases;
  for (const auto& p : IAPHistory.List())
    purchases.emplace_back(std::uint8_t(p.ProductType), p.TransactionId, p.Processed);
  const auto purchaseVector = builder.CreateVectorOfStructs(purchases);

  // The table takes these structs by pointer and copies them when they are added, so they must
  // live until the add calls below.
  const fb::Wallet wallet(Wallet.RawGold(), Wallet.RawGem(), Wallet.RawHint());
  const auto pencil = PencilState.Flat();
  const fb::PencilStateV15 pencils(pencil.pencil, pencil.checkpoint, pencil.infinite);
  const fb::MissionProgressModelV8 mainMission(MainMissionProgress.RawRequester(),
                                               MainMissionProgress.RawSubIndex());
  const fb::MissionProgressModelV8 sideMission(SideMissionProgress.RawRequester(),
                                               SideMissionProgress.RawSubIndex());
  const fb::NonogramProgressModelV6 progress(NonogramProgress.NormalLevel, NonogramProgress.HardLevel,
                                             NonogramProgress.EasySwitchOffLevel);
  const fb::TotemStateV5 totem(TotemState.CatInProgress, TotemState.HappyCats.Flat());
  const fb::PremiumCatEventModelV11 premium(std::uint8_t(PremiumCatEvent.EngagingCat),
                                            std::uint8_t(PremiumCatEvent.CurrentStage));
  const fb::StatisticsV15 statistics(Statistics.LastPlayDate.Flat(), Statistics.ConsecutivePlayDays,
                                     Statistics.RewardedAdWatch,
                                     std::uint32_t(Statistics.GoldEarn.GetValue()), Statistics.GiftGave);

  // No vector or other table may be started on the builder from here until Finish.
  fb::UserDataLatestBuilder table(builder);
  table.add_save_id(SaveId);
  table.add_timestamp(SaveTimestamp.GetValue());
  // Writes the total, not the startup value: 1000 seconds at startup and 60 in this run give 1060.
  // PlayTimeOnStartup itself stays unchanged, so saving twice does not count the session twice.
  table.add_play_time_on_startup(std::uint32_t(CalculatePlayTime()));
  table.add_wallet(&wallet);
  table.add_pencil_state(&pencils);
  table.add_cat_model(catVector);
  table.add_mission_result(missionVector);
  table.add_main_mission_progress(&mainMission);
  table.add_side_mission_progress(&sideMission);
  table.add_chore_start_time(ChoreSchedule.StartTime.GetValue());
  table.add_nonogram_progress(&progress);
  table.add_nonogram_normal_mode_result(normalVector);
  table.add_nonogram_hard_mode_result(hardVector);
  table.add_nonogram_theme_reward(rewardVector);
  table.add_tower_skin_inven(TowerSkinInven.Flat());
  table.add_nonogram_skin_inven(NonogramSkinInven.Flat());
  table.add_achievement_model(achievementVector);
  table.add_totem_state(&totem);
  table.add_gift_slot_count(GiftSlotCount);
  table.add_gift_uncover_model(giftVector);
  table.add_treasure_progress_model(treasureVector);
  table.add_premium_cat_event(&premium);
  table.add_statistics(&statistics);
  table.add_flag_list(FlagList.Flags);
  table.add_referee(refereeVector);
  table.add_piggy_bank(PiggyBank.Flat());
  table.add_iap_model(purchaseVector);
  builder.Finish(table.Finish());

  // The buffer belongs to the builder, so it is copied before Clear. The size includes the version
  // byte, and the explicit length keeps zero bytes from ending the string.
  std::string bytes(reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize());
  builder.Clear();
  return bytes;
}

// Running it a second time changes nothing more, since each repair tests for or sets a final
// state.
void UserDataFixer::Fix(UserData& data, const IAchievementStages* stages) {
  NonogramLevelIndex fixed = 0;
  // Each difficulty is checked against its own results. If level 7 is to be played but 7 and 8 are
  // completed, it becomes 9.
  if (FixPlayLevel(data.NonogramNormalModeResultRepo, data.NonogramProgress.NormalLevel, fixed))
    data.NonogramProgress.NormalLevel = fixed;
  if (FixPlayLevel(data.NonogramHardModeResultRepo, data.NonogramProgress.HardLevel, fixed))
    data.NonogramProgress.HardLevel = fixed;
  // Without the stage tables this repair is skipped and the others still run.
  if (stages) {
    for (auto& model : data.AchievementRepo.Models())
      if ((model.CurrentStage == AchievementStage::Stage3 ||
           model.CurrentStage == AchievementStage::Stage4) &&
          stages->HasThreeStages(model.Key))
        model.CurrentStage = AchievementStage::AllCompleted;
  }
  // Any premium-cat event in progress ends here, whatever its stage.
  data.PremiumCatEvent.ForceStopEngaging();
  // The owner of the ad removal flag also gets tower skin 2. Testing first avoids the error that
  // Add logs for a skin already owned.
  if (data.FlagList.IsOn(FlagKey::RemovedBannerAndInterstitialAds) && data.TowerSkinInven.NotHas(2))
    data.TowerSkinInven.Add(2, "TowerSkinInven");
}

}  // namespace zintra
