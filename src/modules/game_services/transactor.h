// The game's way to change the player state: one recipe a game event, each a transaction of its
// type. Execute... recipes end their transaction; Begin... recipes leave it open for the caller to
// read back, play a scene, and end. A recipe refused because another is open returns false.
#pragma once
#include <memory>
#include <optional>

#include "lib/container/service_builder.h"
#include "modules/game_models/command_payloads.h"
#include "modules/game_services/command_applier.h"
#include "modules/game_services/save_flag.h"

namespace zintra {

class Transactor final : public ITransactor {
 public:
  static void DescribeService(wirra::ServiceBuilder<Transactor>& s) { s.Implements<ITransactor>(); }
  Transactor(std::shared_ptr<SaveFlag> flag, std::shared_ptr<SessionStore> session,
             std::shared_ptr<UserData> data, std::shared_ptr<UserPref> pref,
             std::shared_ptr<TransactionNotifier> notifier, std::shared_ptr<const IRecipeTables> tables);
  std::shared_ptr<TransactionNotifier> Notifier;

  bool IsRunning() const override { return _core.IsRunning(); }
  bool TryGetCommand(CommandType type, Command& found) const override {
    return _core.TryGetCommand(type, found);
  }
  void AddCommand(const Command& command) override { _core.AddCommand(command); }
  bool Begin(TransactionType type) override { return _core.Begin(type); }
  void Apply() override { _core.Apply(); }
  void End() override;  // marks the save dirty

  bool ExecuteAdRewardPencil(Pencil amount);
  bool ExecuteAdRewardPencilAndGold(Pencil pencils, Gold gold);
  bool BeginChoreReschedule(bool immediate);
  bool BeginChoreComplete(bool isRewardPencil);
  bool ExecuteDebugMoneyPlus(CurrencyType currency);
  bool ExecuteDebugMoneyMinus(CurrencyType currency, int amount);
  bool ExecuteDebugAddCat(CatType cat);
  bool ExecuteGiftGive(GiftKey gift, std::uint8_t slot, StandardTime time, CatType cat, bool isFree,
                       bool& matched, Gem& reward);
  bool ExecuteGiftSlotUnlock(std::uint8_t resultingSlotCount);
  bool ExecuteGiftSlotQuickRestock();
  bool ExecuteTreasureInvenUnlock(CatType cat);
  bool ExecuteTreasurePhotoUnlock(TreasureKey key);
  bool ExecuteTreasurePhotoAddPiece(TreasureKey key);
  bool ExecuteTreasureClaim(TreasureKey key);
  bool ExecuteInteriorPurchase(InteriorKey key);
  bool BeginAchievementComplete(AchievementKey key, AchievementStage nextStage);
  bool ExecuteVisitCommunityReward();
  bool ExecuteDevLetterReward();
  bool ExecutePremiumCatTaskReward(CatType cat, PremiumCatTaskStage stage, std::optional<RewardData>& reward);
  bool ExecuteNonogramSkinPurchase(NonogramSkinKey skin);
  bool ExecuteTowerSkinPurchase(TowerSkinKey skin);
  bool ExecuteReferralAddRefereeAndClaimReward(SaveId refereeId);
  bool BeginMissionStart(MissionKey key);
  bool ExecuteMissionStart(MissionKey key);
  bool BeginMissionComplete(MissionKey key);
  bool BeginCatPurchase(CatType cat);
  bool ExecuteNonogramUnlockLevel(std::optional<Pencil> cost, StandardTime time);
  bool BeginNonogramWin(NonogramLevelKey key, int starCount, std::int32_t playTime, int& oldStarCount);
  bool ExecuteNonogramRefillHintItem();
  bool ExecuteNonogramUseHintItem();
  // A completed theme's gold, once: refused when the theme has no reward waiting.
  bool ExecuteNonogramThemeRewardClaim(NonogramThemeRewardKey key);
  void ExecuteUpdateLastPlayDate(GameDate date);
  void ExecuteResetConsecutivePlayDays();
  void ExecuteIncreaseConsecutivePlayDays();
  bool ExecuteTotemMissionStart(CatType cat);
  bool ExecuteTotemMissionComplete(CatType cat);
  bool ExecuteOtherlandEntranceOpen();
  bool ExecuteCatRelationshipToMax(CatType cat);

  static Command CreateCommandForReward(RewardData reward);
  static StandardTime CaptureChoreStartTime();

 private:
  bool Execute(TransactionType type, std::initializer_list<Command> commands);
  const IRecipeTables& Tables() const;
  std::shared_ptr<SaveFlag> _saveFlag;
  std::shared_ptr<SessionStore> _session;
  std::shared_ptr<UserData> _data;
  std::shared_ptr<UserPref> _pref;
  std::shared_ptr<const IRecipeTables> _tables;
  TransactorCore _core;
};

// Amounts read back from an open transaction by the callers of Begin... recipes. The Get forms
// throw when the transaction holds no such command.
struct TransactorCommandGetter {
  static GoldPlusCommand GetGoldPlus(const ITransactor& t) {
    return GoldPlusCommand::From(TransactorUtils::GetCommand(t, CommandType::GoldPlus));
  }
  static PencilPlusCommand GetPencilPlus(const ITransactor& t) {
    return PencilPlusCommand::From(TransactorUtils::GetCommand(t, CommandType::PencilPlus));
  }
  static bool TryGetPencilPlus(const ITransactor& t, PencilPlusCommand& out);
  static bool TryGetCatAdvanceRelationship(const ITransactor& t, CatAdvanceRelationshipCommand& out);
  static AchievementUpdateStageCommand GetAchievementUpdateStage(const ITransactor& t) {
    return AchievementUpdateStageCommand::From(
        TransactorUtils::GetCommand(t, CommandType::AchievementUpdateStage));
  }
};

}  // namespace zintra
