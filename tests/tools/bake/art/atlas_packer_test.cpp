/*
 * Packs seven rectangles with a page limit of 256 and tests distances rather than fixed positions,
 * so it accepts whatever layout the packer picks as long as the margins hold. Results are matched
 * to sizes by index.
 */
#include "bake/art/atlas_packer.h"

#include <gtest/gtest.h>

namespace bake::art {
namespace {

TEST(AtlasPacker, KeepsMarginsApartAndSpillsOntoNewPages) {
  std::vector<std::pair<int, int>> sizes = {{100, 60}, {30, 30},   {200, 10}, {60, 100},
                                            {1, 1},    {250, 250}, {300, 1}};
  PackResult r = Pack(sizes, 256);
  ASSERT_EQ(r.rects.size(), sizes.size());
  EXPECT_GE(r.rects[5].page, 0);
  EXPECT_EQ(r.rects[6].page, -1);  // wider than a page: left out
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const auto& a = r.rects[i];
    if (a.page < 0) continue;
    auto [pw, ph] = r.pageSizes[a.page];
    EXPECT_GE(a.x, kMargin);
    EXPECT_LE(a.x + sizes[i].first + kMargin, pw);
    EXPECT_LE(a.y + sizes[i].second + kMargin, ph);
    for (std::size_t j = i + 1; j < sizes.size(); ++j) {
      const auto& b = r.rects[j];
      if (b.page != a.page) continue;
      // Both rectangles bring their own margin, so the gap is two: with the 100-wide one at x =
      // kMargin, a neighbour to its right starts at 100 + 3 * kMargin or later.
      bool apart = a.x + sizes[i].first + 2 * kMargin <= b.x || b.x + sizes[j].first + 2 * kMargin <= a.x ||
                   a.y + sizes[i].second + 2 * kMargin <= b.y || b.y + sizes[j].second + 2 * kMargin <= a.y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
  EXPECT_GE(r.pageSizes.size(), 2u);  // 250 x 250 with its margin cannot share a 256 page
}

}  // namespace
}  // namespace bake::art
