/*
 * Carries out commands on the player's state, one at a time. Apply switches on the command's type,
 * decodes the payload with that type's From and changes the matching part of the user data.
 * Several cases log a step that is out of order and still carry it out, while a type without a
 * case throws. News marks and gift slots live in a preferences object that may be absent; their
 * changes are then skipped.
 */
#include "modules/game_services/command_applier.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "modules/game_models/command_payloads.h"

namespace zintra {

// Gives the position of the cat among the matches, the first one if it is listed twice: a cat in
// third place gives 2. On failure the index is set to 255, so use it only when the result is true.
bool GiftTableEntry::TryGetMatchIndex(CatType cat, std::uint8_t& index) const {
  for (std::size_t i = 0; i < Matches.size(); ++i) {
    if (Matches[i] == cat) {
      index = std::uint8_t(i);
      return true;
    }
  }
  index = 255;
  return false;
}

// Records the stars of a level and compares its theme before and after. With one level left the
// theme goes from incomplete to complete and its reward is set; replaying a level of a finished
// theme sets nothing.
void CommandApplier::CompleteLevel(const Command& command) {
  const auto [key, stars] = NonogramLevelCompleteCommand::From(command);
  auto& repo = _data->GetNonogramResultRepo(key.difficulty);
  const int theme = key.GetThemeIndex();
  // Must be read before SetCompleted, which changes the repository in place. Read afterwards it
  // would equal the second test, and no reward would ever be set.
  const bool wasComplete = repo[theme].IsCompletedAll();
  repo.SetCompleted(key.levelIndex, stars);
  // A theme's reward becomes claimable exactly once, when its last level is first completed.
  if (!wasComplete && repo[theme].IsCompletedAll())
    _data->NonogramThemeRewards.Set({key.difficulty, NonogramThemeIndex(theme)});
}

// Nothing here remembers which commands were applied, so passing the same GoldPlus twice adds its
// amount twice.
void CommandApplier::Apply(const Command& c) {
  UserData& d = *_data;
  switch (c.Type) {
    case CommandType::GoldPlus: {
      const Gold amount = GoldPlusCommand::From(c).Amount;
      d.Wallet.PlusGold(amount);
      // The running total takes the full amount even when the wallet clamps: 1000 added to 65000
      // leaves 65535 in the wallet but raises GoldEarn by 1000. Spending does not lower it, and
      // the conflict resolver compares it between two saves.
      d.Statistics.GoldEarn = d.Statistics.GoldEarn + amount;
      break;
    }
    case CommandType::GoldMinus:
      d.Wallet.MinusGold(GoldMinusCommand::From(c).Amount);
      break;
    case CommandType::GemPlus:
      d.Wallet.PlusGem(GemPlusCommand::From(c).Amount);
      break;
    case CommandType::GemMinus:
      d.Wallet.MinusGem(GemMinusCommand::From(c).Amount);
      break;
    case CommandType::HintItemPlus:
      d.Wallet.PlusHintItem(HintItemPlusCommand::From(c).Amount);
      break;
    case CommandType::HintItemUse:
      // One hint per command. With none left, the wallet logs it and stays at 0.
      d.Wallet.MinusHintItem(1);
      break;
    case CommandType::PencilPlus:
      d.PencilState.Add(PencilPlusCommand::From(c).Amount);
      break;
    case CommandType::PencilSpend: {
      const auto p = PencilSpendCommand::From(c);
      d.PencilState.Spend(p.Amount, p.Time);
      break;
    }
    case CommandType::NonogramLevelComplete:
      CompleteLevel(c);
      break;
    case CommandType::NonogramLevelChange: {
      const auto key = NonogramLevelChangeCommand::From(c).Key;
      // Stored as given, whether it lies ahead of or behind the current level.
      d.NonogramProgress[key.difficulty] = key.levelIndex;
      break;
    }
    case CommandType::NonogramThemeRewardSet:
      d.NonogramThemeRewards.Set(NonogramThemeRewardSetCommand::From(c).Key);
      break;
    case CommandType::NonogramThemeRewardUnset:
      d.NonogramThemeRewards.Unset(NonogramThemeRewardUnsetCommand::From(c).Key);
      break;
    case CommandType::NonogramEasySwitchOff:
      d.NonogramProgress.TurnOffEasySwitch(NonogramEasySwitchOffCommand::From(c).LevelIndex);
      break;
    case CommandType::TowerSkinAdd: {
      const int skin = int(TowerSkinAddCommand::From(c).Value);
      // Granting a skin already owned does nothing; Add is not reached.
      if (d.TowerSkinInven.NotHas(skin)) d.TowerSkinInven.Add(skin, "TowerSkinInven");
      break;
    }
    case CommandType::NonogramSkinAdd: {
      const int skin = int(NonogramSkinAddCommand::From(c).Value);
      if (d.NonogramSkinInven.NotHas(skin)) d.NonogramSkinInven.Add(skin, "NonogramSkinInven");
      break;
    }
    case CommandType::CatAdd: {
      const auto p = CatAddCommand::From(c);
      CatRepoUtils::AddNewlyMovedIn(d.CatRepo, p.Cat, p.Time);
      break;
    }
    case CommandType::CatAdvanceRelationship: {
      const auto p = CatAdvanceRelationshipCommand::From(c);
      auto& cat = d.CatRepo[p.Cat];
      // Only a report: a target that is not the next step is logged and then stored all the same.
      if (p.TargetRelationship != RelationshipUtils::Next(cat.Relationship))
        eng::LogError("[CommandApplier] 새로운 Relationship 이 이전 Relationship 과 한계단 차이가 아닙니다.");
      cat.Relationship = p.TargetRelationship;
      break;
    }
    case CommandType::InteriorAdd: {
      const auto key = InteriorAddCommand::From(c).Key;
      d.CatRepo[key.Cat()].Interiors.Add(key.Index());
      break;
    }
    case CommandType::TreasureAdd: {
      const auto key = TreasureAddCommand::From(c).Key;
      d.CatRepo[key.Cat()].Treasures.Add(key.Index());
      break;
    }
    case CommandType::MissionStart:
      d.MissionProgress().SetInProgress(MissionStartCommand::From(c).Key);
      break;
    case CommandType::MissionComplete: {
      const auto key = MissionCompleteCommand::From(c).Key;
      // One command clears the progress and records the result, so a completed mission is not left
      // marked as under way.
      d.MissionProgress().SetToNotInProgress(key);
      d.MissionResult.SetMissionCompleted(key);
      break;
    }
    case CommandType::TotemStateSetCatInProgress:
      d.TotemState.CatInProgress = std::uint8_t(TotemStateSetCatInProgressCommand::From(c).Cat);
      break;
    case CommandType::TotemStateChangeCatToHappy: {
      const CatType cat = TotemStateChangeCatToHappyCommand::From(c).Cat;
      if (d.TotemState.HappyCats[cat])
        eng::LogError("[CommandApplier] 이미 주어진 고양이의 토템미션을 완료한 상태입니다: {}",
                      CatTypeUtils::ToStringFast(cat));
      // Reset only when this cat is the one in progress. If another cat is, its mission goes on.
      if (d.TotemState.CatInProgress == std::uint8_t(cat)) d.TotemState.CatInProgress = 255;
      d.TotemState.HappyCats.Set(cat);
      break;
    }
    case CommandType::ChoreReschedule:
      d.ChoreSchedule.StartTime = ChoreRescheduleCommand::From(c).StartTime;
      break;
    case CommandType::AchievementUpdateStage: {
      const auto p = AchievementUpdateStageCommand::From(c);
      auto& model = d.AchievementRepo[p.Key];
      // Logged only; the new stage is still stored below.
      if (model.CurrentStage >= AchievementStage::AllCompleted)
        eng::LogError("[CommandApplier] 주어진 업적이 이미 모두 달성되었습니다: {}", int(p.Key));
      model.CurrentStage = p.NewStage;
      break;
    }
    case CommandType::FlagSet:
      d.FlagList.Set(FlagSetCommand::From(c).Value);
      break;
    case CommandType::PremiumCatEventAdvanceStage:
    case CommandType::PremiumCatEventStopEngaging: {
      // Both command types carry the cat in the same field, so it is decoded once before the two
      // part ways.
      const CatType cat = CatType(payload::U8(c.Int1));
      CatType engaging = CatType::Normal;
      PremiumCatTaskStage stage = PremiumCatTaskStage::Stage0;
      // When no event runs, the initial values above mean nothing, which is why the stage checks
      // below also ask for any.
      const bool any = d.PremiumCatEvent.TryGetEngaging(engaging, stage);
      if (!any || engaging != cat)
        eng::LogError("[CommandApplier] 주어진 고양이와 Engaging 하고 있지 않습니다: {}", int(cat));
      if (c.Type == CommandType::PremiumCatEventAdvanceStage) {
        const auto target = PremiumCatEventAdvanceStageCommand::From(c).Stage;
        // At stage 2 a target of 3 passes and a target of 4 is logged.
        if (any && unsigned(target) != unsigned(stage) + 1)
          eng::LogError("[CommandApplier] 주어진 Stage 가 다음 단계가 아닙니다: {}", int(target));
      } else if (any && stage != PremiumCatTaskStage::StageLast) {
        eng::LogError("[CommandApplier] 이벤트를 종료할 수 있는 상태가 아닙니다: {}", int(stage));
      }
      // Shared by both types and reached even after a logged mismatch. The command's target is
      // only compared; it is not handed to the event.
      d.PremiumCatEvent.AdvanceStageOrFinishEvent();
      break;
    }
    case CommandType::LastPlayDateUpdate:
      d.Statistics.LastPlayDate = LastPlayDateUpdateCommand::From(c).Date;
      break;
    case CommandType::ConsecutivePlayDaysIncrease:
      ++d.Statistics.ConsecutivePlayDays;
      break;
    case CommandType::ConsecutivePlayDaysReset:
      // Restarts at 1, not 0, so the next increase gives 2.
      d.Statistics.ConsecutivePlayDays = 1;
      break;
    case CommandType::ReferralAddReferee:
      d.Referral.Add(ReferralAddRefereeCommand::From(c).RefereeId);
      break;
    case CommandType::GiftUncover: {
      const GiftKey gift = GiftUncoverCommand::From(c).Value;
      d.GiftUncoverRegistry.SetUncovered(gift);
      // Gift 0 is uncovered like the others but is not announced as news.
      if (gift != 0 && _pref) _pref->GiftNews.AddUnique(gift);
      break;
    }
    case CommandType::GiftMatchUncover: {
      const auto p = GiftMatchUncoverCommand::From(c);
      d.GiftUncoverRegistry.AddMatch(p.Gift, p.MatchIndex);
      // The match itself is already recorded; only the news entry needs the tables, to find the
      // cat behind the match index.
      if (_tables && _pref) {
        const auto entry = _tables->Gift(p.Gift);
        const CatType cat = entry.Matches.at(p.MatchIndex);
        // Packs both into one number, with the cat above the low 8 bits: cat 3 and gift 20 give 3
        // * 256 + 20 = 788. Whoever reads the news must split it the same way.
        _pref->GiftMatchNews.AddUnique((std::uint32_t(cat) << 8) | p.Gift);
      }
      break;
    }
    case CommandType::GiftSlotAdd:
      d.GiftSlotCount = std::uint8_t(d.GiftSlotCount + 1);
      break;
    case CommandType::GiftSlotEject:
      if (_pref) {
        // This is a local copy, so the removal takes effect only once it is set back. The user
        // data is not touched.
        auto slots = _pref->GetGiftSlotState();
        slots.Remove(GiftSlotEjectCommand::From(c).SlotIndex);
        _pref->SetGiftSlotState(slots);
      }
      break;
    case CommandType::GiftGaveIncrease:
      ++d.Statistics.GiftGave;
      break;
    case CommandType::TreasureInvenUnlock:
      d.CatRepo[TreasureInvenUnlockCommand::From(c).Cat].Treasures.Unlock();
      break;
    case CommandType::TreasureProgressStart:
      d.TreasureProgressRepo.Start(TreasureProgressStartCommand::From(c).Cat);
      break;
    case CommandType::TreasureProgressEnd:
      d.TreasureProgressRepo.End(TreasureProgressEndCommand::From(c).Cat);
      break;
    case CommandType::TreasureProgressAdd:
      d.TreasureProgressRepo.IncProgress(TreasureProgressAddCommand::From(c).Cat);
      break;
    case CommandType::FriendMedalSet: {
      const CatType cat = FriendMedalSetCommand::From(c).Cat;
      // The date is the day on which the command is applied; it is not taken from the command.
      d.CatRepo[cat].FriendMedalDate = GameDateV2::Today();
      // The cat's number is the position of its bit in the news mask.
      if (_pref) _pref->SetBit(_pref->FriendMedalNews, int(cat));
      break;
    }
    case CommandType::PiggyBankAdvance: {
      const auto p = PiggyBankAdvanceCommand::From(c);
      d.PiggyBank.Advance(p.Amount, p.Date);
      break;
    }
    // Thrown before anything has changed, so a new command type fails loudly until it has a case
    // of its own.
    default:
      throw std::invalid_argument("Unhandled command type: " +
                                  std::string(CommandTypeUtils::ToStringFast(c.Type)));
  }
}

}  // namespace zintra
