/*
 * Checks list helpers, a shuffle and small math helpers at their boundaries: negative indices,
 * empty lists, a zero modulus, negative fractions. Where randomness is involved, a second
 * generator with the same seed repeats the expected draws, which fixes both the result and the
 * number of draws.
 */
#include <gtest/gtest.h>

#include "lib/core/collections.h"
#include "lib/core/math_helper.h"

namespace zintra {
namespace {

TEST(Collections, WrappedIndicesAndClampsStayInRange) {
  EXPECT_EQ(ModPositive(-1, 5), 4);
  EXPECT_EQ(ModPositive(7, 5), 2);
  // A modulus of zero returns the value unchanged instead of dividing by zero.
  EXPECT_EQ(ModPositive(7, 0), 7);
  // The upper bound is exclusive, so 10 is clamped to 9.
  EXPECT_EQ(ClampIE(10, 0, 10), 9);
  EXPECT_EQ(ClampIE(-3, 0, 10), 0);
  std::vector<int> five{0, 1, 2, 3, 4};
  EXPECT_EQ(GetRotateBy(five, 4, 3), 2);
  // 0 - 1 = -1 wraps to index 4, the last element.
  EXPECT_EQ(GetRotateBy(five, 0, -1), 4);
  EXPECT_EQ(TryGet(five, -1), std::nullopt);
  EXPECT_EQ(TryGet(five, 5), std::nullopt);
  EXPECT_EQ(TryGet(five, 2), 2);
}

TEST(Collections, ListsPopFromTheEndAndRemoveTheLastMatch) {
  std::vector<char> ab{'a', 'b'};
  EXPECT_EQ(TryPop(ab), 'b');
  EXPECT_EQ(ab, std::vector<char>{'a'});
  std::vector<char> none;
  EXPECT_EQ(TryPop(none), std::nullopt);
  EXPECT_THROW(Pop(none), std::out_of_range);
  std::vector<int> ones{1, 2, 1};
  RemoveLast<int>(ones, [](const int& v) { return v == 1; });
  // Index 2 went and index 0 stayed; removing the first match would have left 2, 1.
  EXPECT_EQ(ones, (std::vector<int>{1, 2}));
}

TEST(Collections, ShuffleDrawsOncePerStepAndKeepsTheElements) {
  eng::Random a(11), b(11);
  std::vector<int> two{1, 2};
  Shuffle(two, a);
  int k = b.Range(0, 2);
  // Two elements need one step: the last is swapped with position k, so k = 1 changes nothing and
  // k = 0 exchanges them.
  EXPECT_EQ(two, k == 1 ? (std::vector<int>{1, 2}) : (std::vector<int>{2, 1}));
  EXPECT_EQ(a.Next(), b.Next());
  std::vector<int> many{1, 2, 3, 4, 5, 6};
  Shuffle(many, a);
  std::sort(many.begin(), many.end());
  EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  std::vector<int> left{5};
  EXPECT_EQ(PopRandom(left, a), 5);
  EXPECT_TRUE(left.empty());
}

TEST(MathHelper, AnglesSplitsAndNumbersReadTheSameEverywhere) {
  glm::vec2 up = MathHelper::DegTo2(90), left = MathHelper::DegTo2(180);
  EXPECT_NEAR(up.x, 0, 1e-6);
  EXPECT_NEAR(up.y, 1, 1e-6);
  EXPECT_NEAR(left.x, -1, 1e-6);
  EXPECT_NEAR(left.y, 0, 1e-6);
  int whole = 0;
  float fract = 0;
  MathHelper::SplitFloatToIntAndFract(3.5f, whole, fract);
  EXPECT_EQ(whole, 3);
  EXPECT_FLOAT_EQ(fract, 0.5f);
  MathHelper::SplitFloatToIntAndFract(-1.25f, whole, fract);
  // Rounds down, not toward zero, so the fraction is never negative: -2 + 0.75 = -1.25.
  EXPECT_EQ(whole, -2);
  EXPECT_FLOAT_EQ(fract, 0.75f);
  EXPECT_FLOAT_EQ(MathHelper::ParseFloatInvariant("2.5"), 2.5f);
  EXPECT_THROW(MathHelper::ParseFloatInvariant("2,5"), std::invalid_argument);
}

}  // namespace
}  // namespace zintra
