/*
 * Checks durations, day numbers, yearly windows and short date formats as plain value
 * computations. Negative and wrapping inputs are included because printing and splitting treat
 * them differently.
 */
#include <gtest/gtest.h>

#include "lib/core/date_formatter.h"
#include "lib/core/month_day.h"
#include "lib/core/second.h"
#include "lib/core/time_values.h"

namespace zintra {
namespace {

TEST(Second, DurationsPrintAndSplitAsTheClocksShowThem) {
  // 3725 is 1 h, 2 min and 5 s. The flag leaves out the hours when they are zero, so 125 prints as
  // 02:05 with it and 00:02:05 without.
  EXPECT_EQ(Second(3725).ToStrHHMMSS(true), "01:02:05");
  EXPECT_EQ(Second(125).ToStrHHMMSS(true), "02:05");
  EXPECT_EQ(Second(125).ToStrHHMMSS(false), "00:02:05");
  // Hours do not roll over into days; the field simply grows wider.
  EXPECT_EQ(Second(360000).ToStrHHMMSS(false), "100:00:00");
  EXPECT_EQ(Second(-5).ToStrHHMMSS(true), "00:00");
  EXPECT_EQ(Second(-5).ToStrHHMMSS(false), "00:00:00");
  // Printing shows a negative duration as zero, but the parts keep the sign and round toward zero:
  // -3725 gives -1, -2 and -5.
  Second s(-3725);
  EXPECT_EQ(s.Hours(), -1);
  EXPECT_EQ(s.Minutes(), -2);
  EXPECT_EQ(s.Seconds(), -5);
  EXPECT_EQ(ToSecond(Day(2)), Second::OneDay * 2);
  EXPECT_EQ(Second(INT32_MAX) + Second::One, Second(INT32_MIN));  // wraps as stored
}

TEST(GameDates, DayNumbersPrintAsCalendarDays) {
  EXPECT_EQ(GameDateV2(0).ToString(), "2020-01-01");
  EXPECT_EQ(GameDateV2(366).ToString(), "2021-01-01");  // 2020 is a leap year
  GameDateV2 day(400);
  EXPECT_EQ(day.Tomorrow(), GameDateV2(401));
  // With no device clock the local offset is 0: half a minute before midnight is 30 s to the end.
  auto lateEvening = StandardTime::FromUnixSeconds(day.Tomorrow().ToLocalSeconds() - 30);
  EXPECT_EQ(day.FromTimeToEndOfDate(lateEvening), 30);
  // 60 s later is half a minute past midnight. The result goes negative instead of stopping at 0.
  EXPECT_EQ(day.FromTimeToEndOfDate(lateEvening.AddSeconds(60)), -30);
  EXPECT_EQ(GameDate::VeryBeginning.Flat(), 577);
  EXPECT_EQ(GameDate::Unflat(577), GameDate::VeryBeginning);
}

TEST(MonthDay, AWindowRunsFromItsStartUpToItsEndThroughNewYear) {
  // The window starts in November and ends in February, so its end is the smaller date. November
  // 15 is inside and February 10 outside; November 14 and June 1 fall in the gap.
  MonthDay start{11, 15}, end{2, 10};
  struct Case {
    MonthDay given;
    bool inside;
  };
  for (auto [given, inside] : {Case{{11, 15}, true}, Case{{12, 1}, true}, Case{{1, 20}, true},
                               Case{{2, 10}, false}, Case{{11, 14}, false}, Case{{6, 1}, false}})
    EXPECT_EQ(MonthDay::InBetweenInclusiveExclusive(given, start, end), inside) << given.ToString();
  // Equal ends make an empty window, not a whole year.
  EXPECT_FALSE(MonthDay::InBetweenInclusiveExclusive({3, 3}, {3, 3}, {3, 3}));
  EXPECT_TRUE(MonthDay::InBetweenInclusiveExclusive({3, 5}, {3, 3}, {3, 9}));
  EXPECT_FALSE(MonthDay::InBetweenInclusiveExclusive({3, 9}, {3, 3}, {3, 9}));
  EXPECT_EQ(MonthDay({2, 1}).ToString(), "02/01");
}

TEST(DateFormatter, EastAsianLanguagesWriteYearFirstOthersTheDevicePatternWithShortYears) {
  DateFormatter us("M/d/yyyy");
  EXPECT_EQ(us.SystemShortDateFormat(), "M/d/yy");
  GameDate d = GameDate::VeryBeginning;
  EXPECT_EQ(us.FormatShortDate(d, GameLanguage::English), "2/1/21");
  EXPECT_EQ(us.FormatShortDate(d, GameLanguage::Korean), "21/02/01");
  // Three year letters also shrink to two digits, while the pattern's order, dots and leading
  // zeros remain.
  EXPECT_EQ(DateFormatter("dd.MM.yyy").FormatShortDate(d, GameLanguage::German), "01.02.21");
  // A pattern it cannot write falls back to the fixed form.
  EXPECT_EQ(DateFormatter("EEE d").FormatShortDate(d, GameLanguage::French), "21/02/01");
}

}  // namespace
}  // namespace zintra
