// Worked examples of the five kinds, each segment worked by hand: the
// principal x the annual rate x the days / 365, rounded half up to the fen
// once a segment, the total the segments' sum.

#include <gtest/gtest.h>

#include "interest/InterestCalculation.h"
#include "interest/InterestTexts.h"
#include "tests/interest/InterestTestSupport.h"

namespace zorvalin {
namespace {

using test::Cp;
using test::Day;
using test::P;
using test::Seg;

InterestResult Computed(const InterestRequest& request) {
  const InterestOutcome outcome = ComputeInterest(request, test::BuiltInRateTables());
  EXPECT_FALSE(outcome.refusal) << Utf8FromCp936(RefusalText(*outcome.refusal));
  return outcome.result;
}

TEST(InterestKinds, LprAcrossSeveralPublications) {
  // 100000 yuan at the one-year LPR x 1.3, 2019-12-01 to 2020-05-01.
  // Publications inside: 2019-12-20 and 2020-01-20 (4.15, unchanged: no new
  // segment), 2020-02-20 (4.05), 2020-03-20 (unchanged), 2020-04-20 (3.85).
  //   2019-12-01..2020-02-20  81 days  4.15 x 1.3 = 5.395%  5395 x 81/365 = 1197.246 -> 1197.25
  //   2020-02-20..2020-04-20  60 days  4.05 x 1.3 = 5.265%  5265 x 60/365 =  865.479 ->  865.48
  //   2020-04-20..2020-05-01  11 days  3.85 x 1.3 = 5.005%  5005 x 11/365 =  150.835 ->  150.84
  InterestRequest request;
  request.kind = InterestKind::Lpr;
  request.principal = Cp("100000");
  request.from = Day(2019, 12, 1);
  request.to = Day(2020, 5, 1);
  request.multiplier = Cp("1.3");
  const InterestResult result = Computed(request);
  EXPECT_EQ(test::Segs(result), (std::vector<Seg>{
                                    {Day(2019, 12, 1), Day(2020, 2, 20), 81, 10000000, P(5, 3950), 119725},
                                    {Day(2020, 2, 20), Day(2020, 4, 20), 60, 10000000, P(5, 2650), 86548},
                                    {Day(2020, 4, 20), Day(2020, 5, 1), 11, 10000000, P(5, 50), 15084},
                                }));
  EXPECT_EQ(result.totalFen, 221357);
}

TEST(InterestKinds, LprOverFiveYearsWithBasisPoints) {
  // 10000 yuan at the over-five-year LPR + 50 points, 2022-05-01 to 2022-06-01:
  //   2022-05-01..2022-05-20  19 days  4.60 + 0.50 = 5.10%  510 x 19/365 = 26.547 -> 26.55
  //   2022-05-20..2022-06-01  12 days  4.45 + 0.50 = 4.95%  495 x 12/365 = 16.274 -> 16.27
  InterestRequest request;
  request.kind = InterestKind::Lpr;
  request.lprTerm = LprTerm::OverFiveYears;
  request.principal = Cp("10000");
  request.from = Day(2022, 5, 1);
  request.to = Day(2022, 6, 1);
  request.basisPoints = Cp("50");
  EXPECT_EQ(test::Segs(Computed(request)),
            (std::vector<Seg>{{Day(2022, 5, 1), Day(2022, 5, 20), 19, 1000000, P(5, 1000), 2655},
                              {Day(2022, 5, 20), Day(2022, 6, 1), 12, 1000000, P(4, 9500), 1627}}));
}

TEST(InterestKinds, BenchmarkOfThePeriodsOwnTier) {
  // 100000 yuan, 2015-06-01 to 2016-06-01: twelve months, the tier of six
  // months to a year; changes on 2015-06-28, 2015-08-26, 2015-10-24, then
  // the last rates stand.
  //   2015-06-01..2015-06-28   27 days  5.10%  5100 x  27/365 =  377.260 ->  377.26
  //   2015-06-28..2015-08-26   59 days  4.85%  4850 x  59/365 =  783.972 ->  783.97
  //   2015-08-26..2015-10-24   59 days  4.60%  4600 x  59/365 =  743.561 ->  743.56
  //   2015-10-24..2016-06-01  221 days  4.35%  4350 x 221/365 = 2633.835 -> 2633.84
  InterestRequest request;
  request.kind = InterestKind::Benchmark;
  request.principal = Cp("100000");
  request.from = Day(2015, 6, 1);
  request.to = Day(2016, 6, 1);
  const InterestResult result = Computed(request);
  EXPECT_EQ(test::Segs(result),
            (std::vector<Seg>{{Day(2015, 6, 1), Day(2015, 6, 28), 27, 10000000, P(5, 1000), 37726},
                              {Day(2015, 6, 28), Day(2015, 8, 26), 59, 10000000, P(4, 8500), 78397},
                              {Day(2015, 8, 26), Day(2015, 10, 24), 59, 10000000, P(4, 6000), 74356},
                              {Day(2015, 10, 24), Day(2016, 6, 1), 221, 10000000, P(4, 3500), 263384}}));
  EXPECT_EQ(result.totalFen, 453863);
}

TEST(InterestKinds, BenchmarkThenLprAcrossTheFirstPublication) {
  // 50000 yuan x 1.5, 2019-06-01 to 2019-10-01: four months, the benchmark
  // of up to six months (4.35 since 2015-10-24) to 2019-08-19, then the
  // one-year LPR.
  //   2019-06-01..2019-08-20  80 days  4.35 x 1.5 = 6.525%  3262.5 x 80/365 = 715.068 -> 715.07
  //   2019-08-20..2019-09-20  31 days  4.25 x 1.5 = 6.375%  3187.5 x 31/365 = 270.719 -> 270.72
  //   2019-09-20..2019-10-01  11 days  4.20 x 1.5 = 6.30%   3150   x 11/365 =  94.931 ->  94.93
  InterestRequest request;
  request.kind = InterestKind::BenchmarkThenLpr;
  request.principal = Cp("50000");
  request.from = Day(2019, 6, 1);
  request.to = Day(2019, 10, 1);
  request.multiplier = Cp("1.5");
  const InterestResult result = Computed(request);
  EXPECT_EQ(test::Segs(result),
            (std::vector<Seg>{{Day(2019, 6, 1), Day(2019, 8, 20), 80, 5000000, P(6, 5250), 71507},
                              {Day(2019, 8, 20), Day(2019, 9, 20), 31, 5000000, P(6, 3750), 27072},
                              {Day(2019, 9, 20), Day(2019, 10, 1), 11, 5000000, P(6, 3000), 9493}}));
  EXPECT_EQ(result.totalFen, 108072);
  ASSERT_EQ(result.segments.size(), 3u);
  EXPECT_EQ(result.segments[0].rate.origin, RateOrigin::Benchmark);
  EXPECT_EQ(result.segments[1].rate.origin, RateOrigin::Lpr);
}

TEST(InterestKinds, FixedRate) {
  // 12345.67 yuan at 15.4%, 2021-01-01 to 2021-03-01 (59 days):
  //   1234567 fen x 15.4% x 59/365 = 30732.26 fen -> 307.32 yuan
  InterestRequest request;
  request.kind = InterestKind::FixedRate;
  request.principal = Cp("12345.67");
  request.annualRate = Cp("15.4");
  request.from = Day(2021, 1, 1);
  request.to = Day(2021, 3, 1);
  EXPECT_EQ(test::Segs(Computed(request)),
            (std::vector<Seg>{{Day(2021, 1, 1), Day(2021, 3, 1), 59, 1234567, P(15, 4000), 30732}}));
}

TEST(InterestKinds, DelayAcross2014WithTwoPayments) {
  // 200000 yuan from 2014-03-01 to 2015-03-01, paid 50000 on 2014-06-01 and
  // 30000 on 2014-10-01 (算头不算尾: a payment's day no longer accrues).
  // The whole delay is twelve months: the benchmark of six months to a year,
  // 6.00 (2012-07-06), doubled, for the days before 2014-08-01; then 1.75
  // per ten thousand a day. The benchmark change of 2014-11-22 leaves the
  // daily rate as it was and starts no segment.
  //   2014-03-01..2014-06-01   92 days  200000  12%/365     24000 x 92/365 = 6049.315 -> 6049.32
  //   2014-06-01..2014-08-01   61 days  150000  12%/365     18000 x 61/365 = 3008.219 -> 3008.22
  //   2014-08-01..2014-10-01   61 days  150000  0.000175    26.25 x 61     = 1601.25
  //   2014-10-01..2015-03-01  151 days  120000  0.000175    21    x 151    = 3171.00
  InterestRequest request;
  request.kind = InterestKind::DelayedPerformance;
  request.principal = Cp("200000");
  request.from = Day(2014, 3, 1);
  request.to = Day(2015, 3, 1);
  request.payments = {{Day(2014, 10, 1), Cp("30000")}, {Day(2014, 6, 1), Cp("50000.00")}};
  const InterestResult result = Computed(request);
  EXPECT_EQ(test::Segs(result), (std::vector<Seg>{
                                    {Day(2014, 3, 1), Day(2014, 6, 1), 92, 20000000, P(6), 604932},
                                    {Day(2014, 6, 1), Day(2014, 8, 1), 61, 15000000, P(6), 300822},
                                    {Day(2014, 8, 1), Day(2014, 10, 1), 61, 15000000, 0, 160125},
                                    {Day(2014, 10, 1), Day(2015, 3, 1), 151, 12000000, 0, 317100},
                                }));
  EXPECT_EQ(result.totalFen, 1382979);
  // The days before 2014-08-01 are told apart, with their rule, and never
  // counted in the doubled part.
  ASSERT_TRUE(result.delay);
  EXPECT_EQ(result.delay->doubledFen, 160125 + 317100);
  EXPECT_EQ(result.delay->before2014Fen, 604932 + 300822);
  EXPECT_EQ(
      Utf8FromCp936(SummaryTexts(result).at(2)),
      "2014年8月1日前153天的迟延履行期间债务利息（法释〔2009〕6号：同期贷款基准利率×2，已含一般债务利息，"
      "不计入加倍部分）9057.54元");
}

TEST(InterestKinds, APaymentOfTheWholePrincipalEndsTheAccrual) {
  // 1000 yuan at 3.65%, 2021-01-01 to 2021-12-31, all paid on 2021-01-11:
  //   2021-01-01..2021-01-11  10 days  36.5 x 10/365 = 1.00
  InterestRequest request;
  request.kind = InterestKind::FixedRate;
  request.principal = Cp("1000");
  request.annualRate = Cp("3.65");
  request.from = Day(2021, 1, 1);
  request.to = Day(2021, 12, 31);
  request.payments = {{Day(2021, 1, 11), Cp("1000")}};
  request.order = PaymentOrder::PrincipalFirst;  // as the parties agreed: the payment settles the principal
  EXPECT_EQ(test::Segs(Computed(request)),
            (std::vector<Seg>{{Day(2021, 1, 1), Day(2021, 1, 11), 10, 100000, P(3, 6500), 100}}));
}

TEST(InterestKinds, TheLargestPrincipalOverCenturiesStaysExact) {
  // 99999999999 yuan at 1000% from 1601-01-01 to 9999-12-31, 3067670 days:
  // (10^13 - 100) fen x 10 x 3067670 = 306766999996932330000, beyond 64
  // bits; / 365 = 840457534238170767 remainder 45 -> 840457534238170767 fen.
  InterestRequest request;
  request.kind = InterestKind::FixedRate;
  request.principal = Cp("99999999999");
  request.annualRate = Cp("1000");
  request.from = Day(1601, 1, 1);
  request.to = Day(9999, 12, 31);
  const InterestResult result = Computed(request);
  ASSERT_EQ(result.segments.size(), 1u);
  EXPECT_EQ(result.segments[0].days, 3067670);
  EXPECT_EQ(result.totalFen, 840457534238170767);
}

}  // namespace
}  // namespace zorvalin
