// The result day of a period as the date page and zorvalin-cli show it.

#include <gtest/gtest.h>

#include <chrono>

#include "dates/DayResult.h"
#include "tests/dates/BuiltInCalendar.h"
#include "tests/dates/CalendarReference.h"

namespace zorvalin {
namespace {

using namespace std::chrono;
using test::BuiltIn;
using test::Cp;
using test::D;
using test::Readable;

// Follows a start date and a signed day count through ResultAfterDays, which yields the day
// reached, its texts and marks, and a deadline worked out from a holiday calendar. If the day
// reached is off, the deadline moves on to the next working day, here from Saturday 6 to Monday 8
// October 2007; a working day is its own deadline. The deadline is optional and stays empty when
// no working day is left before the supported days end.
TEST(DayResult, OfADayOffRunsToTheFirstWorkingDay) {
  const DayResult result = ResultAfterDays(DateFromCivil(2007y / October / 1), 5, BuiltIn());
  EXPECT_EQ(result.day, D(2007y / October / 6));
  EXPECT_EQ(result.dateText, Cp("2007年10月6日"));
  EXPECT_EQ(result.weekdayText, Cp("星期六"));
  EXPECT_EQ(result.marks.text, Cp("假日 国庆节 ")) << Readable(result.marks.text);
  EXPECT_TRUE(result.marks.red);
  // Fatal, because the next check dereferences the optional.
  ASSERT_TRUE(result.deadline.has_value());
  EXPECT_EQ(*result.deadline, D(2007y / October / 8));
  EXPECT_EQ(result.deadlineLine, Cp("届满日逢国庆节假期，顺延至2007年10月8日 星期一"))
      << Readable(result.deadlineLine);
}

TEST(DayResult, CountsBackwardsAndKeepsAWorkingDay) {
  const DayResult result = ResultAfterDays(DateFromCivil(2026y / March / 10), -1, BuiltIn());
  EXPECT_EQ(result.day, D(2026y / March / 9));
  EXPECT_EQ(result.marks.text, Text{});
  EXPECT_FALSE(result.marks.red);
  // An empty optional does not equal any day, so this also checks that a deadline is present.
  EXPECT_EQ(result.deadline, result.day);
  EXPECT_EQ(result.deadlineLine, Cp("届满日为工作日，无需顺延"));
}

TEST(DayResult, NoWorkingDayBeforeTheCalendarEndsLeavesTheLineEmpty) {
  // 31 December 9999 is a Friday and is off only through this entry; as the last supported day it
  // leaves no later day to move to.
  HolidayCalendar calendar;
  calendar.ReplaceYears({ArrangedDay{sys_days{9999y / December / 31}, DayKind::Off, Cp("元旦")}});
  const DayResult result = ResultAfterDays(DateFromCivil(9999y / December / 30), 1, calendar);
  EXPECT_EQ(result.dateText, Cp("9999年12月31日"));
  EXPECT_FALSE(result.deadline.has_value());
  EXPECT_EQ(result.deadlineLine, Text{});
}

TEST(DayResult, ADayOutsideTheSupportedDaysIsRefused) {
  EXPECT_THROW(ResultAfterDays(DateFromCivil(9999y / December / 31), 1, BuiltIn()), DateRangeError);
  EXPECT_THROW(ResultAfterDays(DateFromCivil(1601y / January / 1), -1, BuiltIn()), DateRangeError);
}

}  // namespace
}  // namespace zorvalin
