// The marks of a day: weekend, National Day week, Labour Day and the dated
// festivals of the holiday table.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "dates/DayConversions.h"
#include "dates/DeadlineDates.h"
#include "tests/dates/CalendarReference.h"
#include "tests/support/TableRows.h"
#include "tests/support/TextTesting.h"

namespace zorvalin {
namespace {

using namespace std::chrono;
using test::Cp;
using test::Readable;

// A deadline as the date page computes it: start day plus a count, then the
// three texts of the result day.
struct DeadlineCase : test::NamedRow {
  year_month_day start;
  std::int32_t days;
  const char* dateText;  // UTF-8
  const char* weekday;   // UTF-8
  // Spaces count in the comparison: the weekend, National Day and Labour Day marks end in one,
  // names from the holiday table do not.
  const char* marks;     // UTF-8
};

class Deadline : public ::testing::TestWithParam<DeadlineCase> {};

TEST_P(Deadline, TextsOfTheResultDay) {
  const DeadlineCase& c = GetParam();
  // The start day becomes a Date, AddDays shifts its serial, and SysDayOfDate turns the sum back
  // into a day, so month ends, leap days and year changes are settled by the conversions and not
  // by the addition.
  const sys_days result = SysDayOfDate(AddDays(DateFromCivil(c.start), c.days));
  EXPECT_EQ(DateText(result), Cp(c.dateText)) << Readable(DateText(result));
  EXPECT_EQ(WeekdayText(result), Cp(c.weekday)) << Readable(WeekdayText(result));
  EXPECT_EQ(DayMarks(result), Cp(c.marks)) << Readable(DayMarks(result));
}

// Some rows belong together. 3 October 2009 is in the holiday table, yet only the National Day
// mark follows its weekend mark. 15 September 2016 is marked and 15 August is not: Mid-Autumn
// falls on the 15th of the eighth lunar month, and the table holds the solar date. 4 April 2017
// has no festival mark because a table row holds for its own year only.
INSTANTIATE_TEST_SUITE_P(
    Dates, Deadline,
    ::testing::Values(
        DeadlineCase{"NationalDayPlusFive", 2007y / October / 1, 5, "2007年10月6日", "星期六",
                     "假日 国庆节 "},
        DeadlineCase{"ZeroDaysIsTheStartDay", 2007y / October / 8, 0, "2007年10月8日", "星期一", ""},
        DeadlineCase{"BackToNationalDay", 2007y / October / 6, -5, "2007年10月1日", "星期一", "国庆节 "},
        DeadlineCase{"LastOfNationalDayWeek", 2007y / October / 7, 0, "2007年10月7日", "星期日",
                     "假日 国庆节 "},
        DeadlineCase{"DayAfterNationalDayWeek", 2007y / October / 7, 1, "2007年10月8日", "星期一", ""},
        DeadlineCase{"SundayBeforeNationalDay", 2007y / October / 1, -1, "2007年9月30日", "星期日", "假日 "},
        DeadlineCase{"LabourDayFriday", 2009y / May / 1, 0, "2009年5月1日", "星期五", "劳动节 "},
        DeadlineCase{"LabourDaySaturday", 2010y / May / 1, 0, "2010年5月1日", "星期六", "假日 劳动节 "},
        DeadlineCase{"QingmingSaturday", 2009y / April / 4, 0, "2009年4月4日", "星期六", "假日 清明节"},
        DeadlineCase{"QingmingThursday", 2013y / April / 4, 0, "2013年4月4日", "星期四", "清明节"},
        DeadlineCase{"MidAutumnSunday", 2012y / September / 30, 0, "2012年9月30日", "星期日", "假日 中秋节"},
        DeadlineCase{"MidAutumn2016", 2016y / September / 15, 0, "2016年9月15日", "星期四", "中秋节"},
        DeadlineCase{"NotMidAutumn2016", 2016y / August / 15, 0, "2016年8月15日", "星期一", ""},
        DeadlineCase{"MidAutumn2009InNationalDayWeek", 2009y / October / 3, 0, "2009年10月3日", "星期六",
                     "假日 国庆节 "},
        DeadlineCase{"NotMidAutumn2009", 2009y / October / 30, 0, "2009年10月30日", "星期五", ""},
        DeadlineCase{"TableDayInAnotherYear", 2017y / April / 4, 0, "2017年4月4日", "星期二", ""},
        DeadlineCase{"NoLeadingZeros", 2007y / December / 31, 1, "2008年1月1日", "星期二", ""},
        DeadlineCase{"LeapDay", 2008y / February / 28, 1, "2008年2月29日", "星期五", ""},
        DeadlineCase{"BackOverYearChange", 2008y / January / 1, -1, "2007年12月31日", "星期一", ""},
        DeadlineCase{"AppealPeriod", 2024y / December / 31, 15, "2025年1月15日", "星期三", ""}),
    test::RowName());

// Order is checked by position: the eight Qingming days of 2009 to 2016 come first, then the eight
// Mid-Autumn days, so the ninth row goes back to 2009.
TEST(HolidayTable, HoldsTheSixteenRowsInOrder) {
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"20090404", "清明节"}, {"20100405", "清明节"}, {"20110405", "清明节"}, {"20120404", "清明节"},
      {"20130404", "清明节"}, {"20140405", "清明节"}, {"20150405", "清明节"}, {"20160404", "清明节"},
      {"20091003", "中秋节"}, {"20100922", "中秋节"}, {"20110912", "中秋节"}, {"20120930", "中秋节"},
      {"20130919", "中秋节"}, {"20140908", "中秋节"}, {"20150927", "中秋节"}, {"20160915", "中秋节"}};
  const auto& table = HolidayTable();
  // Fatal, since the loop indexes expected by the table's row number and a longer table would read
  // past its end.
  ASSERT_EQ(table.size(), expected.size());
  for (std::size_t row = 0; row < table.size(); ++row) {
    EXPECT_EQ(table[row].dateKey, expected[row].first) << "row " << row + 1;
    EXPECT_EQ(table[row].name, Cp(expected[row].second)) << "row " << row + 1;
  }
}

// Each row's key is a real day whose festival mark is the row's name; only a
// row in the National Day week (Mid-Autumn 2009) is shadowed by that mark.
TEST(HolidayTable, EveryRowMarksItsDay) {
  for (const HolidayRow& row : HolidayTable()) {
    // A key splits into year, month and day: 20090404 gives 2009, 04 and 04. std::stoi reads base
    // 10 by default, so 08 and 09 are not taken as octal.
    const int y = std::stoi(row.dateKey.Bytes().substr(0, 4));
    const int m = std::stoi(row.dateKey.Bytes().substr(4, 2));
    const int d = std::stoi(row.dateKey.Bytes().substr(6, 2));
    const sys_days day = SysDayOfDate(Date(static_cast<double>(test::ReferenceSerial(y, m, d))));
    // Guards the mark check below: digits that name no real day cannot come back from DateKey
    // unchanged, and the test stops here instead of comparing the mark of some other day.
    ASSERT_EQ(DateKey(day), row.dateKey) << "not a real day";
    const bool nationalDayWeek = m == 10 && d <= 7;
    // For 20091003 the expected text is the National Day mark with its trailing space; the other
    // fifteen rows expect their own name.
    EXPECT_EQ(FestivalMark(day), nationalDayWeek ? Cp("国庆节 ") : row.name)
        << row.dateKey.View() << ": " << Readable(FestivalMark(day));
  }
}

// The week of 1 to 7 March 2026, Sunday to Saturday: each day with its
// weekday text, and whether it carries the weekend mark.
struct WeekendCase : test::NamedRow {
  year_month_day day;
  Text weekdayText;
  bool weekend;
};

class WeekendMarkOf : public ::testing::TestWithParam<WeekendCase> {};

TEST_P(WeekendMarkOf, OnlySaturdayAndSunday) {
  const sys_days day{GetParam().day};
  EXPECT_EQ(WeekdayText(day), GetParam().weekdayText) << Readable(WeekdayText(day));
  // Compares the whole text, so the mark needs its trailing space, and a day from Monday to Friday
  // must give an empty text, not a lone space.
  EXPECT_EQ(WeekendMark(day), GetParam().weekend ? Cp("假日 ") : Text());
}

// March 2026 starts on a Sunday, so these seven days meet each weekday once, with the two marked
// ones at the ends.
INSTANTIATE_TEST_SUITE_P(Dates, WeekendMarkOf,
                         ::testing::Values(WeekendCase{"Sunday", 2026y / March / 1, Cp("星期日"), true},
                                           WeekendCase{"Monday", 2026y / March / 2, Cp("星期一"), false},
                                           WeekendCase{"Tuesday", 2026y / March / 3, Cp("星期二"), false},
                                           WeekendCase{"Wednesday", 2026y / March / 4, Cp("星期三"), false},
                                           WeekendCase{"Thursday", 2026y / March / 5, Cp("星期四"), false},
                                           WeekendCase{"Friday", 2026y / March / 6, Cp("星期五"), false},
                                           WeekendCase{"Saturday", 2026y / March / 7, Cp("星期六"), true}),
                         test::RowName());

// The weekend is decided from the day, so only the exact code page 936 texts
// "星期六" and "星期日" go with the mark: no day of a week is named by a text
// that merely looks like them.
struct LookAlikeCase : test::NamedRow {
  Text weekdayText;
};

class WeekdayTextIsNever : public ::testing::TestWithParam<LookAlikeCase> {};

TEST_P(WeekdayTextIsNever, ALookAlike) {
  for (sys_days day{2026y / March / 1}; day <= sys_days{2026y / March / 7}; day += days{1}) {
    EXPECT_NE(WeekdayText(day), GetParam().weekdayText) << Readable(WeekdayText(day));
  }
}

// Utf8NotCodePage936 holds the same three characters as Saturday's text, but in nine bytes instead
// of six, so equality has to go by the bytes and not by what is displayed.
INSTANTIATE_TEST_SUITE_P(Dates, WeekdayTextIsNever,
                         ::testing::Values(LookAlikeCase{"Empty", Text()},
                                           LookAlikeCase{"TrailingSpace", Cp("星期六 ")},
                                           LookAlikeCase{"Utf8NotCodePage936", Text("星期六")},
                                           LookAlikeCase{"DayAlone", Cp("日")}),
                         test::RowName());

// Every day of the years the table covers (and a year after): the marks agree
// with the rules applied to the C library's broken-down day.
TEST(DayMarks, EveryDayOfTheTableYears) {
  // Written out here instead of being built from HolidayTable(), so that a wrong row in the table
  // cannot also change the expectation.
  const std::map<std::tuple<int, int, int>, const char*> festivals = {
      {{2009, 4, 4}, "清明节"},  {{2010, 4, 5}, "清明节"},  {{2011, 4, 5}, "清明节"},
      {{2012, 4, 4}, "清明节"},  {{2013, 4, 4}, "清明节"},  {{2014, 4, 5}, "清明节"},
      {{2015, 4, 5}, "清明节"},  {{2016, 4, 4}, "清明节"},  {{2009, 10, 3}, "中秋节"},
      {{2010, 9, 22}, "中秋节"}, {{2011, 9, 12}, "中秋节"}, {{2012, 9, 30}, "中秋节"},
      {{2013, 9, 19}, "中秋节"}, {{2014, 9, 8}, "中秋节"},  {{2015, 9, 27}, "中秋节"},
      {{2016, 9, 15}, "中秋节"}};
  const long long first = test::ReferenceSerial(2009, 1, 1);
  // 1 January 2018 is excluded; nine years with leap days in 2012 and 2016 make 3287 days.
  const long long end = test::ReferenceSerial(2018, 1, 1);
  int mismatches = 0;
  for (long long serial = first; serial < end && mismatches < 10; ++serial) {
    const std::tm day = test::ReferenceDay(serial);
    const int y = day.tm_year + 1900;
    const int m = day.tm_mon + 1;
    const int d = day.tm_mday;
    // tm_wday is 0 for Sunday and 6 for Saturday. The weekend mark does not depend on the festival
    // and is placed before it.
    std::string expected = day.tm_wday == 0 || day.tm_wday == 6 ? "假日 " : "";
    // The order of the branches matters: 3 October 2009 is also in the map, and testing the
    // National Day week first keeps the Mid-Autumn name out. That Saturday therefore expects the
    // weekend mark followed by the National Day mark.
    if (m == 10 && d <= 7) {
      expected += "国庆节 ";
    } else if (m == 5 && d == 1) {
      expected += "劳动节 ";
    } else if (const auto festival = festivals.find({y, m, d}); festival != festivals.end()) {
      expected += festival->second;
    }
    const Text marks = DayMarks(SysDayOfDate(Date(static_cast<double>(serial))));
    if (marks != Cp(expected)) {
      ++mismatches;
      ADD_FAILURE() << y << "-" << m << "-" << d << ": " << Readable(marks) << ", expected \"" << expected
                    << "\"";
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace zorvalin
