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

// Computes interest for a request, builds the sheet from the request and its result, and compares
// the sheet's text. SheetOf does the first two steps with the built-in rates; Fields and Rows then
// flatten the sheet's labelled fields and its table into UTF-8 strings, so that a difference
// prints readably. Expected strings therefore fix wording, order and rounding together, and a
// change to any of them in the sheet shows up here.
std::vector<std::string> Fields(const Sheet& sheet) {
  std::vector<std::string> fields;
  for (const SheetField& field : sheet.fields) {
    fields.push_back(Utf8FromCp936(field.label) + "：" + Utf8FromCp936(field.value));
  }
  return fields;
}

// A refusal is recorded with EXPECT because the ASSERT macros return without a value and so need a
// void function; the sheet is still built afterwards. The day, program name and amount in words
// are fixed texts handed in by the caller, so the expected sheets do not depend on the clock or
// the build.
Sheet SheetOf(const InterestRequest& request) {
  const InterestOutcome outcome = ComputeInterest(request, test::BuiltInRateTables());
  EXPECT_FALSE(outcome.refusal);
  return InterestSheet(request, outcome.result,
                       {Cp("2026年12月17日"), Cp("Zorvalin 4.7"), Cp("人民币零元整")});
}

// With both ends on one day and the tail not counted, no day accrues, so the principal shown has
// to come from the request. It is also padded to the fen: 12345.6 becomes 12345.60.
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
  // The whole list is compared, so a field added, dropped or moved fails here. The fixed day is
  // expected twice, in the rate's description and again in the counting rules.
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
  // The positions follow the order of the list in the test above: 2 is the method, and the
  // ordinary part and the excluded spans come after the counting rules at 4. A field inserted
  // earlier shifts them; at() throws if one is absent.
  const std::vector<std::string> fields = Fields(SheetOf(request));
  EXPECT_EQ(fields.at(2), "计算方式：迟延履行期间的债务利息（法释〔2014〕8号）");
  EXPECT_EQ(fields.at(5), "一般债务利息：固定年利率6%");
  EXPECT_EQ(fields.at(6), "停止计算期间：2024年3月1日至2024年3月10日；2024年5月1日至2024年5月2日");
}

// The table's rows, cells joined by "|", each segment's working after " / ".
std::vector<std::string> Rows(const Sheet& sheet) {
  std::vector<std::string> rows;
  for (const SheetTableRow& row : sheet.table.rows) {
    std::string text;
    // Empty cells keep their bar, so a row of six cells has five bars whatever it holds: the
    // payment row ends in four, and the total row leaves its second, fourth and fifth cells blank.
    for (std::size_t i = 0; i < row.cells.size(); ++i)
      text += (i == 0 ? "" : "|") + Utf8FromCp936(row.cells[i]);
    if (!row.working.empty()) text += " / " + Utf8FromCp936(row.working);
    rows.push_back(text);
  }
  return rows;
}

// The page's table, a payment's settlement after its day, and under each
// segment the sum that gave its interest.
TEST(InterestSheet, TableHasThePageRowsAndEachSegmentsWorking) {
  // No order of settlement is set, so the payment meets interest first: 4000.00 less 62.23 leaves
  // 3937.77 for principal, and 10000.00 becomes 6062.23. The payment's day ends one segment and
  // starts the next but is counted once: 59 + 122 = 181 days. The total adds the rounded segments,
  // 62.23 + 78.01 = 140.24. Each segment cites the publication in force on its first day, hence
  // two dates for one rate.
  InterestRequest request;
  request.principal = Cp("10000");
  request.from = Day(2021, 1, 1);
  request.to = Day(2021, 7, 1);
  request.payments = {{Day(2021, 3, 1), Cp("4000")}};
  const Sheet sheet = SheetOf(request);
  EXPECT_EQ(Rows(sheet),
            (std::vector<std::string>{
                "2021年1月1日|2021年3月1日|59|10000.00|3.85%（一年期LPR 3.85%，2020年12月21日公布）|62.23"
                " / 10000.00元×3.85%×59天÷365＝62.23元",
                "2021年3月1日|还款4000.00元：抵利息62.23元、抵本金3937.77元||||",
                "2021年3月1日|2021年7月1日|122|6062.23|3.85%（一年期LPR 3.85%，2021年2月22日公布）|78.01"
                " / 6062.23元×3.85%×122天÷365＝78.01元",
                "合计||181|||140.24",
            }));
  std::vector<std::string> header;
  for (const Text& cell : sheet.table.header) header.push_back(Utf8FromCp936(cell));
  EXPECT_EQ(header, (std::vector<std::string>{"起日", "止日", "天数", "本金", "利率", "利息"}));
  // One flag for each header cell, in the same order: days, principal and interest are figures,
  // while the rate's cell also carries words.
  EXPECT_EQ(sheet.table.figureColumns, (std::vector<bool>{false, false, true, true, false, true}));
  ASSERT_EQ(sheet.sections.size(), 1u);
  EXPECT_EQ(Utf8FromCp936(sheet.sections[0].heading), "利息合计");
}

// A daily rate is multiplied without a year; the ordinary part's segments
// have their working too.
TEST(InterestSheet, DelayWorkingHasTheDailyRateAndTheOrdinaryPart) {
  InterestRequest request;
  request.kind = InterestKind::DelayedPerformance;
  request.principal = Cp("100000");
  request.from = Day(2024, 1, 1);
  request.to = Day(2024, 2, 1);
  RateChoice ordinary;
  ordinary.kind = InterestKind::FixedRate;
  ordinary.annualRate = Cp("6");
  request.ordinary = ordinary;
  const std::vector<std::string> rows = Rows(SheetOf(request));
  // Fatal, since rows up to index 3 are read below.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(
      rows[0],
      "2024年1月1日|2024年2月1日|31|100000.00|日万分之1.75|542.50 / 100000.00元×日万分之1.75×31天＝542.50元");
  // Compares the first cell alone; were there no bar, find would give npos and substr the whole
  // row.
  EXPECT_EQ(rows[2].substr(0, rows[2].find('|')), "一般债务利息");
  EXPECT_EQ(rows[3],
            "2024年1月1日|2024年2月1日|31|100000.00|6.00%|509.59 / 100000.00元×6.00%×31天÷365＝509.59元");
}

}  // namespace
}  // namespace zorvalin
