// The three day counts and the two year bases on a period whose ends fall
// under different rates: 2020-02-19 is the last day of the one-year LPR 4.15,
// 2020-02-20 the first of 4.05, and 2020-04-20 (the period's end) the first
// of 3.85. 100000 yuan at the one-year LPR; a day a year is 4150, 4050 or
// 3850 yuan / 365 (or / 360):
//   2020-02-19  1 day     4150/365 = 11.370 -> 11.37   4150/360 = 11.528 -> 11.53
//   02-20..04-19 60 days  4050 x 60/365 = 665.753 -> 665.75   / 360 = 675.00
//   2020-04-20  1 day     3850/365 = 10.548 -> 10.55   3850/360 = 10.694 -> 10.69
// 算头不算尾 counts the first two, 算尾不算头 the last two, 算头又算尾 all three.

#include <gtest/gtest.h>

#include <vector>

#include "interest/InterestCalculation.h"
#include "interest/InterestTexts.h"
#include "tests/interest/InterestTestSupport.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

using test::Day;
using test::P;
using test::Seg;

struct DayCountCase : test::NamedRow {
  DayCount dayCount;
  YearBasis basis;
  std::vector<Seg> segments;
  std::int64_t totalFen;
  const char* counting;
};

constexpr std::int64_t kP = 10000000;

const DayCountCase kCases[] = {
    {{"HeadNotTail365"},
     DayCount::HeadNotTail,
     YearBasis::Days365,
     {{Day(2020, 2, 19), Day(2020, 2, 20), 1, kP, P(4, 1500), 1137},
      {Day(2020, 2, 20), Day(2020, 4, 20), 60, kP, P(4, 500), 66575}},
     67712,
     "天数按算头不算尾计（计起日，不计止日），一年按365天"},
    {{"HeadNotTail360"},
     DayCount::HeadNotTail,
     YearBasis::Days360,
     {{Day(2020, 2, 19), Day(2020, 2, 20), 1, kP, P(4, 1500), 1153},
      {Day(2020, 2, 20), Day(2020, 4, 20), 60, kP, P(4, 500), 67500}},
     68653,
     "天数按算头不算尾计（计起日，不计止日），一年按360天"},
    {{"TailNotHead365"},
     DayCount::TailNotHead,
     YearBasis::Days365,
     {{Day(2020, 2, 19), Day(2020, 4, 19), 60, kP, P(4, 500), 66575},
      {Day(2020, 4, 19), Day(2020, 4, 20), 1, kP, P(3, 8500), 1055}},
     67630,
     "天数按算尾不算头计（不计起日，计止日），一年按365天"},
    {{"TailNotHead360"},
     DayCount::TailNotHead,
     YearBasis::Days360,
     {{Day(2020, 2, 19), Day(2020, 4, 19), 60, kP, P(4, 500), 67500},
      {Day(2020, 4, 19), Day(2020, 4, 20), 1, kP, P(3, 8500), 1069}},
     68569,
     "天数按算尾不算头计（不计起日，计止日），一年按360天"},
    {{"HeadAndTail365"},
     DayCount::HeadAndTail,
     YearBasis::Days365,
     {{Day(2020, 2, 19), Day(2020, 2, 19), 1, kP, P(4, 1500), 1137},
      {Day(2020, 2, 20), Day(2020, 4, 19), 60, kP, P(4, 500), 66575},
      {Day(2020, 4, 20), Day(2020, 4, 20), 1, kP, P(3, 8500), 1055}},
     68767,
     "天数按算头又算尾计（起日、止日都计），一年按365天"},
    {{"HeadAndTail360"},
     DayCount::HeadAndTail,
     YearBasis::Days360,
     {{Day(2020, 2, 19), Day(2020, 2, 19), 1, kP, P(4, 1500), 1153},
      {Day(2020, 2, 20), Day(2020, 4, 19), 60, kP, P(4, 500), 67500},
      {Day(2020, 4, 20), Day(2020, 4, 20), 1, kP, P(3, 8500), 1069}},
     69722,
     "天数按算头又算尾计（起日、止日都计），一年按360天"},
};

class DayCounts : public ::testing::TestWithParam<DayCountCase> {};

TEST_P(DayCounts, DecideWhichRateTheEndDaysGet) {
  const DayCountCase& c = GetParam();
  InterestRequest request;
  request.principal = test::Cp("100000");
  request.from = Day(2020, 2, 19);
  request.to = Day(2020, 4, 20);
  request.dayCount = c.dayCount;
  request.basis = c.basis;
  const InterestOutcome outcome = ComputeInterest(request, test::BuiltInRateTables());
  ASSERT_FALSE(outcome.refusal);
  EXPECT_EQ(test::Segs(outcome.result), c.segments);
  EXPECT_EQ(outcome.result.totalFen, c.totalFen);
  EXPECT_EQ(Utf8FromCp936(CountingText(outcome.result)), c.counting);
}

INSTANTIATE_TEST_SUITE_P(Conventions, DayCounts, ::testing::ValuesIn(kCases), test::RowName());

TEST(DayCount, APaymentDayEndsThePaidPartUnderTheSameCount) {
  // 1000 yuan at 36.5% (1 yuan a day a thousand), 2021-01-01 to 2021-01-11,
  // 400 paid on 2021-01-05. 算尾不算头: days 01-02..01-11; the paid part's
  // period ends on 01-05, which it still accrues:
  //   01-01..01-05  4 days  1000 -> 4.00;  01-05..01-11  6 days  600 -> 3.60
  InterestRequest request;
  request.kind = InterestKind::FixedRate;
  request.principal = test::Cp("1000");
  request.annualRate = test::Cp("36.5");
  request.from = Day(2021, 1, 1);
  request.to = Day(2021, 1, 11);
  request.dayCount = DayCount::TailNotHead;
  request.payments = {{Day(2021, 1, 5), test::Cp("400")}};
  request.order = PaymentOrder::PrincipalFirst;  // the whole payment to the principal, as the parties agreed
  const InterestOutcome outcome = ComputeInterest(request, test::BuiltInRateTables());
  EXPECT_EQ(test::Segs(outcome.result),
            (std::vector<Seg>{{Day(2021, 1, 1), Day(2021, 1, 5), 4, 100000, P(36, 5000), 400},
                              {Day(2021, 1, 5), Day(2021, 1, 11), 6, 60000, P(36, 5000), 360}}));
}

TEST(DayCount, AnEmptyPeriodHasNoSegments) {
  InterestRequest request;
  request.principal = test::Cp("100");
  request.from = request.to = Day(2021, 1, 1);
  const InterestOutcome outcome = ComputeInterest(request, test::BuiltInRateTables());
  ASSERT_FALSE(outcome.refusal);
  EXPECT_TRUE(outcome.result.segments.empty());
  EXPECT_EQ(outcome.result.totalFen, 0);
}

}  // namespace
}  // namespace zorvalin
