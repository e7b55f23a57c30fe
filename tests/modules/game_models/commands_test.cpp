/*
 * Shows how typed commands become a type plus two integers, and how From rebuilds them. The
 * numbers must stay fixed for both directions to agree, so they are written as literals. Casting
 * to the wrong command type is reported by a return value, not by an exception.
 */
#include <gtest/gtest.h>

#include "modules/game_models/command_payloads.h"

namespace zintra {

TEST(Commands, PayloadsPackIntoTheirIntegersAndBack) {
  // Keys are packed before they are stored. Hard theme reward 7 becomes 256 + 7 = 263, and Rock's
  // mission 2 becomes its canonical number, 5 + 2 = 7. Fields a command does not use stay 0.
  struct Case {
    Command built, expected;
  };
  const Case cases[] = {
      {GoldPlusCommand(Gold(25)), {CommandType::GoldPlus, 25, 0}},
      {GoldPlusCommand(Gold(-7)), {CommandType::GoldPlus, -7, 0}},
      {CatAddCommand{CatType::Nerd, StandardTime(5000)}, {CommandType::CatAdd, 2, 5000}},
      {HintItemPlusCommand{10}, {CommandType::HintItemPlus, 10, 0}},
      {PiggyBankAdvanceCommand{2, GameDateV2(1500)}, {CommandType::PiggyBankAdvance, 2, 1500}},
      {NonogramThemeRewardSetCommand{{NonogramDifficulty::Hard, 7}},
       {CommandType::NonogramThemeRewardSet, 263, 0}},
      {ConsecutivePlayDaysIncreaseCommand{}, {CommandType::ConsecutivePlayDaysIncrease, 0, 0}},
      {MissionCompleteCommand{MissionKey(CatType::Rock, 2)}, {CommandType::MissionComplete, 7, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
  EXPECT_EQ(GoldPlusCommand::From({CommandType::GoldPlus, -7, 0}).Amount, Gold(-7));
  // Only the low 16 bits count: 65546 is 65536 + 10, so the amount is 10.
  EXPECT_EQ(HintItemPlusCommand::From({CommandType::HintItemPlus, 65546, 0}).Amount, 10);
  const auto piggy = PiggyBankAdvanceCommand::From({CommandType::PiggyBankAdvance, 2, 1500});
  EXPECT_EQ(piggy.Amount, 2);
  EXPECT_EQ(piggy.Date.GetValue(), 1500);
  EXPECT_EQ(NonogramThemeRewardKey::Unflat(263), (NonogramThemeRewardKey{NonogramDifficulty::Hard, 7}));
  EXPECT_EQ(MissionCompleteCommand::From({CommandType::MissionComplete, 7, 0}).Key,
            MissionKey(CatType::Rock, 2));

  GoldPlusCommand plus(Gold(1));
  // A failed cast also clears its output: the Gold(1) set above becomes zero, so callers must
  // check the result first.
  EXPECT_FALSE(CommandCaster::As(GoldMinusCommand(Gold(5)), plus));
  EXPECT_EQ(plus.Amount, Gold::Zero);
  EXPECT_EQ(CommandTypeUtils::ToStringFast(CommandType::PiggyBankAdvance), "PiggyBankAdvance");
  // A transaction type without a name prints as its number instead of throwing.
  EXPECT_EQ(TransactionTypeUtils::ToStringFast(TransactionType(8)), "8");
}

}  // namespace zintra
