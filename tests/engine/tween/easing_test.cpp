/*
 * Checks the easing curves at known points, their lookup by enum value, their derivatives, and the
 * progress that a tween's ease shape evaluates to. The raw curves take a start, an end and a time,
 * while EaseShape::Evaluate takes the time alone and runs from 0 to 1 for the built-in eases. Two
 * tests walk the enum as the integers 0 to 31, so they depend on the order of its values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"
#include "engine/tween/easing.h"

namespace eng {
namespace {

TEST(Easing, ClampsOnlyLinearAndSpringAndHitsTheNamedPoints) {
  struct Case {
    EaseFunc f;
    float t, expected;
  };
  // Each case runs from 2 to 6, so a curve value v is expected as 2 + 4v. Linear and Spring hold
  // at an end outside 0 to 1, while InQuad at t = 2 goes on to 2 + 4 * 4 = 18.
  const Case cases[] = {
      {easing::Linear, -0.5f, 2},
      {easing::Linear, 1.5f, 6},
      {easing::Spring, -0.5f, 2},
      {easing::Spring, 1.5f, 6},
      {easing::InQuad, 2, 2 + 4 * 4},
      {easing::OutBounce, 1, 6},
      {easing::OutBounce, 0.5f, 2 + 0.765625f * 4},
      {easing::InOutElastic, 0.5f, 4},
      {easing::InOutElastic, 1, 6},
      {easing::InElastic, 0, 2},
      {easing::OutElastic, 1, 6},
      {easing::OutBack, 1, 6},
      {easing::InOutBounce, 0.5f, 4},
  };
  for (auto& c : cases) EXPECT_NEAR(c.f(2, 6, c.t), c.expected, 1e-5f) << "t=" << c.t;
}

TEST(Easing, EnumerationLooksUpItsCurves) {
  // 31 is the last value with a curve; one past it, or a negative one, gives null.
  EXPECT_EQ(ToFunc(static_cast<EaseType>(32)), nullptr);
  EXPECT_EQ(ToFunc(static_cast<EaseType>(-1)), nullptr);
  EXPECT_EQ(ToDerivative(static_cast<EaseType>(32)), nullptr);
  EXPECT_EQ(ToFunc(static_cast<EaseType>(21)), &easing::Linear);
  EXPECT_EQ(ToFunc(EaseType::OutSine), ToFunc(EaseType::OutSine));
  EXPECT_EQ(EaseCache::OutSine(), EaseCache::OutSine());
  EXPECT_EQ(EaseCache::InOutQuad(), ToFunc(EaseType::InOutQuad));
  EXPECT_EQ(ToDerivative(EaseType::InOutBack), &easing::InOutBackD);
  // Every curve runs from start to end (the exponential ones within 2^-10).
  for (int i = 0; i < 32; ++i) {
    auto f = ToFunc(static_cast<EaseType>(i));
    EXPECT_NEAR(f(1, 3, 0), 1, 2e-3f) << i;
    EXPECT_NEAR(f(1, 3, 1), 3, 2e-3f) << i;
  }
}

// Each derivative against the slope of its curve: with respect to t, or to u = 2t for the in-out
// curves (half the slope), except InOutSine. The in and out elastic derivatives follow their own
// definitions and are left out.
TEST(Easing, DerivativesMatchTheSlopeOfTheirCurves) {
  // No sample lies within h of 0.5, where in-out curves change halves, so both sides of the
  // difference below stay on one half.
  const float ts[] = {0.13f, 0.31f, 0.44f, 0.58f, 0.66f, 0.87f};
  for (int i = 0; i < 32; ++i) {
    auto type = static_cast<EaseType>(i);
    if (type == EaseType::InElastic) continue;
    auto f = ToFunc(type);
    auto d = ToDerivative(type);
    // The order of the enum decides this list. 14 is not in it, so that curve is held to its full
    // slope.
    bool inOut = i == 2 || i == 5 || i == 8 || i == 11 || i == 17 || i == 20 || i == 25 || i == 28 || i == 31;
    for (float t : ts) {
      double h = 1e-3;
      double slope = (f(0, 2, static_cast<float>(t + h)) - f(0, 2, static_cast<float>(t - h))) / (2 * h);
      double expected = inOut ? slope / 2 : slope;
      // The tolerance is two percent of the slope but at least 0.02, so a slope of 5 allows 0.1
      // and a flat stretch still allows 0.02.
      EXPECT_NEAR(d(0, 2, t), expected, 2e-2 * std::max(1.0, std::abs(expected)))
          << "curve " << i << " t=" << t;
    }
  }
}

EaseShape Shape(EaseType ease, float overshoot = kDefaultOvershoot) {
  EaseShape shape;
  shape.ease = ease;
  shape.overshoot = overshoot;
  return shape;
}

TEST(Ease, TweenEasesLandOnTheEndsAndOvershootWhereAsked) {
  for (int i = 0; i <= static_cast<int>(EaseType::InOutElastic); ++i) {
    EaseShape s = Shape(static_cast<EaseType>(i));
    // Compared exactly, unlike the raw curves above: a tween must land on its ends with no 2^-10
    // left over.
    EXPECT_EQ(s.Evaluate(0), 0) << i;
    EXPECT_EQ(s.Evaluate(1), 1) << i;
  }
  EXPECT_GT(Shape(EaseType::OutBack).Evaluate(0.7f), 1);
  EXPECT_GT(Shape(EaseType::OutBack, 3).Evaluate(0.7f), Shape(EaseType::OutBack).Evaluate(0.7f));
  EXPECT_NEAR(Shape(EaseType::OutQuad).Evaluate(0.5f), 0.75f, 1e-6f);
  EaseShape custom = Shape(EaseType::Custom);
  custom.curve = std::make_shared<Curve>(Curve::Through({{0, 0}, {0.5f, 1}, {1, 0}}, true));
  EXPECT_NEAR(custom.Evaluate(0.25f), 0.5f, 1e-6f);
  EXPECT_EQ(custom.Evaluate(1), 0) << "a custom curve may end where it likes";
}

}  // namespace
}  // namespace eng
