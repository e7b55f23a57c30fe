// The player's whole saved state: one part per concern of the game plus the save's identity and
// clocks. Features read it freely and change it only through transactions of commands.
#pragma once
#include <memory>
#include <span>
#include <string>

#include "modules/game_models/cat_repo.h"
#include "modules/game_models/collections.h"
#include "modules/game_models/mission_progress.h"
#include "modules/game_models/nonogram_progress.h"
#include "modules/game_models/pencil_state.h"
#include "modules/game_models/small_parts.h"
#include "modules/game_models/wallet.h"

namespace zintra {

// What the load repairs need from the design tables.
class IAchievementStages {
 public:
  virtual ~IAchievementStages() = default;
  // Achievements of three stages, which can never stand at stage 3 or 4.
  virtual bool HasThreeStages(AchievementKey key) const = 0;
};

struct NonogramResultHub {
  NonogramResultRepo& Normal;
  NonogramResultRepo& Hard;
  NonogramResultRepo& operator[](NonogramDifficulty d) const {
    return NonogramDifficultyUtils::IsNormal(d) ? Normal : Hard;
  }
  bool IsCompleted(NonogramLevelKey key) const { return (*this)[key.difficulty].IsCompleted(key.levelIndex); }
};

class UserData {
 public:
  static constexpr int CurrentSchemaVersion = 15;
  zintra::SaveId SaveId = 0;
  zintra::StandardTime SaveTimestamp;
  std::int32_t PlayTimeOnStartup = 0;
  zintra::Wallet Wallet;
  zintra::PencilState PencilState = zintra::PencilState::CreateNewbie();
  zintra::CatRepo CatRepo;
  zintra::MissionResultRepo MissionResult;
  zintra::MissionProgressModel MainMissionProgress, SideMissionProgress;
  zintra::ChoreScheduleModel ChoreSchedule;
  zintra::NonogramProgressModel NonogramProgress;
  zintra::NonogramResultRepo NonogramNormalModeResultRepo{{}, NonogramDifficulty::Normal};
  zintra::NonogramResultRepo NonogramHardModeResultRepo{{}, NonogramDifficulty::Hard};
  zintra::NonogramThemeRewardRegistry NonogramThemeRewards;
  zintra::TowerSkinInven TowerSkinInven;
  zintra::NonogramSkinInven NonogramSkinInven;
  zintra::AchievementRepo AchievementRepo;
  zintra::TotemState TotemState;
  std::uint8_t GiftSlotCount = 2;
  zintra::GiftUncoverRegistry GiftUncoverRegistry;
  zintra::TreasureProgressRepo TreasureProgressRepo;
  zintra::PremiumCatEventModel PremiumCatEvent;
  zintra::Statistics Statistics;
  zintra::FlagList FlagList;
  zintra::ReferralModel Referral;
  zintra::PiggyBankModel PiggyBank;
  zintra::IAPHistory IAPHistory;

  MissionProgressHub MissionProgress() { return {MainMissionProgress, SideMissionProgress}; }
  NonogramResultHub NonogramResult() { return {NonogramNormalModeResultRepo, NonogramHardModeResultRepo}; }
  NonogramResultRepo& GetNonogramResultRepo(NonogramDifficulty d) { return NonogramResult()[d]; }
  TowerLevel GetTowerLevel() const { return MissionResult.GetTowerLevel(); }
  int TowerStorey() const { return CatRepo.Count(); }
  bool HasEverBeenSaved() const { return SaveTimestamp != StandardTime::Zero; }
  std::int32_t CalculatePlayTime() const;

  static std::shared_ptr<UserData> CreateNewbie(StandardTime time);
  // The save document of this state, version 15, the version byte last.
  std::string Flat() const;
  // Reads a document of any version 1 to 15 after verifying its layout, migrates and repairs it;
  // throws SaveFormatError for anything it cannot read.
  static std::shared_ptr<UserData> Create(std::span<const std::uint8_t> bytes,
                                          const IAchievementStages* stages = nullptr);
  static std::shared_ptr<UserData> Create(std::string_view bytes, const IAchievementStages* stages = nullptr);
  static int GetSchemaVersion(std::span<const std::uint8_t> bytes) {
    return bytes.empty() ? -1 : bytes.back();
  }
};

struct SaveFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct UserDataFixer {
  static void Fix(UserData& data, const IAchievementStages* stages);
};

// Seconds of unscaled time played in this run, counted from the first ask.
struct PlayTime {
  static std::int32_t GetSessionPlayTime();
};

struct UserDataExtensions {
  static bool HasPurchaseInfinitePencil(const UserData& d) { return d.NonogramSkinInven.Has(22); }
  static bool HasPurchasePencilPromotion(const UserData& d) { return d.NonogramSkinInven.Has(8); }
  static bool HasPurchaseRemoveAds(const UserData& d) {
    return d.FlagList.IsOn(FlagKey::RemovedBannerAndInterstitialAds);
  }
};

}  // namespace zintra
