/*
 * Pins the exact results of bit sets, bytes packed into one integer, and cached number texts, with
 * the weight on edges: indices past the width, empty sets and positions out of range. Expected
 * values are written as literals, so a change of bit order, byte order or hash shows up at once.
 * Each test builds its own values and depends on no other.
 */
#include <gtest/gtest.h>

#include "lib/core/bit_field.h"
#include "lib/core/number_text.h"
#include "lib/core/packed_bytes.h"

namespace zintra {
namespace {

TEST(BitField, IndicesWrapAtTheWidthAndEdgesOfOnesAndTrimAreEmptyOrWhole) {
  EXPECT_EQ(BitField32::Single(33), BitField32::Single(1));
  EXPECT_TRUE(BitField32(1)[32]);
  EXPECT_EQ(BitField64::Single(64 + 5), BitField64::Single(5));
  EXPECT_TRUE(BitField32::Ones(0).None());
  // The count wraps as an index does: 32 becomes 0, so this is the empty set and not the full one.
  // The largest run of ones is 31.
  EXPECT_TRUE(BitField32::Ones(32).None());
  EXPECT_EQ(BitField32::Ones(31).CountBits(), 31);
  BitField32 s(0b1000'0001);
  // Bits 0 and 7 are set; trimming from 5 drops bit 7 and leaves bit 0. A position of 0, or 32
  // which wraps to 0, trims nothing.
  EXPECT_EQ(s.TrimFrom(5), BitField32(1));
  EXPECT_EQ(s.TrimFrom(0), s);
  EXPECT_EQ(s.TrimFrom(32), s);
}

TEST(BitField, MembersAreCountedFoundAndEnumeratedInOrder) {
  BitField32 s;
  s.Set(2);
  s.Set(9);
  EXPECT_EQ(s.IndexOfITh(0), 2);
  EXPECT_EQ(s.IndexOfITh(5), 9);  // past the last member: the last member
  EXPECT_EQ(s.IndexOfITh(-1), -1);
  EXPECT_EQ(BitField32().IndexOfITh(0), -1);
  EXPECT_EQ(s.MSBIndex(), 9);
  EXPECT_EQ(s.LSBIndex(), 2);
  EXPECT_EQ(BitField32().MSBIndex(), -1);
  EXPECT_TRUE(s.Contains(BitField32::Single(9)));
  // 0b110 is bits 1 and 2. The set has only bit 2 of them, so it overlaps the mask without
  // containing it.
  EXPECT_FALSE(s.Contains(BitField32(0b110)));
  EXPECT_TRUE(s.Overlaps(BitField32(0b110)));
  EXPECT_EQ(s - BitField32::Single(2), BitField32::Single(9));

  std::vector<int> seen;
  for (int i : BitField32(0x80000001u)) seen.push_back(i);
  EXPECT_EQ(seen, (std::vector<int>{0, 31}));
  seen.clear();
  for (int i : BitField64::Single(63)) seen.push_back(i);
  EXPECT_EQ(seen, std::vector<int>{63});
}

TEST(BitField, TextsAndHashKeepTheirStoredForms) {
  EXPECT_EQ(BitField32(1).ToString(), std::string(31, '0') + "1");
  EXPECT_EQ(BitField64(1).ToString().size(), 64u);
  BitField64 s;
  for (int i : {0, 3, 17}) s.Set(i);
  EXPECT_EQ(s.ToStringIndexJoined(), "0,3,17");
  EXPECT_EQ(BitField64().ToStringIndexJoined(), "");
  // The high and low halves are combined by exclusive or: 5 ^ 3 = 6.
  EXPECT_EQ(BitField64(0x0000000500000003ull).Hash(), 6u);
}

TEST(BitField, RandomDrawsOnceAndGivesAMemberOrMinusOne) {
  eng::Random a(7), b(7);
  EXPECT_EQ(BitField32::Single(4).Random(a), 4);
  EXPECT_EQ(BitField32().Random(a), -1);
  // One draw to match the single-member set and one for the empty set; if either call above drew
  // more or less, the generators would be out of step.
  b.Range(0, 1);
  b.Next();
  EXPECT_EQ(a.Next(), b.Next());  // exactly one draw each, the empty set included
}

TEST(PackedBytes, Byte4ReplacesInPlaceAndByte5RefusesAPositionPastFive) {
  Byte4 b;
  b.Set(2, 200);
  // Position 2 starts at bit 16: 200 x 65536 = 13107200. Setting it to 1 must clear the old byte
  // first, or the two would merge into 201.
  EXPECT_EQ(b.GetPacked(), 13107200u);
  b.Set(2, 1);
  EXPECT_EQ(b.GetPacked(), 65536u);
  Byte4 c(0xC8030201u);  // bytes 1, 2, 3, 200
  EXPECT_TRUE(c.ReplaceSingle(200, 7));
  EXPECT_EQ(c[3], 7);
  EXPECT_FALSE(c.ReplaceSingle(99, 1));
  EXPECT_EQ(c.ToString(), "1,2,3,7");
  Byte5 five;
  five.Set(4, 9);
  EXPECT_EQ(five.Get(4), 9);
  EXPECT_THROW(five.Get(5), std::out_of_range);
}

TEST(NumberText, SmallNumbersComeFromTheTablesAndOthersAreWrittenOut) {
  EXPECT_EQ(SmallNumberUtils::ToStringSmallNumber(7), "7");
  EXPECT_EQ(SmallNumberUtils::ToStringSmallNumber(100), "100");
  EXPECT_EQ(SmallNumberUtils::ToStringSmallNumber(-3), "-3");
  EXPECT_EQ(SmallNumberUtils::ToTwoDigits(5), "05");
  // Equal addresses show that the text is a stored string returned by reference, not built anew
  // for each call.
  EXPECT_EQ(&SmallNumberUtils::ToTwoDigits(5), &SmallNumberUtils::ToTwoDigits(5));
  EXPECT_THROW(SmallNumberUtils::ToTwoDigits(100), std::out_of_range);
  EXPECT_EQ(SmallNumberUtils::ToThreeDigits(7), "007");
}

}  // namespace
}  // namespace zintra
