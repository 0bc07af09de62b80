// Bad input is refused with a message, never thrown, whatever is typed.

#include <gtest/gtest.h>

#include <vector>

#include "interest/InterestCalculation.h"
#include "interest/InterestTexts.h"
#include "tests/interest/InterestTestSupport.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

using test::Day;

// Runs inputs that must be refused through ComputeInterest and compares the refusal's whole
// message. A row holds its texts in UTF-8; the test body turns them into CP936, fills a request,
// and turns the refusal's text back to compare it with the row's message. A refused request must
// also come back without segments, so a refusal and a partial result do not appear together. One
// test outside the table checks the opposite edge, a start day that looks too early and is
// accepted.
struct RefusalCase : test::NamedRow {
  InterestKind kind;
  const char* principal;
  const char* number;  // the kind's multiplier, or its annual rate
  const char* points;
  std::chrono::sys_days from;
  std::chrono::sys_days to;
  // In the order typed: the message counts from 1 in this list, so a fault in the second entry
  // reads 第2笔.
  std::vector<std::pair<std::chrono::sys_days, const char*>> payments;
  const char* message;
};

const auto kLpr = InterestKind::Lpr;
const auto kFixed = InterestKind::FixedRate;
// The LPR was already published throughout this period, so a row using these two days is refused
// for its own fault. PeriodReversed passes them swapped.
const auto kD1 = Day(2021, 1, 1);
const auto kD2 = Day(2021, 6, 1);

// Many rows sit just past a limit: 100.01 against 100, -10001 against -10000, 1989-01-31 against
// 1989-02-01. Decimals are counted as written, so 100.000 is refused though its value is whole.
// Points are hundredths of a percent: -400 takes 4.00 from an LPR of 3.85% and leaves -0.15%. In
// the Art561 row 36.5% a year is 0.1% a day, so the 40 left after the first payment earns 0.04 a
// day, 0.40 in ten days; 40.41 is one fen above the 40.40 owed.
const RefusalCase kCases[] = {
    {{"PrincipalEmpty"}, kLpr, "  ", "", "", kD1, kD2, {}, "本金为空"},
    {{"PrincipalNotANumber"}, kLpr, "12a", "", "", kD1, kD2, {}, "本金不是数字"},
    // An exponent reads as the fee boxes read it, exactly: past the fen it is refused.
    {{"PrincipalExponentPastTheFen"}, kLpr, "1e-3", "", "", kD1, kD2, {}, "本金至多两位小数（到分）"},
    // As a document would write an amount: each easily misread, refused by name.
    {{"PrincipalInTenThousands"},
     kLpr,
     "150万",
     "",
     "",
     kD1,
     kD2,
     {},
     "本金带有单位：请以元为单位只写数字，如150万元写作1500000"},
    {{"PrincipalWithSeparators"},
     kLpr,
     "1,000,000.00",
     "",
     "",
     kD1,
     kD2,
     {},
     "本金含有千位分隔符：请不加逗号，如1,000,000写作1000000"},
    {{"PrincipalWithYuanSign"},
     kLpr,
     "￥100",
     "",
     "",
     kD1,
     kD2,
     {},
     "本金含有货币符号：请只写数字，如￥100写作100"},
    {{"PaymentInTenThousands"},
     kLpr,
     "100000",
     "",
     "",
     kD1,
     kD2,
     {{Day(2021, 3, 1), "1万"}},
     "第1笔还款金额带有单位：请以元为单位只写数字，如150万元写作1500000"},
    {{"PrincipalThreeDecimals"}, kLpr, "100.005", "", "", kD1, kD2, {}, "本金至多两位小数（到分）"},
    {{"PrincipalTrailingZeroDecimal"}, kLpr, "100.000", "", "", kD1, kD2, {}, "本金至多两位小数（到分）"},
    {{"PrincipalAboveTheBoxes"}, kLpr, "100000000000", "", "", kD1, kD2, {}, "本金超过99999999999元"},
    {{"PrincipalZero"}, kLpr, "0.00", "", "", kD1, kD2, {}, "本金应大于0"},
    {{"PrincipalNegative"}, kLpr, "-5", "", "", kD1, kD2, {}, "本金应大于0"},
    {{"MultiplierFiveDecimals"}, kLpr, "100", "1.23456", "", kD1, kD2, {}, "倍数至多4位小数"},
    {{"MultiplierZero"}, kLpr, "100", "0", "", kD1, kD2, {}, "倍数应大于0"},
    {{"MultiplierTooLarge"}, kLpr, "100", "100.01", "", kD1, kD2, {}, "倍数超过100"},
    {{"PointsNotWhole"}, kLpr, "100", "", "1.5", kD1, kD2, {}, "加点应为整数"},
    {{"PointsTooLarge"}, kLpr, "100", "", "-10001", kD1, kD2, {}, "加点应在-10000至10000之间"},
    {{"RateBelowZeroAfterPoints"}, kLpr, "100", "", "-400", kD1, kD2, {}, "LPR加点后的利率小于0"},
    {{"AnnualRateEmpty"}, kFixed, "100", "", "", kD1, kD2, {}, "年利率为空"},
    {{"AnnualRateTooLarge"}, kFixed, "100", "1000.0001", "", kD1, kD2, {}, "年利率超过1000%"},
    {{"PeriodReversed"}, kLpr, "100", "", "", kD2, kD1, {}, "止日早于起日"},
    {{"PaymentThreeDecimals"},
     kLpr,
     "100",
     "",
     "",
     kD1,
     kD2,
     {{kD1, "1"}, {kD2, "1.001"}},
     "第2笔还款金额至多两位小数（到分）"},
    {{"PaymentOutsidePeriod"},
     kLpr,
     "100",
     "",
     "",
     kD1,
     kD2,
     {{Day(2021, 6, 2), "1"}},
     "第1笔还款日不在起日至止日之间"},
    {{"Art561_PaymentAboveAllThatIsOwed"},
     kFixed,
     "100",
     "36.5",
     "",
     kD1,
     Day(2021, 1, 21),
     {{kD1, "60"}, {Day(2021, 1, 11), "40.41"}},  // owed on 01-11: 40 + 0.40 of interest
     "第2笔还款（2021年1月11日）超过当日尚欠的本金、利息和费用之和"},
    {{"LprBeforeItsFirstPublication"},
     kLpr,
     "100",
     "",
     "",
     Day(2019, 8, 1),
     kD2,
     {},
     "2019年8月1日早于2019年8月20日，当时没有LPR；此前的期间请改用“基准利率，再LPR”计算"},
    {{"BenchmarkBeforeTheTable"},
     InterestKind::BenchmarkThenLpr,
     "100",
     "",
     "",
     Day(1989, 1, 31),
     kD2,
     {},
     "1989年1月31日早于1989年2月1日，未收录当时的贷款基准利率"},
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, SayWhy) {
  const RefusalCase& c = GetParam();
  InterestRequest request;
  request.kind = c.kind;
  request.principal = test::Cp(c.principal);
  // The same text goes into both boxes, and the kind decides which one is judged: 1000.0001 is
  // also above the multiplier's limit of 100, yet the fixed-rate row expects the annual rate's
  // message.
  request.multiplier = test::Cp(c.number);
  request.annualRate = test::Cp(c.number);
  request.basisPoints = test::Cp(c.points);
  request.from = c.from;
  request.to = c.to;
  for (const auto& [day, amount] : c.payments) request.payments.push_back({day, test::Cp(amount)});
  const InterestOutcome outcome = ComputeInterest(request, test::BuiltInRateTables());
  // Fatal on failure, because the next line dereferences the optional.
  ASSERT_TRUE(outcome.refusal);
  EXPECT_EQ(Utf8FromCp936(RefusalText(*outcome.refusal)), c.message);
  EXPECT_TRUE(outcome.result.segments.empty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, Refusals, ::testing::ValuesIn(kCases), test::RowName());

// Two days accrue here, 08-20 and 08-21. Counting the head instead would make 08-19 the first day
// to accrue, one day before the first LPR, so the check on the start must look at the first
// accruing day and not at the day typed.
TEST(Refusals, LprAfterTailCountStartsTheDayAfter) {
  // 算尾不算头 from 2019-08-19: the first day to accrue is 2019-08-20, which has an LPR.
  InterestRequest request;
  request.principal = test::Cp("100");
  request.from = Day(2019, 8, 19);
  request.to = Day(2019, 8, 21);
  request.dayCount = DayCount::TailNotHead;
  EXPECT_FALSE(ComputeInterest(request, test::BuiltInRateTables()).refusal);
}

}  // namespace
}  // namespace zorvalin
