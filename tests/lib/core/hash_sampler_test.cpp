/*
 * Checks string hashes against fixed numbers, random sampling against its limits and error texts,
 * and log lines through a sink that collects them. The generators have fixed seeds, so loops over
 * random draws give the same outcome on each run. The sink is shared by the whole program and has
 * to be removed by the test that adds it.
 */
#include <gtest/gtest.h>

#include "lib/core/djb2.h"
#include "lib/core/logger.h"
#include "lib/core/sampler.h"
#include "log_capture.h"

namespace zintra {
namespace {

TEST(Djb2, HashesMatchTheStoredNumbersAndOnlyTheLowByteOfAUnitCounts) {
  EXPECT_EQ(Djb2::Hash(""), 5381u);
  // Each step is h * 33 + c from 5381: 177670, 5863208, 193485963.
  EXPECT_EQ(Djb2::Hash("abc"), 193485963u);
  EXPECT_EQ(Djb2::HashUInt("abc"), 193485963u);
  EXPECT_EQ(Djb2::Hash("abcdefgh"), 7572149324324777u);
  // The 64-bit hash is folded, not cut: its high half 0x1AE6D4 ^ its low half 0x66A99FA9 =
  // 0x66B3797D. For "abc" the high half is zero, so both functions agree.
  EXPECT_EQ(Djb2::HashUInt("abcdefgh"), 1723038077u);
  // The unit 0x0141 has the low byte 0x41, which is A.
  EXPECT_EQ(Djb2::Hash("\u0141"), Djb2::Hash("A"));
  EXPECT_EQ(ToUtf16Units("a\u00e9\U0001F600"), (std::u16string{u'a', u'\u00e9', 0xD83D, 0xDE00}));
}

TEST(Sampler, WeightedDrawsNeverPickAZeroWeightAndFailWithTheirOwnTexts) {
  eng::Random r(3);
  std::vector<int> onlyMiddle{0, 5, 0};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Prob::SampleDiscrete(r, onlyMiddle), 1);
  std::vector<int> zeros{0, 0};
  try {
    Sampler::FromWeights(r, zeros);
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Something went wrong.");
  }
  // A sum above the true one fails whenever the draw lands past the weights.
  std::vector<int> two{1, 1};
  int failures = 0;
  for (int i = 0; i < 200; ++i) {
    try {
      // The claimed sum is 5 but the weights add up to 2, so about three draws in five miss: some
      // 120 of 200, well above the 80 asked for below.
      EXPECT_LT(Prob::SampleDiscrete(r, two, 5), 2);
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "Sampling failed.");
      ++failures;
    }
  }
  EXPECT_GT(failures, 80);
  EXPECT_FALSE(Prob::TestChance(r, 0));
  EXPECT_TRUE(Prob::TestChance(r, 100));
}

TEST(Sampler, DistinctDrawsArePermutationsAndTooFewItemsAreRefused) {
  eng::Random r(5);
  std::vector<int> items{1, 2, 3};
  auto picked = Sampler::WithoutReplacement<int>(r, items, 3);
  std::sort(picked.begin(), picked.end());
  EXPECT_EQ(picked, items);
  EXPECT_TRUE(Sampler::WithoutReplacement<int>(r, items, 0).empty());
  std::vector<int> pair{1, 2};
  try {
    Sampler::WithoutReplacement<int>(r, pair, 3);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Array length is less and sampling count: 2 < 3");
  }
}

TEST(Sampler, ThePseudoGaussianWalksItsFixedCycle) {
  PseudoGaussian g;
  EXPECT_FLOAT_EQ(g.Next(1), 83.f / 128);
  EXPECT_FLOAT_EQ(g.Next(1), 13.f / 128);
  EXPECT_FLOAT_EQ(g.Next(1), 45.f / 128);
  // Three calls were made above; these 61 complete the cycle of 64, and the next one returns the
  // first value again.
  for (int i = 3; i < 64; ++i) g.Next(1);
  EXPECT_FLOAT_EQ(g.Next(1), 83.f / 128);
}

TEST(Logger, ErrorsCarryTheTagAndExceptionsTheirOwnText) {
  std::vector<std::pair<eng::LogLevel, std::string>> lines;
  int id = eng::AddLogSink([&](eng::LogLevel l, std::string_view s) { lines.emplace_back(l, s); });
  Logger log("Foo");
  log.Error("x");
  log.Exception(std::make_exception_ptr(std::runtime_error("boom")));
  // Logged last so that the two lines checked by index keep their places whether or not this one
  // is written.
  log.Info("only in debug builds {}", 1);
  eng::RemoveLogSink(id);
  ASSERT_EQ(lines.size(), kDebugLog ? 3u : 2u);
  EXPECT_EQ(lines[0], std::pair(eng::LogLevel::Error, std::string("[Foo] x")));
  EXPECT_EQ(lines[1], std::pair(eng::LogLevel::Exception, std::string("boom")));
}

}  // namespace
}  // namespace zintra
