// A period's benchmark tier by its length in whole months from its start,
// the month after a 31st being the last day of a shorter month.

#include <gtest/gtest.h>

#include "interest/BenchmarkTier.h"
#include "tests/interest/InterestTestSupport.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

using test::Day;

// A period given by its two dates, with no time of day, so one day is the smallest step past a
// tier's limit.
struct TierCase : test::NamedRow {
  std::chrono::sys_days from;
  std::chrono::sys_days to;
  BenchmarkTier tier;
};

// A tier includes its upper limit: 15 January to 15 July is still UpToSixMonths, and 16 July moves
// up. Six months from 31 August 2014 would be 31 February, which is cut back to 28 February 2015,
// so 1 March is already past the limit.
const TierCase kCases[] = {
    {{"SixMonthsExactly"}, Day(2015, 1, 15), Day(2015, 7, 15), BenchmarkTier::UpToSixMonths},
    {{"SixMonthsAndADay"}, Day(2015, 1, 15), Day(2015, 7, 16), BenchmarkTier::SixMonthsToOneYear},
    {{"FromAugust31ToFebruaryEnd"}, Day(2014, 8, 31), Day(2015, 2, 28), BenchmarkTier::UpToSixMonths},
    {{"FromAugust31ToMarch1"}, Day(2014, 8, 31), Day(2015, 3, 1), BenchmarkTier::SixMonthsToOneYear},
    {{"OneYearExactly"}, Day(2015, 1, 15), Day(2016, 1, 15), BenchmarkTier::SixMonthsToOneYear},
    {{"OneYearAndADay"}, Day(2015, 1, 15), Day(2016, 1, 16), BenchmarkTier::OneToThreeYears},
    {{"ThreeYearsExactly"}, Day(2015, 1, 15), Day(2018, 1, 15), BenchmarkTier::OneToThreeYears},
    {{"FiveYearsExactly"}, Day(2015, 1, 15), Day(2020, 1, 15), BenchmarkTier::ThreeToFiveYears},
    {{"FiveYearsAndADay"}, Day(2015, 1, 15), Day(2020, 1, 16), BenchmarkTier::OverFiveYears},
};

class TierOf : public ::testing::TestWithParam<TierCase> {};

// The start goes first, since the months are counted from it and its day of the month sets the
// limit.
TEST_P(TierOf, PeriodLength) { EXPECT_EQ(TierOfPeriod(GetParam().from, GetParam().to), GetParam().tier); }

INSTANTIATE_TEST_SUITE_P(Periods, TierOf, ::testing::ValuesIn(kCases), test::RowName());

}  // namespace
}  // namespace zorvalin
