// The marks beside a result day: in the years the built-in arrangements
// cover they agree with the deadline line; in other years they are the fixed
// marks they always were.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "dates/DeadlineDates.h"
#include "dates/HolidayCalendar.h"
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
using test::Readable;

struct MarksCase : test::NamedRow {
  year_month_day day;
  const char* marks;  // UTF-8
  bool red;
};

class ArrangedMarks : public ::testing::TestWithParam<MarksCase> {};

TEST_P(ArrangedMarks, OfARealDay) {
  const MarksCase& c = GetParam();
  const DayMarking marks = BuiltIn().MarksOf(sys_days{c.day});
  EXPECT_EQ(marks.text, Cp(c.marks)) << Readable(marks.text);
  EXPECT_EQ(marks.red, c.red);
}

INSTANTIATE_TEST_SUITE_P(
    BuiltIn, ArrangedMarks,
    ::testing::Values(
        // Days off, by the break's name, on weekdays and weekends alike.
        MarksCase{"SpringFestivalTuesday", 2026y / February / 17, "假日 春节 ", true},
        MarksCase{"SpringFestivalSunday", 2026y / February / 15, "假日 春节 ", true},
        MarksCase{"NationalDaySaturday2007", 2007y / October / 6, "假日 国庆节 ", true},
        MarksCase{"MidAutumnAndNationalDay", 2023y / September / 29, "假日 中秋节、国庆节 ", true},
        MarksCase{"QingmingSaturday2009", 2009y / April / 4, "假日 清明节 ", true},
        MarksCase{"LabourDay2026", 2026y / May / 1, "假日 劳动节 ", true},
        MarksCase{"DragonBoat2025", 2025y / May / 31, "假日 端午节 ", true},
        MarksCase{"NewYear2027", 2027y / January / 1, "假日 元旦 ", true},
        MarksCase{"VictoryDay2015", 2015y / September / 3, "假日 抗日战争暨世界反法西斯战争胜利70周年纪念日 ",
                  true},
        // Weekend days made working days: no 假日, not red.
        MarksCase{"WorkingSaturday2023", 2023y / October / 7, "调休上班 ", false},
        MarksCase{"WorkingSunday2023", 2023y / October / 8, "调休上班 ", false},
        MarksCase{"WorkingSaturday2026", 2026y / February / 14, "调休上班 ", false},
        MarksCase{"DecemberDayOfTheNextNotice", 2006y / December / 30, "调休上班 ", false},
        // The ordinary week.
        MarksCase{"OrdinarySaturday", 2026y / March / 7, "假日 ", true},
        MarksCase{"OrdinarySunday", 2026y / March / 8, "假日 ", true},
        MarksCase{"OrdinaryMonday", 2026y / March / 9, "", false},
        MarksCase{"MondayAfterTheExtendedBreak2020", 2020y / February / 3, "", false},
        MarksCase{"OctoberEighthAWorkingDay2026", 2026y / October / 8, "", false},
        // Years not covered keep the fixed marks, red.
        MarksCase{"NationalDay2006", 2006y / October / 2, "国庆节 ", true},
        MarksCase{"LabourDay2006", 2006y / May / 1, "劳动节 ", true},
        MarksCase{"Saturday2006", 2006y / June / 3, "假日 ", true},
        MarksCase{"Weekday2006", 2006y / June / 5, "", true},
        MarksCase{"NationalDaySaturday2028", 2028y / October / 7, "假日 国庆节 ", true},
        MarksCase{"Weekday2028", 2028y / March / 1, "", true},
        MarksCase{"DecemberOfAYearNotCovered", 2027y / December / 25, "假日 ", true}),
    test::RowName());

// Over every day the built-in arrangements cover, the marks never contradict
// the deadline line: red and 假日 exactly on the days off, 调休上班 exactly
// on the days the line calls a made working day.
TEST(ArrangedMarks, AgreeWithTheDeadlineLineOnEveryCoveredDay) {
  const HolidayCalendar& calendar = BuiltIn();
  const Text dayOff = Cp("假日 ");
  const Text madeWorkingDay = Cp("调休上班 ");
  int checked = 0;
  for (sys_days day{2006y / December / 1}; day <= sys_days{2027y / November / 30}; day += days{1}) {
    const sys_days date = day;
    const DayMarking marks = calendar.MarksOf(date);
    const Text line = calendar.DeadlineLineText(date);
    const bool off = calendar.ExtendedDeadline(date) != date;
    const bool work = calendar.KindOf(date) == DayKind::Work;
    SCOPED_TRACE(Readable(DateText(date)) + " " + Readable(line));
    ASSERT_EQ(marks.red, off);
    ASSERT_EQ(marks.text.View().starts_with(dayOff.View()), off) << Readable(marks.text);
    ASSERT_EQ(marks.text == madeWorkingDay, work) << Readable(marks.text);
    ASSERT_EQ(line == Cp("届满日为调休上班日，无需顺延"), work);
    if (!off && !work) {
      ASSERT_EQ(marks.text, Text{});
    }
    ++checked;
  }
  EXPECT_GT(checked, 7600);
}

}  // namespace
}  // namespace zorvalin
