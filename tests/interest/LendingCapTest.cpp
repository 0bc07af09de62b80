// What private lending protects (法释〔2020〕17号): four times the one-year
// LPR when a contract from 2020-08-20 was made (art. 25); for an older
// contract, the 2015 rule to 2020-08-19 and four times the LPR of the filing
// day from 2020-08-20 (art. 31). The protected interest is what accrues;
// the agreed interest and the difference stand beside it.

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
  std::vector<std::string> capTexts;
  std::vector<std::string> caveats;
  std::int64_t protectedFen;
};

// 10000 yuan agreed at 16%, 2022-01-01 to 2022-02-01 (31 days): 135.89 at
// the agreed rate. 2021-12-20 published 3.80 (cap 15.20%), replacing 3.85
// (cap 15.40%); 2022-08-22 published 3.65 (cap 14.60%).
const CapCase kCases[] = {
    {{"Art25_DayBeforeAPublication"},
     Day(2021, 12, 19),
     std::nullopt,
     {"民间借贷利率上限：合同成立时（2021年12月19日）一年期LPR "
      "3.85%×4=15.40%；约定年利率16.00%超过上限，超过部分不受保护"},
     {},
     13079},  // 1540 x 31/365 = 130.795
    {{"Art25_OnAPublication"},
     Day(2021, 12, 20),
     std::nullopt,
     {"民间借贷利率上限：合同成立时（2021年12月20日）一年期LPR "
      "3.80%×4=15.20%；约定年利率16.00%超过上限，超过部分不受保护"},
     {},
     12910},  // 1520 x 31/365 = 129.096
    {{"Art25_AFilingDayChangesNothingAndIsSaidSo"},
     Day(2021, 12, 20),
     Day(2022, 8, 22),
     {"民间借贷利率上限：合同成立时（2021年12月20日）一年期LPR "
      "3.80%×4=15.20%；约定年利率16.00%超过上限，超过部分不受保护"},
     {"起诉日不影响本计算（合同成立于2020年8月20日以后，或期间未到该日），未采用"},
     12910},
    {{"Art31_EarlyContractAtTheFilingDay"},
     Day(2018, 5, 1),
     Day(2022, 8, 22),
     {"民间借贷利率上限：2020年8月20日起按起诉时（2022年8月22日）一年期LPR "
      "3.65%×4=14.60%；约定年利率16.00%超过上限，"
      "超过部分不受保护"},
     {},
     12400},  // 1460 x 31/365 = 123.997
    {{"Art31_FiledBeforeTheRevisionKeepsThe2015Rule"},
     Day(2018, 5, 1),
     Day(2020, 8, 19),
     {"民间借贷利率上限：2020年8月19日前按2015年民间借贷规定，年利率24%以内受保护，超过36%"
      "的部分无效（已付的24%至36%"
      "部分不予返还）"},
     {"起诉日2020年8月19日早于2020年8月20日，全部期间按2015年民间借贷规定（年利率24%）计"},
     13589},
};

class LendingCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(LendingCap, OfTheContractOrFilingDay) {
  const CapCase& c = GetParam();
  InterestRequest request;
  request.kind = InterestKind::FixedRate;
  request.principal = test::Cp("10000");
  request.annualRate = test::Cp("16");
  request.from = Day(2022, 1, 1);
  request.to = Day(2022, 2, 1);
  request.contractDate = c.contract;
  request.filingDate = c.filing;
  const InterestOutcome outcome = ComputeInterest(request, test::BuiltInRateTables());
  ASSERT_FALSE(outcome.refusal) << Utf8FromCp936(RefusalText(*outcome.refusal));
  const InterestResult& result = outcome.result;
  std::vector<std::string> caps;
  for (const auto& cap : result.caps)
    caps.push_back(Utf8FromCp936(CapText(cap, PercentRate{16 * kRateUnitsPerPercent})));
  EXPECT_EQ(caps, c.capTexts);
  std::vector<std::string> caveats;
  for (const Text& caveat : CaveatTexts(result)) caveats.push_back(Utf8FromCp936(caveat));
  EXPECT_EQ(caveats, c.caveats);
  EXPECT_EQ(result.totalFen, c.protectedFen);
  EXPECT_EQ(result.agreedTotalFen, 13589);  // 1600 x 31/365 = 135.890
}

INSTANTIATE_TEST_SUITE_P(Contracts, LendingCap, ::testing::ValuesIn(kCases), test::RowName());

TEST(LendingCapRefusal, Art31_AnOlderContractReachingTheRevisionAsksForTheFilingDay) {
  InterestRequest request;
  request.kind = InterestKind::FixedRate;
  request.principal = test::Cp("10000");
  request.annualRate = test::Cp("16");
  request.from = Day(2020, 8, 1);
  request.to = Day(2020, 9, 1);
  request.contractDate = Day(2019, 8, 19);
  EXPECT_TRUE(NeedsFilingDay(request));
  const InterestOutcome outcome = ComputeInterest(request, test::BuiltInRateTables());
  ASSERT_TRUE(outcome.refusal);
  EXPECT_EQ(Utf8FromCp936(RefusalText(*outcome.refusal)),
            "合同成立于2020年8月20日前，该日起的利息按起诉时一年期LPR的四倍保护（法释〔2020〕17号第三十一条）"
            "，请填写起诉日");
  // Ending before the revision, it needs none (算头不算尾: 2020-08-20 does not accrue).
  request.to = Day(2020, 8, 20);
  EXPECT_FALSE(NeedsFilingDay(request));
  EXPECT_FALSE(ComputeInterest(request, test::BuiltInRateTables()).refusal);
}

}  // namespace
}  // namespace zorvalin
