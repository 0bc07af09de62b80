// Periods in months and years end on the corresponding day of the final
// month, or on its last day when it has none; periods of days as before.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>

#include "dates/DayResult.h"
#include "dates/Periods.h"
#include "tests/dates/BuiltInCalendar.h"
#include "tests/dates/CalendarReference.h"
#include "tests/support/TableRows.h"
#include "tests/support/TextTesting.h"

namespace zorvalin {
namespace {

using namespace std::chrono;
using test::BuiltIn;
using test::Cp;
using test::D;

// Checks the period arithmetic from several sides. Tables of rows, each naming a start and a
// period, go through PeriodEnd for the end day or the refusal, and a sweep over 21 years compares
// PeriodEnd with a second calculation built on the C library's calendar. A further table follows
// ResultAfterPeriod, which turns the end day into a deadline and a line of text under the built-in
// calendar. The remaining tests cover the other fields of that result and the words for units and
// counts.
constexpr PeriodUnit kDay = PeriodUnit::Day;
constexpr PeriodUnit kMonth = PeriodUnit::Month;
constexpr PeriodUnit kYear = PeriodUnit::Year;

// Rows are filled by aggregate initialisation with the base's name first, so the order of the
// fields here has to match the order in kEnds.
struct EndCase : test::NamedRow {
  year_month_day start;
  Period period;
  year_month_day end;
};

class PeriodEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(PeriodEndTest, EndsOnTheCorrespondingDayOrTheMonthsLast) {
  const EndCase& c = GetParam();
  EXPECT_EQ(PeriodEnd(DateFromCivil(c.start), c.period), DateFromCivil(c.end));
}

// The wanted day is the start's day number, cut down only when the final month is shorter: January
// 31 plus one month looks for February 31 and gets the 28th, or the 29th in 2024. Nothing is
// stretched the other way, so February 28 gives March 28 and April 30 gives May 30, not the 31st.
// The century rows turn on the leap rule: 2100 has no February 29, while 2004 has one. Negative
// counts go back by the same rule.
const EndCase kEnds[] = {
    {"Jan31PlusOneMonth", 2026y / January / 31, {1, kMonth}, 2026y / February / 28},
    {"Jan31PlusOneMonthInALeapYear", 2024y / January / 31, {1, kMonth}, 2024y / February / 29},
    {"Feb28PlusOneMonth", 2026y / February / 28, {1, kMonth}, 2026y / March / 28},
    {"Feb29PlusOneYear", 2024y / February / 29, {1, kYear}, 2025y / February / 28},
    {"Feb29PlusFourYears", 2024y / February / 29, {4, kYear}, 2028y / February / 29},
    {"Feb29Plus12Months", 2024y / February / 29, {12, kMonth}, 2025y / February / 28},
    {"Feb28PlusOneYearIntoALeapYear", 2023y / February / 28, {1, kYear}, 2024y / February / 28},
    {"Aug31PlusSixMonthsIntoALeapFebruary", 2023y / August / 31, {6, kMonth}, 2024y / February / 29},
    {"Aug31PlusSixMonths", 2024y / August / 31, {6, kMonth}, 2025y / February / 28},
    {"Mar31PlusOneMonth", 2026y / March / 31, {1, kMonth}, 2026y / April / 30},
    {"May31PlusOneMonth", 2026y / May / 31, {1, kMonth}, 2026y / June / 30},
    {"Aug31PlusOneMonth", 2026y / August / 31, {1, kMonth}, 2026y / September / 30},
    {"Oct31PlusOneMonth", 2026y / October / 31, {1, kMonth}, 2026y / November / 30},
    {"Dec31PlusTwoMonths", 2025y / December / 31, {2, kMonth}, 2026y / February / 28},
    {"Apr30PlusOneMonthKeepsThe30th", 2026y / April / 30, {1, kMonth}, 2026y / May / 30},
    {"Nov30PlusThreeMonthsAcrossTheYear", 2026y / November / 30, {3, kMonth}, 2027y / February / 28},
    {"Dec31Plus12Months", 2026y / December / 31, {12, kMonth}, 2027y / December / 31},
    {"Feb29Plus100YearsIntoACommonCentury", 2000y / February / 29, {100, kYear}, 2100y / February / 28},
    {"Feb29Plus400Years", 1604y / February / 29, {400, kYear}, 2004y / February / 29},
    {"ZeroMonthsIsTheStart", 2026y / January / 31, {0, kMonth}, 2026y / January / 31},
    {"BackOneMonth", 2026y / March / 31, {-1, kMonth}, 2026y / February / 28},
    {"BackOneYearFromALeapDay", 2024y / February / 29, {-1, kYear}, 2023y / February / 28},
    {"DaysAsBefore", 2007y / October / 1, {5, kDay}, 2007y / October / 6},
    {"LastMonthOfYear9999", 9999y / November / 30, {1, kMonth}, 9999y / December / 30},
    {"LastDayOfYear9999", 9998y / December / 31, {12, kMonth}, 9999y / December / 31},
    {"FirstSupportedMonth", 1601y / February / 28, {-1, kMonth}, 1601y / January / 28},
};

INSTANTIATE_TEST_SUITE_P(Ends, PeriodEndTest, ::testing::ValuesIn(kEnds), test::RowName());

struct OutOfRangeCase : test::NamedRow {
  year_month_day start;
  Period period;
};

class PeriodOutOfRangeTest : public ::testing::TestWithParam<OutOfRangeCase> {};

// The whole expression sits inside the macro, so a DateRangeError from converting the start would
// pass as well. Rows therefore need a start that is itself within range, leaving the period as the
// only cause.
TEST_P(PeriodOutOfRangeTest, IsRefused) {
  const OutOfRangeCase& c = GetParam();
  EXPECT_THROW(PeriodEnd(DateFromCivil(c.start), c.period), DateRangeError);
}

// The starts lie within the years 1601 to 9999 and the periods lead out of them: December 9999
// plus one month would be January 10000, and January 1601 less one month December 1600. The two
// extreme counts also exceed 32-bit arithmetic once a month number is added or the years are
// multiplied by 12, and must still end in the same exception.
const OutOfRangeCase kOutOfRange[] = {
    {"PastYear9999", 9999y / December / 1, {1, kMonth}},
    {"BeforeYear1601", 1601y / January / 31, {-1, kMonth}},
    {"AYearPast9999", 9999y / January / 1, {1, kYear}},
    {"LargestMonthCount", 2026y / January / 1, {INT32_MAX, kMonth}},
    {"SmallestYearCount", 2026y / January / 1, {INT32_MIN, kYear}},
};

INSTANTIATE_TEST_SUITE_P(Limits, PeriodOutOfRangeTest, ::testing::ValuesIn(kOutOfRange), test::RowName());

// The rule read separately: the final month counted as a plain number, its
// length from the C library's calendar (the days between its first day and the
// next month's), and the start's day kept unless the month is shorter.
long long ReferenceEnd(const std::tm& start, int months) {
  // tm_year counts from 1900 and tm_mon from 0, so this is a count of months in which January of a
  // year is year * 12. January 2024 plus one month gives 24289, which splits into year 2024 and
  // remainder 1, that is February.
  const int monthIndex = (start.tm_year + 1900) * 12 + start.tm_mon + months;
  // Division and remainder split the count correctly only while it isn't negative, which holds for
  // the sweep's years and positive periods.
  const int year = monthIndex / 12;
  const int month = monthIndex % 12 + 1;
  const long long first = test::ReferenceSerial(year, month, 1);
  const long long next =
      month == 12 ? test::ReferenceSerial(year + 1, 1, 1) : test::ReferenceSerial(year, month + 1, 1);
  const long long length = next - first;
  // The first day already counts as day 1, hence the - 1: for January 31, 2026 plus one month the
  // length is 28, so the result is first + 27, February 28. The explicit type is needed because
  // tm_mday is an int and length a long long.
  return first + std::min<long long>(start.tm_mday, length) - 1;
}

TEST(PeriodEnd, EveryDayFrom2007To2027AgreesWithASeparateReading) {
  const long long first = test::ReferenceSerial(2007, 1, 1);
  const long long last = test::ReferenceSerial(2027, 12, 31);
  int failures = 0;
  // The limit keeps a broken rule from flooding the log. It is tested between days only, and one
  // day can add up to four failures, so the count may end slightly above ten.
  for (long long serial = first; serial <= last && failures < 10; ++serial) {
    const std::tm start = test::ReferenceDay(serial);
    // Serials of this size are whole numbers that a double holds exactly, so the comparisons below
    // need no tolerance.
    const Date startDate(static_cast<double>(serial));
    // One and six months often run into a shorter month; twelve months do so only from February
    // 29.
    for (const int months : {1, 6, 12}) {
      const long long expected = ReferenceEnd(start, months);
      const Date end = PeriodEnd(startDate, {months, kMonth});
      if (end.Serial() != static_cast<double>(expected)) {
        ADD_FAILURE() << "serial " << serial << " + " << months << " months: " << end.Serial()
                      << ", expected " << expected;
        ++failures;
      }
    }
    // Twelve months and one year are the same period.
    if (PeriodEnd(startDate, {1, kYear}) != Date(static_cast<double>(ReferenceEnd(start, 12)))) {
      ADD_FAILURE() << "serial " << serial << " + 1 year";
      ++failures;
    }
  }
}

// A month period's last day that is a day off runs to the first working day
// after it, whichever kind of day off it is.
struct ExtendedCase : test::NamedRow {
  year_month_day start;
  Period period;
  year_month_day deadline;
  const char* line;
};

class MonthPeriodDeadlineTest : public ::testing::TestWithParam<ExtendedCase> {};

TEST_P(MonthPeriodDeadlineTest, RunsToTheFirstWorkingDay) {
  const ExtendedCase& c = GetParam();
  const DayResult result = ResultAfterPeriod(DateFromCivil(c.start), c.period, BuiltIn());
  // Stops the test here when there is no deadline, because reading an empty optional on the next
  // line would be undefined.
  ASSERT_TRUE(result.deadline.has_value());
  EXPECT_EQ(*result.deadline, D(c.deadline));
  EXPECT_EQ(result.deadlineLine, Cp(c.line));
}

// The expected deadline is the end day moved on, not the end day itself. February 7, 2026 plus one
// month is Saturday, March 7, so the deadline is Monday, March 9. January 1, 2026 moves only to
// Sunday the 4th, since that Sunday is a working day. The last row shows the opposite: January 31
// is cut to February 28, a Saturday that is worked, so nothing moves.
const ExtendedCase kExtended[] = {
    {"SpringFestival",
     2025y / August / 15,
     {6, kMonth},
     2026y / February / 24,
     "届满日逢春节假期，顺延至2026年2月24日 星期二"},
    {"NationalDayAndMidAutumn",
     2025y / April / 3,
     {6, kMonth},
     2025y / October / 9,
     "届满日逢国庆节、中秋节假期，顺延至2025年10月9日 星期四"},
    {"NewYearUpToAMadeWorkingSunday",
     2025y / January / 1,
     {1, kYear},
     2026y / January / 4,
     "届满日逢元旦假期，顺延至2026年1月4日 星期日"},
    {"LabourDay",
     2027y / April / 1,
     {1, kMonth},
     2027y / May / 6,
     "届满日逢劳动节假期，顺延至2027年5月6日 星期四"},
    {"OrdinaryWeekend",
     2026y / February / 7,
     {1, kMonth},
     2026y / March / 9,
     "届满日逢周末，顺延至2026年3月9日 星期一"},
    {"UnrecordedYear",
     2027y / January / 1,
     {1, kYear},
     2028y / January / 3,
     "届满日逢周末，顺延至2028年1月3日 星期一（2028年节假日安排未收录，仅按周末计）"},
    {"MonthsEndOntoAMadeWorkingSaturday",
     2026y / January / 31,
     {1, kMonth},
     2026y / February / 28,
     "届满日为调休上班日，无需顺延"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, MonthPeriodDeadlineTest, ::testing::ValuesIn(kExtended), test::RowName());

TEST(PeriodResult, ShowsTheDayAsADayPeriodWould) {
  // Six months from August 31 would be February 31, so the end is cut to the leap day, a working
  // Thursday that needs no extension.
  const DayResult result = ResultAfterPeriod(DateFromCivil(2023y / August / 31), {6, kMonth}, BuiltIn());
  EXPECT_EQ(result.day, D(2024y / February / 29));
  EXPECT_EQ(result.dateText, Cp("2024年2月29日"));
  EXPECT_EQ(result.weekdayText, Cp("星期四"));
  EXPECT_EQ(result.marks.text, Text{});
  EXPECT_EQ(result.deadlineLine, Cp("届满日为工作日，无需顺延"));
}

// Expected texts are code page 936 bytes, two to a character. A hex escape takes in every hex
// digit that follows it, so a digit may stand before an escape, as in the last two lines, but not
// directly after one.
TEST(PeriodTexts, NameTheUnits) {
  EXPECT_EQ(UnitWord(kDay), "\xC8\xD5");                    // 日
  EXPECT_EQ(UnitWord(kMonth), "\xB8\xF6\xD4\xC2");          // 个月
  EXPECT_EQ(UnitWord(kYear), "\xC4\xEA");                   // 年
  EXPECT_EQ(CountName(kDay), "\xCC\xEC\xCA\xFD");           // 天数
  EXPECT_EQ(CountName(kMonth), "\xD4\xC2\xCA\xFD");         // 月数
  EXPECT_EQ(CountName(kYear), "\xC4\xEA\xCA\xFD");          // 年数
  EXPECT_EQ(PeriodText({6, kMonth}), "6\xB8\xF6\xD4\xC2");  // 6个月
  EXPECT_EQ(PeriodText({-2, kYear}), "-2\xC4\xEA");         // -2年
}

}  // namespace
}  // namespace zorvalin
