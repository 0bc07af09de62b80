// AddDays and the four text forms of a day: fixed cases, whole years against
// the C library's calendar, and the supported range.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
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
using test::ReferenceDay;
using test::ReferenceSerial;

// The texts are code page 936 bytes, not UTF-8.
TEST(DateTexts, AreCodePage936Bytes) {
  const sys_days qingming2009{2009y / April / 4};
  // The literal is split because a hex escape takes in every hex digit that follows: \xEA directly
  // before 4 would be read as the single escape \xEA4. Writing the bytes out also keeps this test
  // independent of Cp, which other tests use for their expected texts.
  EXPECT_EQ(DateText(qingming2009),
            "2009\xC4\xEA"
            "4\xD4\xC2"
            "4\xC8\xD5");
  EXPECT_EQ(WeekdayText(qingming2009), "\xD0\xC7\xC6\xDA\xC1\xF9");
  // The weekend mark comes first and ends in a space; the festival name follows without one.
  EXPECT_EQ(DayMarks(qingming2009), "\xBC\xD9\xC8\xD5 \xC7\xE5\xC3\xF7\xBD\xDA");
}

struct AddDaysCase : test::NamedRow {
  Date start;
  std::int32_t days;
  Date expected;
};

class AddDaysSums : public ::testing::TestWithParam<AddDaysCase> {};

TEST_P(AddDaysSums, AddsTheCountToTheValue) {
  const AddDaysCase& c = GetParam();
  const Date result = AddDays(c.start, c.days);
  // Hexfloat shows the exact double, since two values that differ only in the last bits can look
  // alike in decimal.
  EXPECT_EQ(result, c.expected) << std::hexfloat << result.Serial() << " != " << c.expected.Serial();
}

// AddDays works on the serial: it keeps a fraction (39356.25 plus 5 is 39361.25) and returns days
// beyond the supported limits without refusing them. Ninety-three days from 30 November are 31 to
// 31 December, 31 to 31 January, 28 to 28 February and 3 more to 3 March. The largest count gives
// 39356 + 2147483647 = 2147523003, which no longer fits in std::int32_t, so the sum must not be
// formed in that type.
INSTANTIATE_TEST_SUITE_P(
    Dates, AddDaysSums,
    ::testing::Values(
        AddDaysCase{"FiveDays", DateFromCivil(2007y / October / 1), 5, DateFromCivil(2007y / October / 6)},
        AddDaysCase{"ZeroDays", DateFromCivil(2009y / April / 4), 0, DateFromCivil(2009y / April / 4)},
        AddDaysCase{"NegativeDays", DateFromCivil(2007y / October / 6), -5,
                    DateFromCivil(2007y / October / 1)},
        AddDaysCase{"OntoLeapDay", DateFromCivil(2008y / February / 28), 1,
                    DateFromCivil(2008y / February / 29)},
        AddDaysCase{"OverLeapDay", DateFromCivil(2008y / February / 28), 2, DateFromCivil(2008y / March / 1)},
        AddDaysCase{"NoLeapDayIn1900", DateFromCivil(1900y / February / 28), 1,
                    DateFromCivil(1900y / March / 1)},
        AddDaysCase{"IntoNextYear", DateFromCivil(2007y / December / 31), 1,
                    DateFromCivil(2008y / January / 1)},
        AddDaysCase{"BackIntoLastYear", DateFromCivil(2008y / January / 1), -1,
                    DateFromCivil(2007y / December / 31)},
        AddDaysCase{"NinetyThreeDays", DateFromCivil(2024y / November / 30), 93,
                    DateFromCivil(2025y / March / 3)},
        AddDaysCase{"TenThousandDays", DateFromCivil(2000y / January / 1), 10000,
                    DateFromCivil(2027y / May / 19)},
        AddDaysCase{"TimeOfDayCarried", Date(39356.25), 5, Date(39361.25)},
        AddDaysCase{"NoCheckPastLast", kLastSupportedDate, 1, Date(kLastSupportedDate.Serial() + 1)},
        AddDaysCase{"NoCheckBeforeFirst", kFirstSupportedDate, -1, Date(kFirstSupportedDate.Serial() - 1)},
        AddDaysCase{"LargestCount", Date(39356.0), std::numeric_limits<std::int32_t>::max(),
                    Date(39356.0 + 2147483647.0)},
        AddDaysCase{"SmallestCount", Date(39356.0), std::numeric_limits<std::int32_t>::min(),
                    Date(39356.0 - 2147483648.0)}),
    test::RowName());

struct KeyCase : test::NamedRow {
  year_month_day day;
  // Month and day without padding, so different days can share a key: 1 November and 11 January
  // both give 111.
  Text monthDayKey;
  // Padded to four, two and two digits, which tells those two days apart: 20081101 and 20080111.
  Text dateKey;
};

class DateKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DateKeys, MonthDayAndDateKey) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(MonthDayKey(sys_days{c.day}), c.monthDayKey);
  EXPECT_EQ(DateKey(sys_days{c.day}), c.dateKey);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateKeys,
    ::testing::Values(KeyCase{"Qingming2009", 2009y / April / 4, Text("44"), Text("20090404")},
                      KeyCase{"NationalDay", 2007y / October / 1, Text("101"), Text("20071001")},
                      KeyCase{"LastOfNationalDayWeek", 2007y / October / 7, Text("107"), Text("20071007")},
                      KeyCase{"LabourDay", 2009y / May / 1, Text("51"), Text("20090501")},
                      KeyCase{"FirstOfNovember", 2008y / November / 1, Text("111"), Text("20081101")},
                      KeyCase{"EleventhOfJanuary", 2008y / January / 11, Text("111"), Text("20080111")},
                      KeyCase{"LastOfYear", 2024y / December / 31, Text("1231"), Text("20241231")},
                      KeyCase{"FirstSupported", 1601y / January / 1, Text("11"), Text("16010101")},
                      KeyCase{"LastSupported", 9999y / December / 31, Text("1231"), Text("99991231")}),
    test::RowName());

// Every day of a whole year: the four forms agree with texts made from the C
// library's broken-down day.
class WholeYear : public ::testing::TestWithParam<int> {};

TEST_P(WholeYear, TextsAgreeWithTheCLibrary) {
  const int year = GetParam();
  const long long first = ReferenceSerial(year, 1, 1);
  // First day of the next year, excluded from the loop. For 9999 this is 1 January 10000, outside
  // the supported range, but it serves only as a bound and is not passed to SysDayOfDate.
  const long long end = ReferenceSerial(year + 1, 1, 1);
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // Checks the reference before relying on it, since a wrong year length would make the loop cover
  // the wrong days: 1900 must have 365 days and 2000 must have 366.
  ASSERT_EQ(end - first, leap ? 366 : 365);
  int mismatches = 0;
  for (long long serial = first; serial < end && mismatches < 10; ++serial) {
    const std::tm day = ReferenceDay(serial);
    ASSERT_EQ(day.tm_year + 1900, year);
    // The fraction used below has to point away from zero because the conversion truncates toward
    // it: -10 with a time of day is -10.75 and stays -10, while -10 + 0.75 = -9.25 would become
    // -9, the next day.
    const sys_days value = SysDayOfDate(Date(static_cast<double>(serial)));
    // A time of day, on either side of day 0, leaves the day unchanged.
    const sys_days withTime = SysDayOfDate(
        Date(serial < 0 ? static_cast<double>(serial) - 0.75 : static_cast<double>(serial) + 0.75));
    // Both buffers have room for any 32-bit ints, sign included: two take at most 22 characters
    // plus the terminator, three take 33 plus the terminator.
    char monthDay[32];
    char dateKey[48];
    std::snprintf(monthDay, sizeof monthDay, "%d%d", day.tm_mon + 1, day.tm_mday);
    std::snprintf(dateKey, sizeof dateKey, "%04d%02d%02d", year, day.tm_mon + 1, day.tm_mday);
    const Text expectedDate = Cp(test::ReferenceDateTextUtf8(day));
    const Text expectedWeekday = Cp(test::ReferenceWeekdayUtf8(day));
    const bool same = DateText(value) == expectedDate && DateText(withTime) == expectedDate &&
                      WeekdayText(value) == expectedWeekday && WeekdayText(withTime) == expectedWeekday &&
                      MonthDayKey(value) == monthDay && DateKey(value) == dateKey;
    if (!same) {
      ++mismatches;
      ADD_FAILURE() << "serial " << serial << ": " << Readable(DateText(value)) << " "
                    << Readable(WeekdayText(value)) << " " << MonthDayKey(value).View() << " "
                    << DateKey(value).View() << "; expected " << Readable(expectedDate) << " "
                    << Readable(expectedWeekday) << " " << monthDay << " " << dateKey;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// 1601 and 9999 are the ends of the supported range, and 1601 is the only one of these years with
// negative serials, as 1900 starts at 2. 1900 is a century year without a leap day, 2000 one with
// it, and 2024 an ordinary leap year.
INSTANTIATE_TEST_SUITE_P(Dates, WholeYear, ::testing::Values(1601, 1900, 2000, 2024, 9999));

// The supported range, for every function that makes a text of a day.
struct TextFunction : test::NamedRow {
  std::function<Text(sys_days)> make;
};

// This list drives the range test below: a function added here is run at both limits and outside
// them, and its name appears in the failure message.
std::vector<TextFunction> TextFunctions() {
  return {{"DateText", DateText}, {"WeekdayText", WeekdayText}, {"MonthDayKey", MonthDayKey},
          {"DateKey", DateKey},   {"DayMarks", DayMarks},       {"FestivalMark", FestivalMark}};
}

TEST(SupportedRange, LimitsHaveTexts) {
  EXPECT_EQ(DateText(kFirstSupportedDay), Cp("1601年1月1日"));
  EXPECT_EQ(WeekdayText(kFirstSupportedDay), Cp("星期一"));
  // The limits are a Monday and a Friday, and neither is a festival, so both have empty marks.
  EXPECT_EQ(DayMarks(kFirstSupportedDay), "");
  EXPECT_EQ(DateText(kLastSupportedDay), Cp("9999年12月31日"));
  EXPECT_EQ(WeekdayText(kLastSupportedDay), Cp("星期五"));
  EXPECT_EQ(DayMarks(kLastSupportedDay), "");
  // The date values of the limits name the same days.
  EXPECT_EQ(SysDayOfDate(kFirstSupportedDate), kFirstSupportedDay);
  EXPECT_EQ(SysDayOfDate(kLastSupportedDate), kLastSupportedDay);
}

// Two separate refusals are checked. The days one step outside are built directly as sys_days, so
// the text function itself has to throw. The Date values go through SysDayOfDate first, as the
// argument of the call, so its exception keeps the text function from running.
TEST(SupportedRange, EveryTextOutsideTheRangeThrows) {
  const std::vector<std::pair<std::string, sys_days>> outsideDays = {
      {"DayBeforeFirst", kFirstSupportedDay - days{1}}, {"DayAfterLast", kLastSupportedDay + days{1}}};
  // Date values that name no supported day are refused where they become a day.
  const std::vector<std::pair<std::string, Date>> outside = {
      {"DayBeforeFirst", Date(kFirstSupportedDate.Serial() - 1)},
      {"DayAfterLast", Date(kLastSupportedDate.Serial() + 1)},
      {"NaN", Date(std::numeric_limits<double>::quiet_NaN())},
      {"PlusInfinity", Date(std::numeric_limits<double>::infinity())},
      {"MinusInfinity", Date(-std::numeric_limits<double>::infinity())}};
  for (const TextFunction& function : TextFunctions()) {
    // Both limits belong to the range; these calls catch a bound that is compared one day too
    // tightly.
    EXPECT_NO_THROW(function.make(kFirstSupportedDay)) << function.name;
    EXPECT_NO_THROW(function.make(kLastSupportedDay)) << function.name;
    for (const auto& [name, day] : outsideDays) {
      EXPECT_THROW(function.make(day), DateRangeError) << function.name << " of " << name;
    }
    for (const auto& [name, value] : outside) {
      EXPECT_THROW(function.make(SysDayOfDate(value)), DateRangeError) << function.name << " of " << name;
    }
  }
}

}  // namespace
}  // namespace zorvalin
