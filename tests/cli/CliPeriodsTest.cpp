// zorvalin-cli's periods in months and years, its common periods and the
// days between two dates, with their exact output, error output and status.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cli/CliInProcess.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

// One command, its standard input and the three things it must give back, compared exactly. The
// string that opens each row goes to the NamedRow base, which aggregate initialization fills
// first.
struct PeriodCommandCase : test::NamedRow {
  // MostMonths passes the largest count a 32-bit integer holds, 2147483647: it is read as a number
  // and refused for the day it leads to, not for its size.
  std::vector<std::string> args;
  // Empty but for the batch rows. Each line of a batch gives a line of output, refused or not: the
  // five lines in BatchUnitsInTheirColumn give five under the heading, two of them with an error,
  // and the line without a unit counts as days.
  std::string in;
  // Days counted backwards keep their sign in each figure: from 2026-03-08 to 2026-03-01 gives -7,
  // with -5 working and -2 off.
  std::string out;
  std::string err;
  // 1 for a refused value or a batch with a refused line, 2 for wrong use of the command, where
  // the error text also points to the help.
  int status;
};

// None of these commands reads a store.
const std::string kNoStore = "/nonexistent/registry.sqlite3";
// For one line; the plural form for two is written out in its row.
const std::string kRefusedLine = "zorvalin-cli: 1 行被拒绝 / 1 line refused\n";

// A day the target month lacks becomes that month's last: 2026-01-31 plus one month is 2026-02-28,
// 2024-02-29 plus one year 2025-02-28. Only then is the end moved off a holiday, 2026-02-15 to
// 2026-02-24, while a Saturday made a working day stays. The days command leaves out the first day
// and counts the last: 2028-01-01, a Saturday, to 2029-01-01, a Monday, gives 105 days off, where
// the other way would give 106. The rows on 2028 rely on the built-in arrangements stopping before
// that year.
const PeriodCommandCase kCases[] = {
    {"MonthsEndOnTheMonthsLastDay",
     {"date", "2026-01-31", "1", "--unit", "month"},
     "",
     "2026年2月28日\n星期六\n调休上班 \n届满日为调休上班日，无需顺延\n",
     "",
     0},
    {"YearFromALeapDayAsJson",
     {"date", "2024-02-29", "1", "--unit=year", "--json"},
     "",
     "{\"start\":\"2024-02-29\",\"days\":\"1\",\"date\":\"2025-02-28\",\"date_text\":\"2025年2月28日\","
     "\"weekday\":\"星期五\",\"marks\":\"\",\"deadline\":\"2025-02-28\",\"deadline_text\":\"届满日为工作日，"
     "无需顺延\",\"unit\":\"year\"}\n",
     "",
     0},
    {"UnitInThePagesWords",
     {"date", "--unit", "个月", "2023-08-31", "6"},
     "",
     "2024年2月29日\n星期四\n\n届满日为工作日，无需顺延\n",
     "",
     0},
    {"MonthsOntoTheSpringFestival",
     {"date", "20250815", "6", "--unit", "month"},
     "",
     "2026年2月15日\n星期日\n假日 春节 \n届满日逢春节假期，顺延至2026年2月24日 星期二\n",
     "",
     0},
    {"UnknownUnit",
     {"date", "2026-01-31", "1", "--unit", "week"},
     "",
     "",
     "zorvalin-cli: 单位“week”不是 day、month 或 year（日、个月、年） / the unit 'week' is not day, month or "
     "year\n",
     1},
    {"MonthCountLetters",
     {"date", "2026-01-31", "x", "--unit", "month"},
     "",
     "",
     "zorvalin-cli: 填写有误：月数“x”不是整数 / the month count 'x' is not a whole number from -2147483648 "
     "to 2147483647\n",
     1},
    {"YearCountEmpty",
     {"date", "2026-01-31", "", "--unit", "year"},
     "",
     "",
     "zorvalin-cli: 年数为空 / the year count is empty\n",
     1},
    {"MonthsPastTheCalendar",
     {"date", "9999-12-01", "1", "--unit", "month"},
     "",
     "",
     "zorvalin-cli: 填写有误：届满日超出 1601-01-01 至 9999-12-31 / the resulting day lies outside "
     "1601-01-01 to 9999-12-31\n",
     1},
    {"MostMonths",
     {"date", "2026-01-01", "2147483647", "--unit", "month"},
     "",
     "",
     "zorvalin-cli: 填写有误：届满日超出 1601-01-01 至 9999-12-31 / the resulting day lies outside "
     "1601-01-01 to 9999-12-31\n",
     1},
    {"CommonPeriodByKey",
     {"date", "2023-08-31", "--period", "retrial"},
     "",
     "2024年2月29日\n星期四\n\n届满日为工作日，无需顺延\n依据 民事诉讼法第二百一十六条\n",
     "",
     0},
    {"CommonPeriodByNameAsJson",
     {"date", "--json", "--period", "申请执行", "2024-02-29"},
     "",
     "{\"start\":\"2024-02-29\",\"days\":\"2\",\"date\":\"2026-02-28\",\"date_text\":\"2026年2月28日\","
     "\"weekday\":\"星期六\",\"marks\":\"调休上班 \",\"deadline\":\"2026-02-28\",\"deadline_text\":"
     "\"届满日为调休上班日，无需顺延\",\"unit\":\"year\",\"period\":\"enforcement\",\"basis\":"
     "\"民事诉讼法第二百五十条\"}\n",
     "",
     0},
    {"CommonPeriodUnknown",
     {"date", "2026-01-01", "--period", "appeal"},
     "",
     "",
     "zorvalin-cli: 没有名为“appeal”的常用期间（见 date --list-periods） / no common period is named "
     "'appeal' (see date --list-periods)\n"
     "详见 See: zorvalin-cli date --help\n",
     2},
    {"CommonPeriodWithAUnit",
     {"date", "2026-01-01", "--period", "retrial", "--unit", "day"},
     "",
     "",
     "zorvalin-cli: --period 已定单位，不带 --unit / --period sets the unit; it takes no --unit\n"
     "详见 See: zorvalin-cli date --help\n",
     2},
    {"CommonPeriodWithACount",
     {"date", "2026-01-01", "5", "--period", "retrial"},
     "",
     "",
     "zorvalin-cli: date --period 只需要起算日一项 / date --period takes a start date only\n"
     "详见 See: zorvalin-cli date --help\n",
     2},
    {"ListWithAStart",
     {"date", "--list-periods", "2026-01-01"},
     "",
     "",
     "zorvalin-cli: --list-periods 不带起算日、期间或单位 / --list-periods takes no start date, count, unit "
     "or "
     "period\n"
     "详见 See: zorvalin-cli date --help\n",
     2},
    // 2026-02-14 and 2026-02-28 are Saturdays made working days; the break
    // runs from the 15th to the 23rd.
    {"DaysOverTheSpringFestival",
     {"days", "2026-02-13", "2026-02-28"},
     "",
     "日数 Days: 15\n工作日 Working days: 6\n休息日 Days off: 9\n",
     "",
     0},
    {"DaysIntoAYearNotCovered",
     {"days", "2027-12-24", "20280107"},
     "",
     "日数 Days: 14\n工作日 Working days: 10\n休息日 Days off: 4\n（2028年节假日安排未收录，仅按周末计）\n",
     "",
     0},
    {"DaysBackwardsAsJson",
     {"days", "--json", "2026-03-08", "2026-03-01"},
     "",
     "{\"from\":\"2026-03-08\",\"to\":\"2026-03-01\",\"days\":\"-7\",\"working_days\":\"-5\",\"days_off\":"
     "\"-2\",\"unrecorded_years\":\"\"}\n",
     "",
     0},
    {"DaysOverTwoYearsNotCoveredAsJson",
     {"days", "2028-01-01", "2029-01-01", "--json"},
     "",
     "{\"from\":\"2028-01-01\",\"to\":\"2029-01-01\",\"days\":\"366\",\"working_days\":\"261\",\"days_off\":"
     "\"105\",\"unrecorded_years\":\"2028,2029\"}\n",
     "",
     0},
    {"DaysBadFirstDate",
     {"days", "2026-02-30", "2026-03-01"},
     "",
     "",
     "zorvalin-cli: 起日“2026-02-30”不是 yyyy-mm-dd 或 yyyymmdd 形式的有效日期 / the first date "
     "'2026-02-30' is not a valid date written yyyy-mm-dd or yyyymmdd\n",
     1},
    {"DaysLastDateBeforeTheCalendar",
     {"days", "2026-01-01", "1600-12-31"},
     "",
     "",
     "zorvalin-cli: 止日“1600-12-31”不在 1601-01-01 至 9999-12-31 之间 / the last date '1600-12-31' lies "
     "outside 1601-01-01 to 9999-12-31\n",
     1},
    {"DaysOneDate",
     {"days", "2026-01-01"},
     "",
     "",
     "zorvalin-cli: days 需要起日和止日两项 / days takes a first and a last date\n"
     "详见 See: zorvalin-cli days --help\n",
     2},
    {"BatchUnitsInTheirColumn",
     {"batch"},
     "2026-01-31,1,month\n2024-02-29,1,年\n2007-10-01,5\n2007-10-01,5,week\n2007-10-01,5,day,x\n",
     "amount,amount_text,property,divorce,personality,execution,preservation,payment_order,start,days,date,"
     "date_text,weekday,marks,error,deadline,deadline_text,unit\n"
     ",,,,,,,,2026-01-31,1,2026-02-28,2026年2月28日,星期六,\"调休上班 \",,2026-02-28,届满日为调休上班日，"
     "无需顺延,month\n"
     ",,,,,,,,2024-02-29,1,2025-02-28,2025年2月28日,星期五,,,2025-02-28,届满日为工作日，无需顺延,year\n"
     ",,,,,,,,2007-10-01,5,2007-10-06,2007年10月6日,星期六,\"假日 国庆节 \",,2007-10-08,"
     "届满日逢国庆节假期，顺延至2007年10月8日 星期一,day\n"
     ",,,,,,,,2007-10-01,5,,,,,\"单位“week”不是 day、month 或 year（日、个月、年） / the unit 'week' is not "
     "day, month or year\",,,week\n"
     ",,,,,,,,,,,,,,\"“2007-10-01,5,day,x”不是一个金额，也不是“起算日,天数[,单位]” / '2007-10-01,5,day,x' "
     "is neither one amount nor START,COUNT[,UNIT]\",,,\n",
     "zorvalin-cli: 2 行被拒绝 / 2 lines refused\n",
     1},
    {"BatchJsonWithAUnit",
     {"batch", "--json"},
     "2026-01-31,x,month\n",
     "{\"start\":\"2026-01-31\",\"days\":\"x\",\"error\":\"填写有误：月数“x”不是整数 / the month count 'x' "
     "is "
     "not a whole number from -2147483648 to 2147483647\",\"unit\":\"month\"}\n",
     kRefusedLine,
     1},
};

class PeriodCommandTest : public ::testing::TestWithParam<PeriodCommandCase> {};

TEST_P(PeriodCommandTest, GivesItsOutputAndStatus) {
  const PeriodCommandCase& row = GetParam();
  // Without holiday files the run uses the built-in arrangements alone, so the expected days do
  // not depend on the machine.
  const test::CliResult result = test::RunCliInProcess(row.args, row.in, kNoStore);
  EXPECT_EQ(result.out, row.out);
  EXPECT_EQ(result.err, row.err);
  EXPECT_EQ(result.status, row.status);
}

// Each row becomes a test of its own, so one failing row does not stop the others.
INSTANTIATE_TEST_SUITE_P(Periods, PeriodCommandTest, ::testing::ValuesIn(kCases), test::RowName());

// Each common period a line: key, name, length and basis.
TEST(ListPeriods, GivesEveryCommonPeriodALine) {
  const test::CliResult result = test::RunCliInProcess({"date", "--list-periods"}, "", kNoStore);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  const std::string out = result.out;
  // The first line is already a period, with no heading before it, which is what lets the count
  // below equal the number of periods.
  EXPECT_EQ(out.substr(0, out.find('\n')), "appeal-judgment\t民事判决上诉\t15日\t民事诉讼法第一百七十一条");
  // The line breaks on both sides pin the whole line, so a key that merely ends in this word would
  // not match.
  EXPECT_NE(out.find("\nevidence\t举证期限（一审普通程序）\t不少于15日\t民事诉讼法解释第九十九条\n"),
            std::string::npos);
  EXPECT_NE(out.find("\nlimitation\t诉讼时效\t3年\t民法典第一百八十八条\n"), std::string::npos);
  // Adding or removing a common period changes this count.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 20);
}

TEST(ListPeriods, AsJsonSaysWhichAreMinimums) {
  const test::CliResult result = test::RunCliInProcess({"date", "--list-periods", "--json"}, "", kNoStore);
  EXPECT_EQ(result.status, 0);
  // The listing is one object to a line, and its count and minimum are strings, not a number and a
  // boolean. A minimum period has 不少于 in its length as well, so the two must agree.
  EXPECT_NE(result.out.find("{\"period\":\"public-summons\",\"name\":\"公示催告\",\"count\":\"60\",\"unit\":"
                            "\"day\",\"minimum\":\"true\",\"length\":\"不少于60日\",\"basis\":"
                            "\"民事诉讼法第二百三十条\"}\n"),
            std::string::npos)
      << result.out;
  // The other side: a fixed period says false and its length stands bare. It is the same retrial
  // period that CommonPeriodByKey adds to 2023-08-31 to reach 2024-02-29.
  EXPECT_NE(
      result.out.find("{\"period\":\"retrial\",\"name\":\"申请再审\",\"count\":\"6\",\"unit\":\"month\","
                      "\"minimum\":\"false\",\"length\":\"6个月\",\"basis\":\"民事诉讼法第二百一十六条\"}\n"),
      std::string::npos)
      << result.out;
}

}  // namespace
}  // namespace zorvalin
