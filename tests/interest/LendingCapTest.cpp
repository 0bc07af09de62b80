// The private-lending cap: four times the one-year LPR in force on the
// contract day (for a contract before 2019-08-20, on the filing day), and
// the mark on an agreed rate above it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "interest/InterestCalculation.h"
#include "interest/InterestTexts.h"
#include "tests/interest/InterestTestSupport.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

using test::Day;

struct CapCase : test::NamedRow {
  std::chrono::sys_days contract;
  std::optional<std::chrono::sys_days> filing;
  const char* capText;  // empty: no cap
  std::vector<std::string> caveats;
};

// The agreed rate is 16%. 2020-04-20 published 3.85 (cap 15.40%), replacing
// 4.05 (cap 16.20%) of 2020-03-20.
const CapCase kCases[] = {
    {{"DayBeforeAPublication"},
     Day(2020, 4, 19),
     std::nullopt,
     "民间借贷利率上限：合同成立时（2020年4月19日）一年期LPR 4.05%×4=16.20%",
     {}},
    {{"OnAPublication"},
     Day(2020, 4, 20),
     std::nullopt,
     "民间借贷利率上限：合同成立时（2020年4月20日）一年期LPR 3.85%×4=15.40%",
     {"约定年利率16.00%超过利率上限15.40%，超过部分不受保护"}},
    {{"EarlyContractWithoutFilingDay"},
     Day(2019, 8, 19),
     std::nullopt,
     "",
     {"合同成立于2019年8月20日前，利率上限按起诉时一年期LPR的四倍确定，请填写起诉日"}},
    {{"EarlyContractAtTheFilingDay"},
     Day(2018, 5, 1),
     Day(2020, 3, 20),
     "民间借贷利率上限：起诉时（2020年3月20日）一年期LPR 4.05%×4=16.20%",
     {}},
    {{"FilingDayBeforeTheLpr"},
     Day(2018, 5, 1),
     Day(2019, 8, 19),
     "",
     {"起诉日2019年8月19日早于2019年8月20日，当时没有LPR，无法确定利率上限"}},
};

class LendingCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(LendingCap, OfTheContractOrFilingDay) {
  const CapCase& c = GetParam();
  InterestRequest request;
  request.kind = InterestKind::FixedRate;
  request.principal = test::Cp("10000");
  request.annualRate = test::Cp("16");
  request.from = Day(2021, 1, 1);
  request.to = Day(2021, 2, 1);
  request.contractDate = c.contract;
  request.filingDate = c.filing;
  const InterestOutcome outcome = ComputeInterest(request, test::BuiltInRateTables());
  ASSERT_FALSE(outcome.refusal);
  const InterestResult& result = outcome.result;
  EXPECT_EQ(result.cap ? Utf8FromCp936(CapText(*result.cap)) : "", c.capText);
  std::vector<std::string> caveats;
  for (const Text& caveat : CaveatTexts(result)) caveats.push_back(Utf8FromCp936(caveat));
  EXPECT_EQ(caveats, c.caveats);
  // The cap only marks: the agreed rate is what accrues. 1600 x 31/365 = 135.89
  EXPECT_EQ(result.totalFen, 13589);
}

INSTANTIATE_TEST_SUITE_P(Contracts, LendingCap, ::testing::ValuesIn(kCases), test::RowName());

}  // namespace
}  // namespace zorvalin
