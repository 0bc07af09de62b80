// The holiday arrangements file form: what it accepts, and that a bad row
// rejects the whole text with its line.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "dates/HolidayCsv.h"
#include "tests/dates/CalendarReference.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

using namespace std::chrono;
using test::Cp;
using test::Readable;

// Gives small texts to ParseHolidayCsv and checks that it returns either the days in the order of
// their rows, or an error with a line number and a reason and no days at all. The accepted forms
// vary the layout around one row and expect the same single day from each. The rejected ones
// mostly add a bad row to a good beginning, so that the line number and the whole Chinese reason
// can be checked. The last table checks ArrangementYear, which tells for which year's arrangements
// a day counts.
TEST(HolidayCsv, ReadsRowsInTheirOrder) {
  const HolidayCsvResult result = ParseHolidayCsv(
      "# 2028 notice\n"
      "date,name,kind\n"
      "2028-01-03,元旦,休\n"
      "\n"
      "2027-12-26,元旦,班\n"
      "# address\n");
  // The message after << is evaluated only on failure, when error holds a value, so reading its
  // reason there is valid. Stopping here also keeps the indexing below from running on an empty
  // list.
  ASSERT_FALSE(result.error) << Readable(result.error->reason);
  ASSERT_EQ(result.days.size(), 2u);
  // The rows are deliberately not in date order: 2028-01-03 comes before 2027-12-26 and must stay
  // first, so the parser may not sort.
  EXPECT_EQ(result.days[0].day, sys_days{2028y / January / 3});
  EXPECT_EQ(result.days[0].kind, DayKind::Off);
  EXPECT_EQ(result.days[0].name, Cp("元旦"));
  EXPECT_EQ(result.days[1].day, sys_days{2027y / December / 26});
  EXPECT_EQ(result.days[1].kind, DayKind::Work);
}

// Forms a text editor may leave behind, each holding the one row 2028-01-03 休.
struct AcceptedCase : test::NamedRow {
  std::string text;
};

// One check serves all the forms, since each of them must come out as the same day, kind and name.
class HolidayCsvAccepts : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(HolidayCsvAccepts, TheOneRow) {
  const HolidayCsvResult result = ParseHolidayCsv(GetParam().text);
  ASSERT_FALSE(result.error) << result.error->line << ": " << Readable(result.error->reason);
  ASSERT_EQ(result.days.size(), 1u);
  EXPECT_EQ(result.days[0].day, sys_days{2028y / January / 3});
  EXPECT_EQ(result.days[0].kind, DayKind::Off);
  EXPECT_EQ(result.days[0].name, Cp("元旦"));
}

// Both line endings, a leading byte order mark, and spaces or tabs around a field, the header's
// included, change nothing in the result. The byte order mark is a literal of its own because a
// hex escape takes in every hex digit that follows: joined to "date", \xBF would swallow the d and
// the a.
INSTANTIATE_TEST_SUITE_P(
    Forms, HolidayCsvAccepts,
    ::testing::Values(AcceptedCase{"Plain", "date,name,kind\n2028-01-03,元旦,休\n"},
                      AcceptedCase{"NoFinalNewline", "date,name,kind\n2028-01-03,元旦,休"},
                      AcceptedCase{"CrLf", "# notice\r\ndate,name,kind\r\n2028-01-03,元旦,休\r\n"},
                      AcceptedCase{"ByteOrderMark",
                                   "\xEF\xBB\xBF"
                                   "date,name,kind\n2028-01-03,元旦,休\n"},
                      AcceptedCase{"SpacesAroundFields", "date, name, kind\n 2028-01-03 ,\t元旦 , 休 \n"},
                      AcceptedCase{"CommentsAndBlankLinesAnywhere",
                                   "\n# a\n\ndate,name,kind\n  # b\n2028-01-03,元旦,休\n\n# c"}),
    test::RowName());

// The header is demanded only once there is a line that is neither blank nor a comment, so an
// empty text is no error. It gives no days, the same as a header alone.
TEST(HolidayCsv, TextWithoutRowsNamesNothing) {
  for (const char* text : {"", "\n\n", "# only a comment\n", "date,name,kind\n"}) {
    const HolidayCsvResult result = ParseHolidayCsv(text);
    EXPECT_FALSE(result.error) << text;
    EXPECT_TRUE(result.days.empty()) << text;
  }
}

struct RejectedCase : test::NamedRow {
  // This is a std::string and not a const char* because some texts hold NUL bytes, at which a C
  // string would end.
  std::string text;
  // Counted from 1 over all lines, comments and blank ones included.
  int line;
  const char* reason;  // UTF-8
};

class HolidayCsvRejects : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(HolidayCsvRejects, TheWholeTextAtItsFirstBadLine) {
  const RejectedCase& c = GetParam();
  const HolidayCsvResult result = ParseHolidayCsv(c.text);
  // The error is dereferenced below, so the test has to stop if there is none.
  ASSERT_TRUE(result.error);
  // Rows read before the bad one must not leak out: a caller sees the whole text or nothing of it.
  EXPECT_TRUE(result.days.empty());
  EXPECT_EQ(result.error->line, c.line);
  EXPECT_EQ(result.error->reason, Cp(c.reason)) << Readable(result.error->reason);
}

const std::string kGood = "# notice\ndate,name,kind\n2028-01-01,元旦,休\n";  // lines 1-3

INSTANTIATE_TEST_SUITE_P(
    Rows, HolidayCsvRejects,
    ::testing::Values(
        RejectedCase{"NoHeader", "# notice\n2028-01-01,元旦,休\n", 2, "应为表头“date,name,kind”"},
        RejectedCase{"HeaderInAnotherOrder", "date,kind,name\n", 1, "应为表头“date,name,kind”"},
        RejectedCase{"TwoFields", kGood + "2028-01-02,元旦\n", 4, "应有3项（日期,名称,类别），此行有2项"},
        RejectedCase{"FourFields", kGood + "2028-01-02,元旦,休,\n", 4,
                     "应有3项（日期,名称,类别），此行有4项"},
        RejectedCase{"NotARealDay", kGood + "2027-02-29,春节,休\n", 4,
                     "日期“2027-02-29”无效，应写作如2028-01-01"},
        RejectedCase{"MonthThirteen", kGood + "2028-13-01,春节,休\n", 4,
                     "日期“2028-13-01”无效，应写作如2028-01-01"},
        RejectedCase{"NoLeadingZeros", kGood + "2028-1-2,元旦,休\n", 4,
                     "日期“2028-1-2”无效，应写作如2028-01-01"},
        RejectedCase{"SlashesInTheDate", kGood + "2028/01/02,元旦,休\n", 4,
                     "日期“2028/01/02”无效，应写作如2028-01-01"},
        RejectedCase{"SignInTheDate", kGood + "2028-+1-02,元旦,休\n", 4,
                     "日期“2028-+1-02”无效，应写作如2028-01-01"},
        RejectedCase{"BeforeTheSupportedDays", kGood + "1600-12-31,元旦,休\n", 4,
                     "日期“1600-12-31”无效，应写作如2028-01-01"},
        RejectedCase{"EmptyDate", kGood + ",元旦,休\n", 4, "日期“”无效，应写作如2028-01-01"},
        RejectedCase{"UnknownKind", kGood + "2028-01-02,元旦,放\n", 4, "类别“放”无效，应为“休”或“班”"},
        RejectedCase{"KindInEnglish", kGood + "2028-01-02,元旦,off\n", 4, "类别“off”无效，应为“休”或“班”"},
        RejectedCase{"EmptyKind", kGood + "2028-01-02,元旦,\n", 4, "类别“”无效，应为“休”或“班”"},
        // Only a Saturday or Sunday is ever made a working day.
        RejectedCase{"WorkOnAWeekday", kGood + "2020-02-03,春节,班\n", 4,
                     "日期“2020-02-03”不是周六或周日，“班”只标调作上班日的周末"},
        RejectedCase{"EmptyName", kGood + "2028-01-02,,休\n", 4, "名称为空"},
        RejectedCase{"NameCodePage936Lacks", kGood + "2028-01-02,元旦🎉,休\n", 4,
                     "名称含有无法识别的字符（文件应以UTF-8保存）"},
        // 元旦 saved in code page 936 rather than UTF-8.
        RejectedCase{"NameNotUtf8", kGood + "2028-01-02,\xD4\xAA\xB5\xA9,休\n", 4,
                     "名称含有无法识别的字符（文件应以UTF-8保存）"},
        RejectedCase{"SameDayTwice", kGood + "2028-01-02,元旦,休\n2028-01-01,元旦,班\n", 5,
                     "日期2028-01-01与第3行重复"},
        // The day the latest row named, named again at once.
        RejectedCase{"SameDayOnTheNextRow", "date,name,kind\n2030-01-01,元旦,休\n2030-01-01,元旦,班\n", 3,
                     "日期2030-01-01与第2行重复"},
        RejectedCase{"FirstBadLineCounts", kGood + "\r\n# x\r\n2028-01-02,元旦,休,x\n2028-02-30,春节,休\n", 6,
                     "应有3项（日期,名称,类别），此行有4项"},
        RejectedCase{"LongFieldIsCutShort", kGood + "2028-01-02,元旦," + std::string(100, 'x'), 4,
                     "类别“xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx”无效，应为“休”或“班”"},
        // Control characters in a quoted field are written out, never passed on raw.
        RejectedCase{"KindEndingInNul", kGood + "2028-01-02,元旦,休" + '\0' + "\n", 4,
                     "类别“休\\x00”无效，应为“休”或“班”"},
        // As \0 it would read with the digit after it as one octal escape.
        RejectedCase{"NulBeforeADigit", kGood + "2028-01-0" + '\0' + "2,元旦,休\n", 4,
                     "日期“2028-01-0\\x002”无效，应写作如2028-01-01"},
        RejectedCase{"ControlCharactersInTheDate", kGood + "2028-01-0\x1F,元旦,休\n", 4,
                     "日期“2028-01-0\\x1F”无效，应写作如2028-01-01"},
        RejectedCase{"TabAndDeleteInsideTheKind", kGood + "2028-01-02,元旦,休\t\x7F班\n", 4,
                     "类别“休\\x09\\x7F班”无效，应为“休”或“班”"},
        RejectedCase{"NulCutShortWithTheField",
                     kGood + "2028-01-02,元旦," + std::string(39, 'x') + '\0' + '\0', 4,
                     "类别“xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\\x00”无效，应为“休”或“班”"},
        RejectedCase{"GoodRowsBeforeABadOneAreDropped", kGood + "2028-01-02,元旦,休\n2028-01-03,元旦,x\n", 5,
                     "类别“x”无效，应为“休”或“班”"}),
    test::RowName());

struct YearCase : test::NamedRow {
  year_month_day day;
  // The year whose notice covers the day, which is not the calendar year for a day in December.
  int arrangementYear;
};

class ArrangementYearOf : public ::testing::TestWithParam<YearCase> {};

// The whole-year replacement of arrangements rests on this mapping: a row in December has to
// replace, and be replaced with, the year after its own.
TEST_P(ArrangementYearOf, Day) {
  EXPECT_EQ(ArrangementYear(sys_days{GetParam().day}), GetParam().arrangementYear);
}

// The change comes between 30 November and 1 December: 2006-11-30 gives 2006 and 2006-12-01 gives
// 2007. The rows on both sides of that step, and both ends of the calendar year, pin it down.
INSTANTIATE_TEST_SUITE_P(Days, ArrangementYearOf,
                         ::testing::Values(YearCase{"FirstOfJanuary", 2007y / January / 1, 2007},
                                           YearCase{"LastOfNovember", 2006y / November / 30, 2006},
                                           YearCase{"FirstOfDecemberIsTheNextNotice", 2006y / December / 1,
                                                    2007},
                                           YearCase{"NewYearsEve", 2027y / December / 31, 2028}),
                         test::RowName());

}  // namespace
}  // namespace zorvalin
