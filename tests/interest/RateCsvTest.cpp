// The rate files' form: each bad form refused with its line and reason, the
// good rows read exactly, and the built-in tables read without a fault.

#include <gtest/gtest.h>

#include <string>

#include "interest/BuiltInRates.h"
#include "interest/RateCsv.h"
#include "tests/interest/InterestTestSupport.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

using test::Day;
using test::P;

// Parses rate files held as strings and checks what the two parsers return: rows, and an optional
// error with a line and a reason. Bad texts run as a table, one fault to a row, against whichever
// parser the row selects. Good text is tested for exact values, and the built-in tables go through
// the same parsers, so a slip in the shipped data fails here too.
struct BadCase : test::NamedRow {
  bool lpr;  // else the benchmark's form
  const char* text;
  int line;
  const char* reason;
};

const BadCase kBadCases[] = {
    {{"NoHeader"}, true, "# comment\n2026-08-20,3.00,3.50\n", 2, "应为表头“date,lpr_1y,lpr_5y”"},
    {{"BenchmarkHeaderInAnLprFile"},
     true,
     "date,up_to_6m,6m_to_1y,1y_to_3y,3y_to_5y,over_5y\n",
     1,
     "应为表头“date,lpr_1y,lpr_5y”"},
    {{"TooFewFields"},
     true,
     "date,lpr_1y,lpr_5y\n\n2026-08-20,3.00\n",
     3,
     "应有3项（日期,一年期,五年期以上），此行有2项"},
    {{"TooManyBenchmarkFields"},
     false,
     "date,up_to_6m,6m_to_1y,1y_to_3y,3y_to_5y,over_5y\n2016-01-01,1,2,3,4,5,6\n",
     2,
     "应有6项（日期和五档期限的利率），此行有7项"},
    {{"DayNotReal"},
     true,
     "date,lpr_1y,lpr_5y\n2026-02-30,3.00,3.50\n",
     2,
     "日期“2026-02-30”无效，应写作如2028-01-01"},
    {{"DaySlashed"},
     true,
     "date,lpr_1y,lpr_5y\n2026/08/20,3.00,3.50\n",
     2,
     "日期“2026/08/20”无效，应写作如2028-01-01"},
    {{"LprBeforeItsFirstPublication"},
     true,
     "date,lpr_1y,lpr_5y\n2019-07-22,4.31,4.85\n",
     2,
     "日期2019-07-22早于2019-08-20，LPR自该日起公布"},
    {{"RateWithPercentSign"},
     true,
     "date,lpr_1y,lpr_5y\n2026-08-20,3.00%,3.50\n",
     2,
     "利率“3.00%”无效，应为年利率的百分数，如3.45，大于0、不超过100，至多4位小数"},
    {{"RateFiveDecimals"},
     false,
     "date,up_to_6m,6m_to_1y,1y_to_3y,3y_to_5y,over_5y\n2016-01-01,4.35,4.35,4.75,4.75,4.90001\n",
     2,
     "利率“4.90001”无效，应为年利率的百分数，如3.45，大于0、不超过100，至多4位小数"},
    {{"RateZero"},
     true,
     "date,lpr_1y,lpr_5y\n2026-08-20,0,3.50\n",
     2,
     "利率“0”无效，应为年利率的百分数，如3.45，大于0、不超过100，至多4位小数"},
    {{"RateAboveAHundred"},
     true,
     "date,lpr_1y,lpr_5y\n2026-08-20,3.00,100.01\n",
     2,
     "利率“100.01”无效，应为年利率的百分数，如3.45，大于0、不超过100，至多4位小数"},
    {{"RateSigned"},
     true,
     "date,lpr_1y,lpr_5y\n2026-08-20,+3.00,3.50\n",
     2,
     "利率“+3.00”无效，应为年利率的百分数，如3.45，大于0、不超过100，至多4位小数"},
    {{"DayRepeated"},
     true,
     "date,lpr_1y,lpr_5y\n2026-08-20,3.00,3.50\n# again\n2026-08-20,2.90,3.40\n",
     4,
     "日期2026-08-20与第2行重复"},
};

class BadRateFiles : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadRateFiles, AreRefusedAtTheirLine) {
  const BadCase& c = GetParam();
  // The two results hold different row types but share the error's type, so the choice is made on
  // the error, which is copied out before the temporary result is gone.
  const auto error = c.lpr ? ParseLprCsv(c.text).error : ParseBenchmarkCsv(c.text).error;
  ASSERT_TRUE(error);
  EXPECT_EQ(error->line, c.line);
  EXPECT_EQ(Utf8FromCp936(error->reason), c.reason);
}

INSTANTIATE_TEST_SUITE_P(Forms, BadRateFiles, ::testing::ValuesIn(kBadCases), test::RowName());

// The byte order mark stands in a literal of its own because a hex escape takes every hex digit
// after it, and the d and a of "date" would be read into it. Rates are whole units of 10^-8 %:
// 2.9875 is 298,750,000, with no floating-point rounding.
TEST(RateCsv, ReadsRowsExactlyWithTheFormsAllowance) {
  // A byte order mark, CR LF, spaces around fields and four decimals.
  const auto parsed = ParseLprCsv(
      "\xEF\xBB\xBF"
      "date, lpr_1y ,lpr_5y\r\n 2026-08-20 , 2.9875 ,3.5\r\n");
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.rows.size(), 1u);
  EXPECT_EQ(parsed.rows[0].day, Day(2026, 8, 20));
  EXPECT_EQ(parsed.rows[0].oneYear.units, P(2, 9875));
  EXPECT_EQ(parsed.rows[0].overFiveYears.units, P(3, 5000));
}

TEST(RateCsv, TheBuiltInTablesAreWhole) {
  const auto lpr = ParseLprCsv(BuiltInLprCsv());
  // The streamed text is evaluated only when the assertion fails, so the error is dereferenced
  // only when there is one.
  ASSERT_FALSE(lpr.error) << lpr.error->line;
  EXPECT_EQ(lpr.rows.front().day, Day(2019, 8, 20));
  // This day and the row count below change together whenever a month is added to the built-in LPR
  // table; the tests of the rate sources expect the same newest day.
  EXPECT_EQ(lpr.rows.back().day, Day(2026, 7, 20));
  EXPECT_EQ(lpr.rows.size(), 78u);
  const auto benchmark = ParseBenchmarkCsv(BuiltInBenchmarkCsv());
  ASSERT_FALSE(benchmark.error) << benchmark.error->line;
  EXPECT_EQ(benchmark.rows.size(), 43u);
  EXPECT_EQ(benchmark.rows.front().day, Day(1989, 2, 1));
  EXPECT_EQ(benchmark.rows.back().Of(BenchmarkTier::OverFiveYears).units, P(4, 9000));
}

}  // namespace
}  // namespace zorvalin
