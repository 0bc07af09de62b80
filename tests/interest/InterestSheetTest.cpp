// The interest sheet names every input it was computed from, so that a
// reader can check it without the program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interest/InterestCalculation.h"
#include "interest/InterestSheet.h"
#include "interest/InterestTexts.h"
#include "tests/interest/InterestTestSupport.h"

namespace zorvalin {
namespace {

using test::Cp;
using test::Day;

std::vector<std::string> Fields(const Sheet& sheet) {
  std::vector<std::string> fields;
  for (const SheetField& field : sheet.fields) {
    fields.push_back(Utf8FromCp936(field.label) + "：" + Utf8FromCp936(field.value));
  }
  return fields;
}

Sheet SheetOf(const InterestRequest& request) {
  const InterestOutcome outcome = ComputeInterest(request, test::BuiltInRateTables());
  EXPECT_FALSE(outcome.refusal);
  return InterestSheet(request, outcome.result,
                       {Cp("2026年12月17日"), Cp("Zorvalin 4.7"), Cp("人民币零元整")});
}

TEST(InterestSheet, AnEmptyPeriodStillShowsThePrincipalTyped) {
  InterestRequest request;
  request.principal = Cp("12345.6");
  request.from = request.to = Day(2021, 1, 1);
  EXPECT_EQ(Fields(SheetOf(request)).at(1), "本金：12345.60元");
}

TEST(InterestSheet, NamesEveryInput) {
  InterestRequest request;
  request.kind = InterestKind::Lpr;
  request.lprTerm = LprTerm::OverFiveYears;
  request.principal = Cp("100000");
  request.multiplier = Cp("1.3");
  request.basisPoints = Cp("-20");
  request.fixOn = Day(2023, 1, 1);
  request.from = Day(2023, 1, 1);
  request.to = Day(2024, 1, 1);
  request.basis = YearBasis::Days360;
  request.costs = Cp("500");
  request.payments = {{Day(2023, 7, 1), Cp("20000")}};
  request.order = PaymentOrder::PrincipalFirst;
  EXPECT_EQ(Fields(SheetOf(request)),
            (std::vector<std::string>{
                "计算日期：2026年12月17日",
                "本金：100000.00元",
                "计算方式：贷款市场报价利率（LPR） 五年期以上LPR×1.3-20基点，按2023年1月1日的利率",
                "期间：自2023年1月1日起至2024年1月1日止",
                "计算规则：天数按算头不算尾计（计起日，不计止日），一年按360天，全期按2023年1月1日的利率计",
                "实现债权的费用：500.00元",
                "还款：2023年7月1日 20000.00元",
                "抵充顺序：先本后息（当事人约定）",
                "计算程序：Zorvalin 4.7",
            }));
}

TEST(InterestSheet, DelayNamesItsOrdinaryPartAndExcludedSpans) {
  InterestRequest request;
  request.kind = InterestKind::DelayedPerformance;
  request.principal = Cp("100000");
  request.from = Day(2024, 1, 1);
  request.to = Day(2024, 7, 1);
  RateChoice ordinary;
  ordinary.kind = InterestKind::FixedRate;
  ordinary.annualRate = Cp("6");
  request.ordinary = ordinary;
  request.excluded = {{Day(2024, 3, 1), Day(2024, 3, 10)}, {Day(2024, 5, 1), Day(2024, 5, 2)}};
  const std::vector<std::string> fields = Fields(SheetOf(request));
  EXPECT_EQ(fields.at(2), "计算方式：迟延履行期间的债务利息（法释〔2014〕8号）");
  EXPECT_EQ(fields.at(5), "一般债务利息：固定年利率6%");
  EXPECT_EQ(fields.at(6), "停止计算期间：2024年3月1日至2024年3月10日；2024年5月1日至2024年5月2日");
}

}  // namespace
}  // namespace zorvalin
