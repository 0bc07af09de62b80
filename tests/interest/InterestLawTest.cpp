// Worked cases of the rules of law that decide an interest figure, each row
// named after its article: the order in which payments settle what is owed
// (Civil Code art. 561; 法释〔2014〕8号 art. 4), delayed performance in its
// parts (法释〔2014〕8号 arts. 1 and 3; 法释〔2009〕6号), private lending
// (法释〔2020〕17号 arts. 25 and 31), and a rate fixed on the day of breach
// (the sales-contract interpretation, art. 18). Each figure was worked by
// hand; the comments show how.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "interest/InterestCalculation.h"
#include "interest/InterestTexts.h"
#include "tests/interest/InterestTestSupport.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

using test::Cp;
using test::Day;
using test::P;
using test::Seg;

InterestResult Computed(const InterestRequest& request, const RateTables& rates = test::BuiltInRateTables()) {
  const InterestOutcome outcome = ComputeInterest(request, rates);
  EXPECT_FALSE(outcome.refusal) << Utf8FromCp936(RefusalText(*outcome.refusal));
  return outcome.result;
}

InterestRequest Fixed(const char* principal, const char* rate, std::chrono::sys_days from,
                      std::chrono::sys_days to) {
  InterestRequest request;
  request.kind = InterestKind::FixedRate;
  request.principal = Cp(principal);
  request.annualRate = Cp(rate);
  request.from = from;
  request.to = to;
  return request;
}

// What a set of payments leaves owed, and how each was settled.
struct OwedCase : test::NamedRow {
  InterestRequest request;
  std::int64_t accruedFen;
  std::int64_t principalOwedFen;
  std::int64_t interestOwedFen;
  std::vector<std::vector<std::int64_t>> settled;  // each payment: costs, interest, principal
};

InterestRequest WithPayments(InterestRequest request, std::vector<TypedPayment> payments,
                             PaymentOrder order = PaymentOrder::InterestFirst, const char* costs = "") {
  request.payments = std::move(payments);
  request.order = order;
  request.costs = Cp(costs);
  return request;
}

InterestRequest LprTimes1_5() {
  InterestRequest request;
  request.kind = InterestKind::Lpr;
  request.principal = Cp("500000");
  request.multiplier = Cp("1.5");
  request.from = Day(2022, 1, 1);
  request.to = Day(2025, 1, 1);
  return request;
}

InterestRequest Delay(const char* principal, std::chrono::sys_days from, std::chrono::sys_days to) {
  InterestRequest request;
  request.kind = InterestKind::DelayedPerformance;
  request.principal = Cp(principal);
  request.from = from;
  request.to = to;
  return request;
}

const std::vector<OwedCase>& OwedCases() {
  static const std::vector<OwedCase> cases = {
      // 100000 at 12%: 2023-01-01..07-01 181 days 5950.68; the payment settles
      // that interest and 14049.32 of principal; 85950.68 x 12% x 184/365 = 5199.43.
      {{"Art561_InterestBeforePrincipal"},
       WithPayments(Fixed("100000", "12", Day(2023, 1, 1), Day(2024, 1, 1)),
                    {{Day(2023, 7, 1), Cp("20000")}}),
       595068 + 519943,
       8595068,
       519943,
       {{0, 595068, 1404932}}},
      // The same as agreed by the parties: 80000 x 12% x 184/365 = 4839.45.
      {{"Art561_PrincipalFirstAsAgreed"},
       WithPayments(Fixed("100000", "12", Day(2023, 1, 1), Day(2024, 1, 1)), {{Day(2023, 7, 1), Cp("20000")}},
                    PaymentOrder::PrincipalFirst),
       595068 + 483945,
       8000000,
       595068 + 483945,
       {{0, 0, 2000000}}},
      // Delayed performance: 1000000 x 1.75‱ x 183 days = 32025.00 to
      // 2024-09-30; the payment settles the money debt first (art. 4); then
      // 700000 x 1.75‱ x 182 days = 22295.00.
      {{"Delay2014Art4_PrincipalBeforeTheDoubledPart"},
       WithPayments(Delay("1000000", Day(2024, 3, 31), Day(2025, 3, 31)), {{Day(2024, 9, 30), Cp("300000")}}),
       3202500 + 2229500,
       70000000,
       5432000,
       {{0, 0, 30000000}}},
      // A payment on FROM settles principal only, nothing having accrued:
      // 6000 x 3.65% x 10/365 = 6.00.
      {{"Art561_PaymentOnTheFirstDay"},
       WithPayments(Fixed("10000", "3.65", Day(2021, 1, 1), Day(2021, 1, 11)),
                    {{Day(2021, 1, 1), Cp("4000")}}),
       600,
       600000,
       600,
       {{0, 0, 400000}}},
      // 10000 at 36.5% is 10.00 a day: 100.00 accrued by 01-11, of which 50
      // is paid; the principal bears 100.00 more; 150.00 interest owed.
      {{"Art561_APaymentSettlingPartOfTheInterest"},
       WithPayments(Fixed("10000", "36.5", Day(2021, 1, 1), Day(2021, 1, 21)),
                    {{Day(2021, 1, 11), Cp("50")}}),
       20000,
       1000000,
       15000,
       {{0, 5000, 0}}},
      // Exactly what is owed on 01-11 settles everything; nothing accrues after.
      {{"Art561_APaymentOfTheWholeDebt"},
       WithPayments(Fixed("10000", "36.5", Day(2021, 1, 1), Day(2021, 1, 21)),
                    {{Day(2021, 1, 11), Cp("10100")}}),
       10000,
       0,
       0,
       {{0, 10000, 1000000}}},
      // The costs of enforcing the claim come first (art. 561 (一)): 80 pays
      // 30 of costs and 50 of the 100.00 interest.
      {{"Art561_CostsBeforeInterest"},
       WithPayments(Fixed("10000", "36.5", Day(2021, 1, 1), Day(2021, 1, 21)), {{Day(2021, 1, 11), Cp("80")}},
                    PaymentOrder::InterestFirst, "30"),
       20000,
       1000000,
       15000,
       {{3000, 5000, 0}}},
      // A payment on the last accruing day splits it: 10000 for 9 days, 5000
      // for one: 90.00 + 5.00.
      {{"PaymentOnTheLastAccruingDaySplitsIt"},
       WithPayments(Fixed("10000", "36.5", Day(2021, 1, 1), Day(2021, 1, 11)),
                    {{Day(2021, 1, 10), Cp("5000")}}, PaymentOrder::PrincipalFirst),
       9500,
       500000,
       9500,
       {{0, 0, 500000}}},
  };
  return cases;
}

class PaymentOrderTest : public ::testing::TestWithParam<OwedCase> {};

TEST_P(PaymentOrderTest, SettlesWhatIsOwedInTheLawsOrder) {
  const OwedCase& c = GetParam();
  const InterestResult result = Computed(c.request);
  EXPECT_EQ(result.totalFen, c.accruedFen);
  EXPECT_EQ(result.principalOwedFen, c.principalOwedFen);
  EXPECT_EQ(result.interestOwedFen, c.interestOwedFen);
  std::vector<std::vector<std::int64_t>> settled;
  for (const SettledPayment& p : result.payments) {
    settled.push_back({p.toCostsFen, p.toInterestFen, p.toPrincipalFen});
    EXPECT_EQ(p.toCostsFen + p.toInterestFen + p.toPrincipalFen, p.amountFen);
  }
  EXPECT_EQ(settled, c.settled);
}

INSTANTIATE_TEST_SUITE_P(Payments, PaymentOrderTest, ::testing::ValuesIn(OwedCases()), test::RowName());

TEST(PaymentOrder, Art561_TwoPaymentsAtTheLprTimes1_5OweMoreThanPrincipalFirst) {
  const auto owed = [](PaymentOrder order) {
    return Computed(WithPayments(LprTimes1_5(),
                                 {{Day(2023, 1, 1), Cp("100000")}, {Day(2024, 1, 1), Cp("150000")}}, order))
        .OwedFen();
  };
  EXPECT_EQ(owed(PaymentOrder::InterestFirst), 31566043);
  EXPECT_EQ(owed(PaymentOrder::PrincipalFirst), 31163479);
}

TEST(PaymentOrder, APaymentAboveAllThatIsOwedIsRefusedByName) {
  const InterestOutcome outcome =
      ComputeInterest(WithPayments(Fixed("10000", "36.5", Day(2021, 1, 1), Day(2021, 1, 21)),
                                   {{Day(2021, 1, 11), Cp("10100.01")}}),
                      test::BuiltInRateTables());
  ASSERT_TRUE(outcome.refusal);
  EXPECT_EQ(Utf8FromCp936(RefusalText(*outcome.refusal)),
            "第1笔还款（2021年1月11日）超过当日尚欠的本金、利息和费用之和");
}

TEST(PaymentOrder, EachPaymentIsARowOfTheTableOnItsDay) {
  const InterestResult result = Computed(WithPayments(Fixed("100000", "12", Day(2023, 1, 1), Day(2024, 1, 1)),
                                                      {{Day(2023, 7, 1), Cp("20000")}}));
  EXPECT_EQ(Utf8FromCp936(TableText(SegmentTable(result))),
            "起日\t止日\t天数\t本金\t利率\t利息\n"
            "2023年1月1日\t2023年7月1日\t181\t100000.00\t12.00%\t5950.68\n"
            "2023年7月1日\t\t\t\t还款20000.00元：抵利息5950.68元、抵本金14049.32元\t\n"
            "2023年7月1日\t2024年1月1日\t184\t85950.68\t12.00%\t5199.43\n"
            "合计\t\t365\t\t\t11150.11\n");
  EXPECT_EQ(Utf8FromCp936(SummaryTexts(result).back()), "尚欠本金85950.68元、利息5199.43元，合计91150.11元");
}

// Delayed performance across 2014-08-01: 100000 from 2014-07-01 to
// 2014-09-01, enforcement suspended 2014-08-11..2014-08-20 (art. 3), the
// judgment's own interest at the benchmark, then the one-year LPR.
//   before 2014-08-01: 31 days x 5.60% x 2 / 365 = 951.23 (the 2009 rule, the whole delay interest)
//   doubled: 08-01..08-10 10 days + 08-21..08-31 11 days, x 17.50 = 175.00 + 192.50
//   ordinary, from 2014-08-01: 31 days x 5.60% / 365 = 475.62 (not suspended)
TEST(DelayedPerformance, Art1And3_PartsAcross2014WithASuspension) {
  InterestRequest request = Delay("100000", Day(2014, 7, 1), Day(2014, 9, 1));
  RateChoice ordinary;
  ordinary.kind = InterestKind::BenchmarkThenLpr;
  request.ordinary = ordinary;
  request.excluded = {{Day(2014, 8, 11), Day(2014, 8, 20)}};
  const InterestResult result = Computed(request);
  EXPECT_EQ(test::Segs(result),
            (std::vector<Seg>{{Day(2014, 7, 1), Day(2014, 8, 1), 31, 10000000, P(5, 6000), 95123},
                              {Day(2014, 8, 1), Day(2014, 8, 11), 10, 10000000, 0, 17500},
                              {Day(2014, 8, 21), Day(2014, 9, 1), 11, 10000000, 0, 19250}}));
  ASSERT_TRUE(result.delay);
  const DelayParts& parts = *result.delay;
  EXPECT_EQ(parts.before2014Fen, 95123);
  EXPECT_EQ(parts.doubledFen, 36750);
  EXPECT_EQ(parts.ordinaryFen, 47562);
  EXPECT_EQ(parts.excludedDays, 10);
  EXPECT_EQ(result.totalFen, 95123 + 36750 + 47562);
  std::vector<std::string> lines;
  for (const Text& line : SummaryTexts(result)) lines.push_back(Utf8FromCp936(line));
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          "加倍部分债务利息（2014年8月1日起，日万分之1.75，法释〔2014〕8号第一条）367.50元",
          "2014年8月1日前31天的迟延履行期间债务利息（法释〔2009〕6号：同期贷款基准利率×2，已含一般债务利息，"
          "不计入加倍部分）951.23元",
          "一般债务利息（基准利率，2019年8月20日起一年期LPR（按期间定档次），2014年8月1日起）475.62元",
          "迟延履行期间的债务利息合计1794.35元",
          "停止计算期间共10天，不计加倍部分债务利息（法释〔2014〕8号第三条）",
          "尚欠本金100000.00元、利息1794.35元，合计101794.35元",
      }));
}

TEST(DelayedPerformance, SplitsAt2014_08_01) {
  // 10000 from 2014-07-31 to 2014-08-10: one day at 5.60% x 2 (3.07), nine
  // at 1.75‱ (15.75): 18.82, not ten days at the 2009 rule (30.68).
  EXPECT_EQ(Computed(Delay("10000", Day(2014, 7, 31), Day(2014, 8, 10))).totalFen, 1882);
}

TEST(DelayedPerformance, AnExcludedSpanOutsideThePeriodIsRefused) {
  InterestRequest request = Delay("10000", Day(2024, 1, 1), Day(2024, 6, 1));
  request.excluded = {{Day(2024, 2, 1), Day(2024, 2, 10)}, {Day(2024, 5, 20), Day(2024, 6, 2)}};
  const InterestOutcome outcome = ComputeInterest(request, test::BuiltInRateTables());
  ASSERT_TRUE(outcome.refusal);
  EXPECT_EQ(Utf8FromCp936(RefusalText(*outcome.refusal)), "第2个停止计算期间不在起日至止日之间");
}

// Private lending, 100000 yuan.
struct LendingCase : test::NamedRow {
  const char* rate;
  std::chrono::sys_days contract;
  std::optional<std::chrono::sys_days> filing;
  std::chrono::sys_days from;
  std::chrono::sys_days to;
  std::vector<Seg> protectedSegments;
  std::int64_t agreedFen;
};

const LendingCase kLendingCases[] = {
    // 2018 contract, filed 2021-03-01: 20% to 2020-08-19 (below 24%), then
    // 4 x 3.85% = 15.4%: 842 days 46136.99 + 254 days 10716.71; the agreed
    // 20% gives 46136.99 + 13917.81.
    {{"Art31_ContractOf2018"},
     "20",
     Day(2018, 5, 1),
     Day(2021, 3, 1),
     Day(2018, 5, 1),
     Day(2021, 5, 1),
     {{Day(2018, 5, 1), Day(2020, 8, 20), 842, 10000000, P(20), 4613699},
      {Day(2020, 8, 20), Day(2021, 5, 1), 254, 10000000, P(15, 4000), 1071671}},
     4613699 + 1391781},
    // 2019-09 contract at 18%, filed 2024-09-01 (LPR 3.35%): 354 days at 18%
    // 17457.53, then 1473 days at 13.4% 54077.26; at the agreed 18% 72641.10 there.
    {{"Art31_ContractOf2019_09"},
     "18",
     Day(2019, 9, 1),
     Day(2024, 9, 1),
     Day(2019, 9, 1),
     Day(2024, 9, 1),
     {{Day(2019, 9, 1), Day(2020, 8, 20), 354, 10000000, P(18), 1745753},
      {Day(2020, 8, 20), Day(2024, 9, 1), 1473, 10000000, P(13, 4000), 5407726}},
     1745753 + 7264110},
    // A 2021 contract: 4 x 3.85% = 15.4% for 365 days.
    {{"Art25_ContractOf2021"},
     "18",
     Day(2021, 6, 1),
     std::nullopt,
     Day(2021, 6, 1),
     Day(2022, 6, 1),
     {{Day(2021, 6, 1), Day(2022, 6, 1), 365, 10000000, P(15, 4000), 1540000}},
     1800000},
    // A contract made on 2020-08-20 falls under art. 25, not art. 31.
    {{"Art25_ContractMadeOn2020_08_20"},
     "20",
     Day(2020, 8, 20),
     std::nullopt,
     Day(2020, 8, 20),
     Day(2021, 8, 20),
     {{Day(2020, 8, 20), Day(2021, 8, 20), 365, 10000000, P(15, 4000), 1540000}},
     2000000},
    // A rate exactly at the cap is not above it: 15.4% on 2021-01-01's 3.85%.
    {{"Art25_ARateAtTheCapIsWhollyProtected"},
     "15.4",
     Day(2021, 1, 1),
     std::nullopt,
     Day(2021, 1, 1),
     Day(2022, 1, 1),
     {{Day(2021, 1, 1), Day(2022, 1, 1), 365, 10000000, P(15, 4000), 1540000}},
     1540000},
};

class PrivateLending : public ::testing::TestWithParam<LendingCase> {};

TEST_P(PrivateLending, ProtectsWhatTheProvisionsAllow) {
  const LendingCase& c = GetParam();
  InterestRequest request = Fixed("100000", c.rate, c.from, c.to);
  request.contractDate = c.contract;
  request.filingDate = c.filing;
  const InterestResult result = Computed(request);
  EXPECT_EQ(test::Segs(result), c.protectedSegments);
  EXPECT_EQ(result.agreedTotalFen, c.agreedFen);
  const bool exceeded =
      std::any_of(result.caps.begin(), result.caps.end(), [](const LendingCap& cap) { return cap.exceeded; });
  EXPECT_EQ(exceeded, result.agreedTotalFen != result.totalFen);
}

INSTANTIATE_TEST_SUITE_P(Contracts, PrivateLending, ::testing::ValuesIn(kLendingCases), test::RowName());

TEST(PrivateLending, TheTableShowsAgreedProtectedAndTheDifference) {
  InterestRequest request = Fixed("100000", "20", Day(2018, 5, 1), Day(2021, 5, 1));
  request.contractDate = Day(2018, 5, 1);
  request.filingDate = Day(2021, 3, 1);
  const InterestResult result = Computed(request);
  EXPECT_EQ(
      Utf8FromCp936(TableText(SegmentTable(result))),
      "起日\t止日\t天数\t本金\t利率\t利息\t按约定利率\t差额\n"
      "2018年5月1日\t2020年8月20日\t842\t100000.00\t20.00%\t46136.99\t46136.99\t0.00\n"
      "2020年8月20日\t2021年5月1日\t254\t100000.00\t15.40%（约定20.00%，上限为2021年3月1日一年期LPR 3.85%×4）"
      "\t10716.71\t13917.81\t3201.10\n"
      "合计\t\t1096\t\t\t56853.70\t60054.80\t3201.10\n");
}

// Sales contracts, art. 18: the LPR in force on the day of breach, for the whole period.
TEST(FixedOnADay, SalesArt18_TheLprOfTheBreachDayThroughout) {
  InterestRequest request;
  request.kind = InterestKind::Lpr;
  request.principal = Cp("100000");
  request.multiplier = Cp("1.3");
  request.from = Day(2024, 1, 1);
  request.to = Day(2025, 1, 1);
  request.fixOn = Day(2024, 1, 1);  // the row of 2023-12-20: 3.45% x 1.3 = 4.485% for 366 days: 4497.29
  const InterestResult result = Computed(request);
  ASSERT_EQ(result.segments.size(), 1u);
  EXPECT_EQ(result.segments[0].interestFen, 449729);
  EXPECT_EQ(Utf8FromCp936(RateText(result.segments[0].rate)),
            "4.485%（一年期LPR 3.45%×1.3，2023年12月20日公布）");
  EXPECT_EQ(Utf8FromCp936(CountingText(result)),
            "天数按算头不算尾计（计起日，不计止日），一年按365天，全期按2024年1月1日的利率计");

  // A breach before 2019-08-20 takes the benchmark of that day (kind 3):
  // 4.35% x 1.5 = 6.525% on 2019-07-01, 366 days of 2024: 6525 x 366/365 = 6542.88.
  request.kind = InterestKind::BenchmarkThenLpr;
  request.multiplier = Cp("1.5");
  request.fixOn = Day(2019, 7, 1);
  const InterestResult benchmark = Computed(request);
  ASSERT_EQ(benchmark.segments.size(), 1u);
  EXPECT_EQ(benchmark.segments[0].rate.origin, RateOrigin::Benchmark);
  EXPECT_EQ(benchmark.segments[0].interestFen, 654288);
}

TEST(Rounding, AnExactHalfFenRoundsUp) {
  // 100.05 x 10% for a year = 10.005: 10.01.
  EXPECT_EQ(Computed(Fixed("100.05", "10", Day(2021, 1, 1), Day(2022, 1, 1))).totalFen, 1001);
}

TEST(NewestLpr, AContractOnTheNewestPublicationDayIsNotPastIt) {
  RateTables rates;
  rates.lpr.Merge(
      {{Day(2025, 5, 20), {300'000'000}, {350'000'000}}, {Day(2025, 6, 20), {300'000'000}, {350'000'000}}});
  InterestRequest request = Fixed("10000", "10", Day(2025, 6, 20), Day(2025, 6, 20));
  request.contractDate = Day(2025, 6, 20);
  EXPECT_TRUE(Computed(request, rates).caveats.empty());
  request.contractDate = Day(2025, 6, 21);
  const InterestResult after = Computed(request, rates);
  ASSERT_EQ(after.caveats.size(), 1u);
  EXPECT_EQ(after.caveats[0].kind, CaveatKind::AfterNewestLpr);
}

}  // namespace
}  // namespace zorvalin
