/*
 * Checks the currency value types, two difficulty-dependent settings and the counted flags that
 * switch things off. Currency arithmetic is plain 32-bit arithmetic without limits, so a caller
 * that needs a floor or a ceiling has to apply it itself. The flag test follows one callback
 * through raises, suppressions and the end of its owner.
 */
#include <climits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "modules/game_base/config.h"
#include "modules/game_base/currency.h"
#include "modules/game_base/flag_scopes.h"

namespace zintra {

TEST(Money, ArithmeticWrapsAndNeverClamps) {
  EXPECT_EQ((Gold(INT32_MAX) + Gold::One).GetValue(), INT32_MIN);
  // Going below zero is allowed and gives -1, not zero.
  Pencil p = Pencil::Zero - Pencil::One;
  EXPECT_EQ(p.GetValue(), -1);
  EXPECT_EQ(p.ToString(), "-1");
  EXPECT_EQ((-Pencil(5)).GetValue(), -5);
  EXPECT_EQ((Gold(7) * 3).GetValue(), 21);
  EXPECT_LT(Gold(2), Gold(3));
}

TEST(Money, TextIsPlainDecimal) {
  EXPECT_EQ(Gem(7).ToString(), "7");
  EXPECT_EQ(Gold(1234).ToString(), "1234");
  EXPECT_EQ(Gold(99).ToString(), "99");
}

TEST(Money, ConvertsToGoldOnlyFromGold) {
  // The conversion to Money keeps the currency next to the amount, and the way back to Gold checks
  // that tag before it hands out the number.
  Money fromPencil = Pencil(5);
  EXPECT_EQ(fromPencil.Currency, CurrencyType::Pencil);
  EXPECT_EQ(fromPencil.Amount, 5);
  try {
    (void)static_cast<Gold>(fromPencil);
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "CurrencyType is not Gold");
  }
  EXPECT_EQ(static_cast<Gold>(Money(Gold(9))).GetValue(), 9);
}

TEST(Config, BannerAdStartDependsOnDifficulty) {
  EXPECT_EQ(Config::Nonogram_BannerAd_StartLevelIndex(0), 5);
  EXPECT_EQ(Config::Nonogram_BannerAd_StartLevelIndex(1), 1);
  EXPECT_EQ(Config::Pencil_RefillTime, 900);
}

TEST(FlagScopes, CountedRaisesAndSuppressions) {
  DeactivateFlag flag;
  // The flag does not keep the target alive, so the test holds the only owner and can end it with
  // reset.
  auto target = std::make_shared<std::function<void(bool)>>();
  bool active = false;
  *target = [&](bool a) { active = a; };
  // Connecting calls the target at once with the current state, so active is true before any
  // raise.
  flag.ConnectSceneObject(target);
  EXPECT_TRUE(active);
  flag.Set();
  flag.Set();
  // Two raises minus one leave one outstanding, so the target stays inactive.
  flag.Unset();
  EXPECT_FALSE(active);
  // A suppression overrides the outstanding raise without removing it; that is why Unsuppress
  // turns the target off again.
  flag.Suppress();
  EXPECT_TRUE(active);
  flag.Unsuppress();
  EXPECT_FALSE(active);
  flag.Unset();
  EXPECT_TRUE(active);
  target.reset();
  flag.Set();  // an expired target is skipped

  PencilUpdateFlag pencils;
  {
    auto a = pencils.Pause();
    auto b = pencils.Pause();
    // Each pause counts by itself: after a is disposed, b still holds the pause until the block
    // ends.
    a.Dispose();
    EXPECT_TRUE(pencils.IsPaused());
  }
  EXPECT_FALSE(pencils.IsPaused());
}

}  // namespace zintra
