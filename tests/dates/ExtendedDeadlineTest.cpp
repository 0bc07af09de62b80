// The extended deadline and the deadline line for real days of the built-in
// arrangements, and the day-off rule checked against the data itself.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "dates/BuiltInHolidays.h"
#include "dates/DeadlineDates.h"
#include "dates/HolidayCalendar.h"
#include "dates/HolidaySources.h"
#include "tests/dates/BuiltInCalendar.h"
#include "tests/dates/CalendarReference.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

using namespace std::chrono;
using test::BuiltIn;
using test::Cp;
using test::D;
using test::Readable;

// Checks what the holiday calendar makes of the last day of a period: the kind of that day, the
// day the deadline moves to, and the Chinese line shown for it. The table rows and the day-by-day
// test ask the built-in calendar, while the tests of unknown years and of the end of the supported
// range build a HolidayCalendar of their own. The closing test reads the compiled-in rows a second
// time with its own small reader and works out kind and extension from them, so the calendar is
// compared with its data and not with itself.
struct LineCase : test::NamedRow {
  year_month_day lastDay;
  year_month_day extended;
  DayKind kind;
  const char* line;  // UTF-8
};

// The instantiated suite is registered as BuiltIn/DeadlineLine, so the plain TEST cases below that
// use the name DeadlineLine form a separate suite and take no row.
class DeadlineLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(DeadlineLine, OfARealDay) {
  const LineCase& c = GetParam();
  EXPECT_EQ(BuiltIn().ExtendedDeadline(D(c.lastDay)), D(c.extended));
  // The kind belongs to the last day itself, not to the day it moves to. Ordinary means that no
  // row names the day, which includes plain weekends: Saturday 2026-12-19 is Ordinary and still
  // moves to Monday 2026-12-21.
  EXPECT_EQ(BuiltIn().KindOf(D(c.lastDay)), c.kind);
  const Text line = BuiltIn().DeadlineLineText(D(c.lastDay));
  EXPECT_EQ(line, Cp(c.line)) << Readable(line);
}

// The extension stops at the first day that is not off, even a weekend day made a working day:
// from 2027-02-05 it ends on Sunday 2027-02-14, not on Monday the 15th. The wording depends on why
// the day moves or stays: a named holiday, a plain weekend, an arranged working day or a plain
// working day. The bracketed note is added where a year's arrangements are not known, and then
// weekends alone count.
INSTANTIATE_TEST_SUITE_P(
    BuiltIn, DeadlineLine,
    ::testing::Values(
        LineCase{"NationalDay2026", 2026y / October / 1, 2026y / October / 8, DayKind::Off,
                 "届满日逢国庆节假期，顺延至2026年10月8日 星期四"},
        LineCase{"SpringFestivalSunday", 2026y / February / 15, 2026y / February / 24, DayKind::Off,
                 "届满日逢春节假期，顺延至2026年2月24日 星期二"},
        LineCase{"SpringFestivalWorkingSaturday", 2026y / February / 14, 2026y / February / 14, DayKind::Work,
                 "届满日为调休上班日，无需顺延"},
        LineCase{"DragonBoatSaturday", 2026y / June / 20, 2026y / June / 22, DayKind::Off,
                 "届满日逢端午节假期，顺延至2026年6月22日 星期一"},
        LineCase{"SpringFestivalEndsOnAWorkingSunday", 2027y / February / 5, 2027y / February / 14,
                 DayKind::Off, "届满日逢春节假期，顺延至2027年2月14日 星期日"},
        LineCase{"LabourDayWeek2007", 2007y / May / 7, 2007y / May / 8, DayKind::Off,
                 "届满日逢劳动节假期，顺延至2007年5月8日 星期二"},
        LineCase{"OrdinarySaturday", 2026y / December / 19, 2026y / December / 21, DayKind::Ordinary,
                 "届满日逢周末，顺延至2026年12月21日 星期一"},
        LineCase{"YearNotKnown", 2028y / January / 1, 2028y / January / 3, DayKind::Ordinary,
                 "届满日逢周末，顺延至2028年1月3日 星期一（2028年节假日安排未收录，仅按周末计）"},
        LineCase{"OrdinaryThursday", 2026y / December / 17, 2026y / December / 17, DayKind::Ordinary,
                 "届满日为工作日，无需顺延"},
        LineCase{"WorkingSaturdayNotNationalDay", 2023y / October / 7, 2023y / October / 7, DayKind::Work,
                 "届满日为调休上班日，无需顺延"},
        LineCase{"BreakStartsOnAFridayAndEndsOnAWorkingSaturday", 2023y / September / 29, 2023y / October / 7,
                 DayKind::Off, "届满日逢中秋节、国庆节假期，顺延至2023年10月7日 星期六"},
        LineCase{"ThursdayOff", 2020y / October / 8, 2020y / October / 9, DayKind::Off,
                 "届满日逢国庆节、中秋节假期，顺延至2020年10月9日 星期五"},
        LineCase{"ExtendedSpringFestival2020", 2020y / January / 24, 2020y / February / 3, DayKind::Off,
                 "届满日逢春节假期，顺延至2020年2月3日 星期一"},
        LineCase{"VictoryDay2015", 2015y / September / 3, 2015y / September / 6, DayKind::Off,
                 "届满日逢抗日战争暨世界反法西斯战争胜利70周年纪念日假期，顺延至2015年9月6日 "
                 "星期日"},
        LineCase{"NewYearBreakAcrossTheYear", 2007y / December / 30, 2008y / January / 2, DayKind::Off,
                 "届满日逢元旦假期，顺延至2008年1月2日 星期三"},
        LineCase{"DecemberDayOfTheFirstNotice", 2006y / December / 30, 2006y / December / 30, DayKind::Work,
                 "届满日为调休上班日，无需顺延"},
        LineCase{"YearBeforeTheData", 2006y / October / 2, 2006y / October / 2, DayKind::Ordinary,
                 "届满日为工作日，无需顺延（2006年节假日安排未收录，仅按周末计）"},
        LineCase{"DayAfterTheLastBreak", 2027y / October / 7, 2027y / October / 8, DayKind::Off,
                 "届满日逢国庆节假期，顺延至2027年10月8日 星期五"},
        // A December day belongs to the next year's notice, which is not known.
        LineCase{"DecemberOfTheLastKnownYear", 2027y / December / 31, 2027y / December / 31,
                 DayKind::Ordinary, "届满日为工作日，无需顺延（2028年节假日安排未收录，仅按周末计）"},
        LineCase{"DecemberWeekendOfTheLastKnownYear", 2027y / December / 25, 2027y / December / 27,
                 DayKind::Ordinary,
                 "届满日逢周末，顺延至2027年12月27日 星期一（2028年节假日安排未收录，仅按周末计）"},
        // The last December the program shows names its own year, not 10000.
        LineCase{"DecemberOfTheLastYearShown", 9999y / December / 1, 9999y / December / 1, DayKind::Ordinary,
                 "届满日为工作日，无需顺延（9999年节假日安排未收录，仅按周末计）"}),
    test::RowName());

TEST(DeadlineLine, NamesEveryUnknownYearTheExtensionCrosses) {
  // Nothing is loaded into this calendar, so no year is known and the weekend rule alone decides.
  const HolidayCalendar nothingKnown;
  // 2030-11-30 is a Saturday and counts for 2030. The search goes on through Sunday 12-01 to
  // Monday 12-02, and December days count for the next year, so 2031 is named too although no date
  // here lies in it.
  EXPECT_EQ(nothingKnown.DeadlineLineText(D(2030y / November / 30)),
            Cp("届满日逢周末，顺延至2030年12月2日 星期一（2030年、2031年节假日安排未收录，仅按周末计）"));
  // Two December days are crossed, yet 2031 is listed once, after 2030.
  EXPECT_EQ(nothingKnown.UnrecordedYears(D(2030y / November / 30)), (std::vector<int>{2030, 2031}));
}

TEST(DeadlineLine, TimeOfDayPlaysNoPart) {
  // The time of day of a date value is dropped where it becomes a day.
  const sys_days withTime = SysDayOfDate(test::Plus(D(2026y / February / 15), 0.75));
  // The fraction 0.75 is three quarters of a day, so the result must equal that of the bare date
  // in the table row SpringFestivalSunday.
  EXPECT_EQ(BuiltIn().ExtendedDeadline(withTime), D(2026y / February / 24));
  EXPECT_EQ(BuiltIn().DeadlineLineText(withTime), Cp("届满日逢春节假期，顺延至2026年2月24日 星期二"));
}

TEST(DeadlineRule, TooltipText) {
  // The text is compared whole, so a change of its wording has to be made here as well. Its second
  // sentence holds the exception: custody periods are not extended.
  EXPECT_EQ(DeadlineRuleText(),
            Cp("期间届满的最后一日是法定休假日的，以法定休假日后的第一日为期间届满的日期。"
               "羁押期间等不因节假日顺延。"));
}

TEST(ExtendedDeadline, AtTheEndOfTheSupportedDays) {
  HolidayCalendar calendar;
  // 9999-12-25 is a Saturday, so an ordinary weekend extension to Monday still fits before the end
  // of the range.
  EXPECT_EQ(calendar.ExtendedDeadline(D(9999y / December / 25)), D(9999y / December / 27));
  // A day that is not off is its own deadline, so reaching the end of the range is no error in
  // itself.
  EXPECT_EQ(calendar.ExtendedDeadline(kLastSupportedDay), kLastSupportedDay);
  // Once 9999-12-31 is off there is no supported day left to move to. Both calls below must then
  // throw rather than return a day outside the range or the day off itself.
  calendar.ReplaceYears({ArrangedDay{sys_days{9999y / December / 31}, DayKind::Off, Cp("元旦")}});
  EXPECT_THROW(calendar.ExtendedDeadline(D(9999y / December / 31)), DateRangeError);
  EXPECT_THROW(calendar.DeadlineLineText(D(9999y / December / 31)), DateRangeError);
  // Here the input is already past the range, so it is refused whatever its kind would be.
  EXPECT_THROW(calendar.ExtendedDeadline(kLastSupportedDay + days{1}), DateRangeError);
}

TEST(BuiltInArrangements, KnowTheYears2007To2027) {
  // The loop runs well past both ends, so a year wrongly taken as known shows up too. 2006 stays
  // unknown although the data has rows for December 2006, because those count for 2007.
  for (int y = 1990; y <= 2040; ++y) {
    EXPECT_EQ(BuiltIn().IsKnownYear(y), y >= 2007 && y <= 2027) << y;
  }
  // With an empty list of paths no file is read, so the built-in arrangements stand alone and
  // nothing may be reported.
  EXPECT_TRUE(LoadHolidays({}).problems.empty());
}

// The rows of the compiled-in text, read here with sscanf: 711 of them.
std::map<sys_days, std::pair<bool, std::string>> RowsOfTheBuiltInText() {
  // The bool is true for a day off and false for a working day. A day named twice would overwrite
  // its first entry and make the map smaller than the number of rows.
  std::map<sys_days, std::pair<bool, std::string>> rows;
  std::istringstream text{std::string(BuiltInHolidayCsv())};
  std::string line;
  while (std::getline(text, line)) {
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    char name[256];
    // Comments, the header and blank lines fail at the first number and are passed over. The width
    // 255 leaves room for the closing NUL in name, and an empty name matches nothing, so such a
    // row would give 3 and not be counted.
    if (std::sscanf(line.c_str(), "%4d-%2u-%2u,%255[^,]", &y, &m, &d, name) == 4) {
      // The kind is read from the very end of the line, so anything after 休, even a carriage
      // return, would turn the row into a working day.
      rows[sys_days{year{y} / month{m} / day{d}}] = {line.ends_with(",休"), name};
    }
  }
  return rows;
}

// Every day from December 2006 to the end of 2027: off when its row says 休,
// or on an unnamed weekend; and the extended deadline is the first day from
// it on that is not off.
TEST(BuiltInArrangements, EveryDayFollowsItsRowOrTheWeek) {
  const auto rows = RowsOfTheBuiltInText();
  // A row missed by this reader would make its day look ordinary and blame the calendar for it, so
  // the test stops here if the count is off.
  ASSERT_EQ(rows.size(), 711u);
  // A row wins over the weekday in both directions: a Saturday marked 班 is not off, and a Thursday
  // marked 休 is.
  const auto offByData = [&rows](sys_days day) {
    const auto row = rows.find(day);
    if (row != rows.end()) {
      return row->second.first;
    }
    const weekday w{day};
    return w == Saturday || w == Sunday;
  };
  int mismatches = 0;
  // December 2006 is included because its rows belong to the 2007 arrangements. The limit of 10
  // mismatches keeps one broad error from flooding the output.
  for (sys_days day = sys_days{2006y / December / 1};
       day <= sys_days{2027y / December / 31} && mismatches < 10; day += days{1}) {
    const sys_days date = D(year_month_day{day});
    sys_days extended = day;
    // The day itself is tested first, so a working day gets no extension. From 2026-02-15 the loop
    // takes nine steps, past the 23rd, and stops at 2026-02-24. Past the last row the weekday rule
    // ends it by Monday at the latest.
    while (offByData(extended)) {
      extended += days{1};
    }
    const auto row = rows.find(day);
    const DayKind kind = row == rows.end()   ? DayKind::Ordinary
                         : row->second.first ? DayKind::Off
                                             : DayKind::Work;
    // A day off by its row is shown with the row's name.
    const bool namedOff = kind == DayKind::Off;
    // The marks are compared for days off alone, and the expected text includes the space after
    // the name.
    if (BuiltIn().KindOf(date) != kind || BuiltIn().ExtendedDeadline(date) != D(year_month_day{extended}) ||
        (namedOff && BuiltIn().MarksOf(date).text != Cp("假日 " + row->second.second + " "))) {
      ++mismatches;
      // ADD_FAILURE does not end the test, so each mismatch up to the limit is listed with its
      // date.
      ADD_FAILURE() << Readable(DateText(date));
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace zorvalin
