/*
 * Turns each game action into one transaction: Begin opens it on the core, commands are added, and
 * End closes it and marks the save dirty. Execute methods run the whole sequence, while Begin
 * methods return with the transaction open, so the caller can add to it and has to call End. While
 * one is open, another is refused with false. In methods that call Tables(), the lookup comes
 * before Begin, so a lookup that throws leaves no transaction open. A few methods also write the
 * session store or the preferences directly, outside the commands.
 */
#include "modules/game_services/transactor.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "modules/game_base/config.h"

namespace zintra {

// data, pref, notifier and tables are copied rather than moved because they are used again to
// build the core. The state read here through _data is therefore the same object that the
// CommandApplier is given.
Transactor::Transactor(std::shared_ptr<SaveFlag> flag, std::shared_ptr<SessionStore> session,
                       std::shared_ptr<UserData> data, std::shared_ptr<UserPref> pref,
                       std::shared_ptr<TransactionNotifier> notifier,
                       std::shared_ptr<const IRecipeTables> tables)
    : Notifier(notifier),
      _saveFlag(std::move(flag)),
      _session(std::move(session)),
      _data(data),
      _pref(pref),
      _tables(tables),
      _core(std::make_shared<CommandApplier>(data, pref, tables), notifier) {}

// Every path that closes a transaction in this class goes through here, since calling _core.End()
// alone would leave IsDirty unset and SaveSystem::Tick would not write the change. The flag is
// raised only once the core's End has returned.
void Transactor::End() {
  _core.End();
  _saveFlag->IsDirty = true;
}

const IRecipeTables& Transactor::Tables() const {
  if (!_tables) throw std::logic_error("the design tables are not loaded");
  return *_tables;
}

// Commands are added in list order. The list is built before Begin is tried, so its arguments are
// evaluated even when the transaction is then refused.
bool Transactor::Execute(TransactionType type, std::initializer_list<Command> commands) {
  if (!_core.Begin(type)) return false;
  for (const auto& c : commands) _core.AddCommand(c);
  End();
  return true;
}

// The meaning of Param() depends on the type: an amount for pencils, a key number for the two
// skins. A new reward type needs a case here, or it ends in the throw below the switch.
Command Transactor::CreateCommandForReward(RewardData reward) {
  switch (reward.Type()) {
    case RewardType::Pencil:
      return PencilPlusCommand(Pencil(reward.Param()));
    case RewardType::NonogramSkin:
      return NonogramSkinAddCommand{NonogramSkinKey(reward.Param())};
    case RewardType::TowerSkin:
      return TowerSkinAddCommand{TowerSkinKey(reward.Param())};
  }
  throw std::out_of_range("RewardType");
}

// 1800 seconds puts the next chore 30 minutes from now: captured at 10:00, it starts at 10:30.
StandardTime Transactor::CaptureChoreStartTime() {
  return Chrono::Now().AddSeconds(1800);
}

bool Transactor::ExecuteAdRewardPencil(Pencil amount) {
  return Execute(TransactionType::AdRewardPencil, {PencilPlusCommand(amount)});
}
bool Transactor::ExecuteAdRewardPencilAndGold(Pencil pencils, Gold gold) {
  return Execute(TransactionType::AdRewardPencilAndGold, {PencilPlusCommand(pencils), GoldPlusCommand(gold)});
}
bool Transactor::BeginChoreReschedule(bool immediate) {
  if (!_core.Begin(TransactionType::ChoreReschedule)) return false;
  // StandardTime::Zero stands for an immediate start; otherwise the full 30 minute wait begins
  // again.
  _core.AddCommand(ChoreRescheduleCommand{immediate ? StandardTime::Zero : CaptureChoreStartTime()});
  return true;
}
// The next chore is scheduled in the same transaction that pays for this one, so the wait counts
// from completion. The reward is either pencils or gold, not both.
bool Transactor::BeginChoreComplete(bool isRewardPencil) {
  if (!_core.Begin(TransactionType::ChoreComplete)) return false;
  _core.AddCommand(ChoreRescheduleCommand{CaptureChoreStartTime()});
  if (isRewardPencil)
    _core.AddCommand(PencilPlusCommand(Config::Chore_Reward_Pencil));
  else
    _core.AddCommand(GoldPlusCommand(Config::Chore_Reward_Gold));
  return true;
}
// Any currency but gems and gold throws before a transaction is opened.
bool Transactor::ExecuteDebugMoneyPlus(CurrencyType currency) {
  if (currency == CurrencyType::Gem)
    return Execute(TransactionType::DebugMoneyPlus, {GemPlusCommand(Gem(100))});
  if (currency == CurrencyType::Gold)
    return Execute(TransactionType::DebugMoneyPlus, {GoldPlusCommand(Gold(100))});
  throw std::out_of_range("currencyType");
}
bool Transactor::ExecuteDebugMoneyMinus(CurrencyType currency, int amount) {
  if (currency == CurrencyType::Gem)
    return Execute(TransactionType::DebugMoneyMinus, {GemMinusCommand(Gem(amount))});
  if (currency == CurrencyType::Gold)
    return Execute(TransactionType::DebugMoneyMinus, {GoldMinusCommand(Gold(amount))});
  throw std::out_of_range("currencyType");
}
bool Transactor::ExecuteDebugAddCat(CatType cat) {
  return Execute(TransactionType::DebugAddCat, {CatAddCommand{cat, Chrono::Now()}});
}

bool Transactor::ExecuteGiftGive(GiftKey gift, std::uint8_t slot, StandardTime time, CatType cat, bool isFree,
                                 bool& matched, Gem& reward) {
  // The outputs are reset first, so a refused call leaves false and zero rather than the caller's
  // old values.
  matched = false;
  reward = Gem::Zero;
  // A running transaction is tested before the tables are read. Begin is still called in that
  // case, for its refusal and its log entry, and the same pattern recurs in the other methods that
  // need a table value.
  if (_core.IsRunning()) return _core.Begin(TransactionType::GiftGive);
  const GiftTableEntry entry = Tables().Gift(gift);
  _core.Begin(TransactionType::GiftGive);
  reward = entry.MatchReward;
  std::uint8_t matchIndex = 255;
  matched = entry.TryGetMatchIndex(cat, matchIndex);
  // A cat that does not match earns one gem less, but a reward of one or zero is not lowered. A
  // MatchReward of 3 pays 3 on a match and 2 otherwise, while a MatchReward of 1 pays 1 either
  // way.
  if (!matched && reward > Gem::One) reward = reward - Gem::One;
  if (!isFree) _core.AddCommand(GoldMinusCommand(entry.Price));
  _core.AddCommand(GemPlusCommand(reward));
  _core.AddCommand(GiftSlotEjectCommand{slot, time});
  _core.AddCommand(GiftGaveIncreaseCommand{});
  // The mask holds one bit for each match index and starts at 0, so a gift with no record yet
  // counts as having no match uncovered.
  std::uint8_t mask = 0;
  if (!_data->GiftUncoverRegistry.TryGetMask(gift, mask)) _core.AddCommand(GiftUncoverCommand{gift});
  // Adds the command only for a match not seen before. With mask 5 (bits 0 and 2), index 1 gives
  // (5 >> 1) & 1 = 0 and is uncovered now, while index 2 gives 1 and is skipped. Testing matched
  // first keeps the placeholder index 255 out of the shift.
  if (matched && !((mask >> matchIndex) & 1)) _core.AddCommand(GiftMatchUncoverCommand{gift, matchIndex});
  End();
  return true;
}

// resultingSlotCount, the count after the purchase, only selects the price; GiftSlotAddCommand
// carries no count of its own.
bool Transactor::ExecuteGiftSlotUnlock(std::uint8_t resultingSlotCount) {
  if (_core.IsRunning()) return _core.Begin(TransactionType::GiftSlotPurchase);
  const Gold price = Tables().GiftSlotPrice(resultingSlotCount);
  _core.Begin(TransactionType::GiftSlotPurchase);
  _core.AddCommand(GoldMinusCommand(price));
  _core.AddCommand(GiftSlotAddCommand{});
  End();
  return true;
}
bool Transactor::ExecuteGiftSlotQuickRestock() {
  return Execute(TransactionType::GiftSlotQuickRestock, {GoldMinusCommand(Config::Gift_QuickRestockPrice)});
}
bool Transactor::ExecuteTreasureInvenUnlock(CatType cat) {
  return Execute(TransactionType::TreasureInvenUnlock, {TreasureInvenUnlockCommand(cat)});
}
bool Transactor::ExecuteTreasurePhotoUnlock(TreasureKey key) {
  return Execute(TransactionType::TreasurePhotoUnlock, {TreasureProgressStartCommand(key.Cat())});
}
bool Transactor::ExecuteTreasurePhotoAddPiece(TreasureKey key) {
  return Execute(TransactionType::TreasurePhotoAddPiece,
                 {GemMinusCommand(Gem::One), TreasureProgressAddCommand(key.Cat())});
}
bool Transactor::ExecuteTreasureClaim(TreasureKey key) {
  if (!_core.Begin(TransactionType::TreasureClaim)) return false;
  _core.AddCommand(TreasureAddCommand{key});
  _core.AddCommand(TreasureProgressEndCommand(key.Cat()));
  // Only the third treasure of a cat also sets its friend medal, in the same transaction as the
  // claim.
  if (key.Index() == TreasureIndex::Third) _core.AddCommand(FriendMedalSetCommand(key.Cat()));
  End();
  return true;
}
bool Transactor::ExecuteInteriorPurchase(InteriorKey key) {
  if (_core.IsRunning()) return _core.Begin(TransactionType::InteriorPurchase);  // logs and refuses
  const Gold price = Tables().InteriorPrice(key);
  return Execute(TransactionType::InteriorPurchase, {GoldMinusCommand(price), InteriorAddCommand{key}});
}
// nextStage is stored as the caller gives it. The table only decides whether the fixed reward is
// gold or pencils.
bool Transactor::BeginAchievementComplete(AchievementKey key, AchievementStage nextStage) {
  if (_core.IsRunning()) return _core.Begin(TransactionType::AchievementComplete);
  const bool gold = Tables().IsAchievementRewardGold(key);
  _core.Begin(TransactionType::AchievementComplete);
  _core.AddCommand(AchievementUpdateStageCommand{key, nextStage});
  if (gold)
    _core.AddCommand(GoldPlusCommand(Config::Achievement_RewardGoldAmount));
  else
    _core.AddCommand(PencilPlusCommand(Config::Achievement_RewardPencilAmount));
  return true;
}
bool Transactor::ExecuteVisitCommunityReward() {
  return Execute(TransactionType::VisitCommunityReward,
                 {FlagSetCommand{FlagKey::VisitCommunityRewardReceived},
                  PencilPlusCommand(Config::VisitCommunityReward)});
}
bool Transactor::ExecuteDevLetterReward() {
  return Execute(
      TransactionType::DevLetterClaimReward,
      {FlagSetCommand{FlagKey::DevelopersLetterRewardClaimed}, GoldPlusCommand(Config::DevLetter_GoldReward),
       PencilPlusCommand(Config::DevLetter_PencilReward)});
}
bool Transactor::ExecutePremiumCatTaskReward(CatType cat, PremiumCatTaskStage stage,
                                             std::optional<RewardData>& reward) {
  // reward stays empty when the call is refused or the lookup throws, so a value in it means the
  // transaction was opened.
  reward.reset();
  if (_core.IsRunning()) return _core.Begin(TransactionType::PremiumCatTaskReward);
  const RewardData found = Tables().PremiumCatReward(cat, stage);
  _core.Begin(TransactionType::PremiumCatTaskReward);
  // The last stage has no successor, so it ends the engagement instead of advancing. Any other
  // stage moves to the next number, which relies on the enum values being consecutive.
  if (stage == PremiumCatTaskStage::StageLast)
    _core.AddCommand(PremiumCatEventStopEngagingCommand(cat));
  else
    _core.AddCommand(PremiumCatEventAdvanceStageCommand{cat, PremiumCatTaskStage(unsigned(stage) + 1)});
  reward = found;
  _core.AddCommand(CreateCommandForReward(*reward));
  End();
  return true;
}
bool Transactor::ExecuteNonogramSkinPurchase(NonogramSkinKey skin) {
  // A skin that cannot be bought is a caller's mistake and throws, even while another transaction
  // runs; a busy core merely returns false.
  if (skin == NonogramSkinKey::CherryBlossom)
    throw std::invalid_argument("CherryBlossom skin is not for sale.");
  if (_core.IsRunning()) return _core.Begin(TransactionType::NonogramSkinPurchase);
  const Gold price = Tables().NonogramSkinPrice(skin);
  if (!_core.Begin(TransactionType::NonogramSkinPurchase)) return false;
  _core.AddCommand(NonogramSkinAddCommand{skin});
  // A free skin is added without a gold command, so subscribers to GoldMinus hear nothing of it.
  if (price != Gold::Zero) _core.AddCommand(GoldMinusCommand(price));
  End();
  return true;
}
bool Transactor::ExecuteTowerSkinPurchase(TowerSkinKey skin) {
  if (TowerSkinKeyUtils::IsPremium(skin))
    throw std::invalid_argument("프리미엄 스킨은 골드로 구매할 수 없습니다.");
  if (_core.IsRunning()) return _core.Begin(TransactionType::TowerSkinPurchase);
  const Gold price = Tables().TowerSkinPrice(skin);
  if (!_core.Begin(TransactionType::TowerSkinPurchase)) return false;
  _core.AddCommand(TowerSkinAddCommand{skin});
  // As with nonogram skins, a price of zero adds no spending command.
  if (price != Gold::Zero) _core.AddCommand(GoldMinusCommand(price));
  End();
  return true;
}

bool Transactor::ExecuteReferralAddRefereeAndClaimReward(SaveId refereeId) {
  if (!_core.Begin(TransactionType::ReferralAddReferee)) return false;
  _core.AddCommand(ReferralAddRefereeCommand{refereeId});
  // The rewards stand in the order in which referees are added, so moving an entry changes what a
  // given referee pays.
  static constexpr RewardData kRewards[] = {
      RewardData::MakePencil(Config::Referral_RewardPencil_1),
      RewardData::MakePencil(Config::Referral_RewardPencil_2),
      RewardData::MakeNonogramSkin(std::uint8_t(NonogramSkinKey::Space)),
      RewardData::MakePencil(Config::Referral_RewardPencil_3),
      RewardData::MakeTowerSkin(TowerSkinKey::Space)};
  // Positions count from 1 and the array from 0. A Count() of 2 read here gives position 3 and
  // kRewards[2], the nonogram skin; counts 0 to 4 cover the five rewards.
  const int position = _data->Referral.Count() + 1;
  if (position < 1 || position > 5) throw std::out_of_range("refereeCount");
  const RewardData reward = kRewards[position - 1];
  _core.AddCommand(CreateCommandForReward(reward));
  // The badge bit is written straight to the preferences, not through a command, and is skipped
  // when there are none. The skin's key number serves as the bit index.
  if (_pref && reward.Type() == RewardType::NonogramSkin)
    _pref->SetBit(_pref->NonogramSkinNotiBadgeState, reward.Param());
  if (_pref && reward.Type() == RewardType::TowerSkin)
    _pref->SetBit(_pref->TowerSkinNotiBadgeState, reward.Param());
  End();
  return true;
}

bool Transactor::BeginMissionStart(MissionKey key) {
  if (!_core.Begin(TransactionType::MissionStart)) return false;
  _core.AddCommand(MissionStartCommand{key});
  return true;
}
bool Transactor::ExecuteMissionStart(MissionKey key) {
  if (!BeginMissionStart(key)) return false;
  End();
  return true;
}
bool Transactor::BeginMissionComplete(MissionKey key) {
  if (!_core.Begin(TransactionType::MissionComplete)) return false;
  _core.AddCommand(MissionCompleteCommand{key});
  const Relationship after = key.GetRelationshipAfterMissionComplete();
  // Relationship::Zero means that this mission leaves the requester's relationship as it is, so no
  // command is added for it.
  if (after != Relationship::Zero) _core.AddCommand(CatAdvanceRelationshipCommand{key.Requester(), after});
  _core.AddCommand(PencilPlusCommand(Config::Mission_Reward_Pencil));
  return true;
}
bool Transactor::BeginCatPurchase(CatType cat) {
  if (!_core.Begin(TransactionType::CatPurchase)) return false;
  _core.AddCommand(CatAddCommand{cat, Chrono::Now()});
  // An empty price means that no gold is charged for this cat; the cat and the pencil reward are
  // added all the same.
  if (_tables)
    if (const auto price = _tables->CatUnlockingPrice(cat)) _core.AddCommand(GoldMinusCommand(*price));
  _core.AddCommand(PencilPlusCommand(Config::NewCat_Reward_Pencil));
  return true;
}
bool Transactor::ExecuteNonogramUnlockLevel(std::optional<Pencil> cost, StandardTime time) {
  if (!_core.Begin(TransactionType::NonogramUnlockLevel)) return false;
  // Without a cost the transaction has no commands, yet it still runs through End and so marks the
  // save dirty.
  if (cost) _core.AddCommand(PencilSpendCommand{*cost, time});
  End();
  return true;
}

bool Transactor::BeginNonogramWin(NonogramLevelKey key, int starCount, std::int32_t playTime,
                                  int& oldStarCount) {
  oldStarCount = 0;
  if (!_core.Begin(TransactionType::NonogramWin)) return false;
  auto& repo = _data->GetNonogramResultRepo(key.difficulty);
  // The earlier star count has to be read before the completion command is added, because the
  // gold, the stored maximum and the first-win test below all depend on it.
  oldStarCount = repo.GetStarCount(key.levelIndex);
  const Gold gold = NonogramRewardAnalyzer::AnalyzeRewardForStarCount(key.difficulty, oldStarCount, starCount)
                        .AdditionalReward;
  if (gold > Gold::Zero) _core.AddCommand(GoldPlusCommand(gold));
  // The larger count is kept, so a replay cannot lower a result: 3 stars before and 1 now stores
  // 3.
  _core.AddCommand(NonogramLevelCompleteCommand{key, std::max(oldStarCount, starCount)});
  // Progress moves on only when the level just won is the current one; replaying an earlier level
  // leaves it alone.
  if (_data->NonogramProgress[key.difficulty] == key.levelIndex)
    _core.AddCommand(NonogramLevelChangeCommand{key.Next()});
  // Everything below is for a level that had no stars yet. A replay neither fills the piggy bank
  // nor touches the count of fast wins.
  if (oldStarCount != 0) return true;
  auto& piggy = _data->PiggyBank;
  if (piggy.IsAccessible() && piggy.IsNotFull() && _data->CatRepo.Has(Config::PiggyBank_UnlockCatType)) {
    // A normal level advances the bank by 1 and any other difficulty by 2. The same step is kept
    // in the session store, where Fetch() hands it out once and resets it to 0.
    const std::uint8_t step = NonogramDifficultyUtils::IsNormal(key.difficulty) ? 1 : 2;
    _core.AddCommand(PiggyBankAdvanceCommand{step, GameDateV2::Today()});
    _session->PiggyBankLastReward.Set(step);
  }
  if (_data->NonogramProgress.IsEasySwitchOn() && NonogramDifficultyUtils::IsNormal(key.difficulty)) {
    // Counts fast wins in a row: 8 seconds adds one, 9 seconds or more starts again from 0. The
    // count lives in the session store, so it covers one run of the app, and wins on other
    // difficulties neither add to it nor reset it.
    if (playTime < 9) {
      if (++_session->Under9SecondsInARow >= Config::Nonogram_EasySwitchOffThreshold)
        _core.AddCommand(NonogramEasySwitchOffCommand{key.levelIndex});
    } else {
      _session->Under9SecondsInARow = 0;
    }
  }
  return true;
}

bool Transactor::ExecuteNonogramRefillHintItem() {
  return Execute(TransactionType::NonogramRefillHintItem,
                 {HintItemPlusCommand{std::uint16_t(Config::Nonogram_HintItemRefillCount)}});
}
bool Transactor::ExecuteNonogramUseHintItem() {
  return Execute(TransactionType::NonogramUseHintItem, {HintItemUseCommand{}});
}
bool Transactor::ExecuteNonogramThemeRewardClaim(NonogramThemeRewardKey key) {
  // A claim that lost the race to an earlier one pays nothing.
  if (!_data->NonogramThemeRewards.Contains(key)) return false;
  // Removing the key and paying the gold share one transaction, which is what lets the check above
  // turn away a second claim.
  return Execute(
      TransactionType::NonogramThemeRewardClaim,
      {NonogramThemeRewardUnsetCommand{key}, GoldPlusCommand(Config::NonogramThemeComplete_Reward)});
}
// This and the next two methods return nothing, so a refusal by a busy core is not reported to the
// caller.
void Transactor::ExecuteUpdateLastPlayDate(GameDate date) {
  Execute(TransactionType::StatisticsUpdateLastPlayDate, {LastPlayDateUpdateCommand{date}});
}
void Transactor::ExecuteResetConsecutivePlayDays() {
  Execute(TransactionType::StatisticsResetConsecutivePlayDays, {ConsecutivePlayDaysResetCommand{}});
}
void Transactor::ExecuteIncreaseConsecutivePlayDays() {
  Execute(TransactionType::StatisticsIncreaseConsecutivePlayDays, {ConsecutivePlayDaysIncreaseCommand{}});
}
bool Transactor::ExecuteTotemMissionStart(CatType cat) {
  return Execute(TransactionType::TotemMissionStart, {TotemStateSetCatInProgressCommand(cat)});
}
bool Transactor::ExecuteTotemMissionComplete(CatType cat) {
  return Execute(TransactionType::TotemMissionComplete,
                 {TotemStateChangeCatToHappyCommand(cat), GoldPlusCommand(Config::TotemMission_GoldReward)});
}
bool Transactor::ExecuteOtherlandEntranceOpen() {
  return Execute(TransactionType::OtherlandEntranceOpen, {FlagSetCommand{FlagKey::OtherlandOpen}});
}
bool Transactor::ExecuteCatRelationshipToMax(CatType cat) {
  return Execute(TransactionType::CatRelationshipToMax,
                 {CatAdvanceRelationshipCommand{cat, Relationship::Last}});
}

// out is assigned whether or not the command was found; when the result is false it comes from a
// default Command and carries no reward to show.
bool TransactorCommandGetter::TryGetPencilPlus(const ITransactor& t, PencilPlusCommand& out) {
  Command c;
  const bool found = t.TryGetCommand(CommandType::PencilPlus, c);
  out = PencilPlusCommand::From(c);
  return found;
}

// Follows the same rule as TryGetPencilPlus: read out only when the result is true.
bool TransactorCommandGetter::TryGetCatAdvanceRelationship(const ITransactor& t,
                                                           CatAdvanceRelationshipCommand& out) {
  Command c;
  const bool found = t.TryGetCommand(CommandType::CatAdvanceRelationship, c);
  out = CatAdvanceRelationshipCommand::From(c);
  return found;
}

}  // namespace zintra
