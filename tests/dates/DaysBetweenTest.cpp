// The days between two dates: calendar days with the first day not counted,
// and the working days and days off among them by the arrangements.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "dates/DaysBetween.h"
#include "tests/dates/BuiltInCalendar.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

using namespace std::chrono;
using test::BuiltIn;
using test::D;

struct BetweenCase : test::NamedRow {
  year_month_day from;
  year_month_day to;
  long long calendarDays;
  long long workingDays;
  long long daysOff;
  std::vector<int> unrecordedYears;
};

class DaysBetweenTest : public ::testing::TestWithParam<BetweenCase> {};

TEST_P(DaysBetweenTest, CountsTheDaysAfterTheFirst) {
  const BetweenCase& c = GetParam();
  const DaysBetween between = CountDaysBetween(D(c.from), D(c.to), BuiltIn());
  EXPECT_EQ(between.calendarDays, c.calendarDays);
  EXPECT_EQ(between.workingDays, c.workingDays);
  EXPECT_EQ(between.daysOff, c.daysOff);
  EXPECT_EQ(between.unrecordedYears, c.unrecordedYears);
}

const BetweenCase kCases[] = {
    {"SameDay", 2026y / March / 2, 2026y / March / 2, 0, 0, 0, {}},
    {"AnOrdinaryWeek", 2026y / March / 1, 2026y / March / 8, 7, 5, 2, {}},
    // 2026-02-14 (Saturday) and 2026-02-28 (Saturday) are working days; the
    // break runs from the 15th to the 23rd.
    {"SpringFestival2026", 2026y / February / 13, 2026y / February / 28, 15, 6, 9, {}},
    {"OnlyTheMadeWorkingSaturday", 2026y / February / 13, 2026y / February / 14, 1, 1, 0, {}},
    // 2025-01-26 (Sunday) and 2025-02-08 (Saturday) worked; 28 Jan to 4 Feb off.
    {"SpringFestival2025", 2025y / January / 25, 2025y / February / 8, 14, 6, 8, {}},
    // 2024-09-29 (Sunday) and 2024-10-12 (Saturday) worked; 1-7 October and
    // the Sunday after off.
    {"NationalDay2024", 2024y / September / 28, 2024y / October / 13, 15, 7, 8, {}},
    {"AWholeKnownYear", 2025y / December / 31, 2026y / December / 31, 365, 248, 117, {}},
    // 2028 is not covered: only the ordinary week applies there.
    {"IntoAYearNotCovered", 2027y / December / 24, 2028y / January / 7, 14, 10, 4, {2028}},
    // December days belong to the next year's arrangements.
    {"DecemberOfAYearNotCovered", 2027y / November / 30, 2027y / December / 6, 6, 4, 2, {2028}},
    {"BeforeTheFirstCoveredYear", 2005y / December / 25, 2006y / January / 8, 14, 10, 4, {2006}},
    {"AcrossTwoYearsNotCovered", 2028y / January / 1, 2029y / January / 1, 366, 261, 105, {2028, 2029}},
    {"Backwards", 2026y / March / 8, 2026y / March / 1, -7, -5, -2, {}},
};

INSTANTIATE_TEST_SUITE_P(Spans, DaysBetweenTest, ::testing::ValuesIn(kCases), test::RowName());

TEST(DaysBetween, ADateOutsideTheSupportedDaysIsRefused) {
  EXPECT_THROW(CountDaysBetween(D(1600y / December / 31), D(2026y / January / 1), BuiltIn()), DateRangeError);
}

}  // namespace
}  // namespace zorvalin
