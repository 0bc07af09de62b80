#pragma once
// The texts of an interest result, all made here: the table of segments and
// payments, the totals and what is owed, the caps, the caveats and the
// refusals, in code page 936.

#include <chrono>
#include <cstdint>
#include <vector>

#include "interest/InterestResult.h"
#include "interest/RateTables.h"
#include "text/Text.h"

namespace zorvalin {

Text FenText(std::int64_t fen);                  // "1234.56"
Text DayText(std::chrono::sys_days day);         // "2021年1月1日"
Text NumericDayText(std::chrono::sys_days day);  // "2021-01-01", as the date boxes show a day
Text PercentText(PercentRate rate);              // "3.85%", "5.005%"
Text DayCountText(DayCount dayCount);            // "算头不算尾"
Text TierText(BenchmarkTier tier);               // "一至三年"
Text LprTermText(LprTerm term);                  // "一年期", "五年期以上"
Text MultiplierText(std::int64_t units);         // 13000: "1.3"

// The rate and where it comes from: "5.005%（一年期LPR 3.85%×1.3，2020年4月20日公布）",
// "4.35%（基准利率六个月以内，2015年10月24日起）", "12.00%（基准利率六个月至一年 6.00%×2，
// 2012年7月6日起）", "日万分之1.75", "15.40%（约定20.00%，上限为2021年3月1日一年期LPR 3.85%×4）".
Text RateText(const SegmentRate& rate);

// The result as rows of cells: a header, each segment, each payment on its
// day with how it was settled, the total; private lending adds the agreed
// interest and the difference; delayed performance's ordinary part follows
// under its own heading. The page's table and the copied text are both made
// from it.
struct InterestTable {
  // The column of each segment's rate, and of a payment's settlement (the
  // payment row's only text after its day).
  static constexpr std::size_t kRateColumn = 4;

  std::vector<Text> header;
  std::vector<bool> figureColumns;      // columns of amounts and counts, read right-aligned
  std::vector<std::vector<Text>> rows;  // each as wide as the header
  std::vector<bool> paymentRows;        // which rows are payments
};
// Days as a document writes them, or in figures where room is short (the
// page's table at its smallest).
enum class TableDays { Written, Numeric };
InterestTable SegmentTable(const InterestResult& result, TableDays days = TableDays::Written);

// The table as tab-separated lines, for a spreadsheet or a document; each
// line ends with a line break.
Text TableText(const InterestTable& table);

// "天数按算头不算尾计（计起日，不计止日），一年按365天"
Text CountingText(const InterestResult& result);

// "民间借贷利率上限：合同成立时（2020年5月20日）一年期LPR 3.85%×4=15.40%", with
// what happens to an agreed rate above it.
Text CapText(const LendingCap& cap, PercentRate agreed);

// The lines after the table: the order payments were settled in, what is
// still owed, delayed performance's parts, private lending's protection.
std::vector<Text> SummaryTexts(const InterestResult& result);

// The caps' lines (as SummaryTexts has them) whose cap the agreed rate is above.
std::vector<Text> UnprotectedCapTexts(const InterestResult& result);

// One text a caveat, in the result's order.
std::vector<Text> CaveatTexts(const InterestResult& result);

// Why a computation was refused; payments and spans are counted from 1.
Text RefusalText(const InterestRefusal& refusal);

// "LPR 收录至2026年7月20日"; empty for a table without rows.
Text NewestLprText(const RateTables& rates);

// The kind and its options as typed: "一年期LPR×1.3", "基准利率（按期间定档次）",
// "固定年利率6%".
Text ChoiceText(const RateChoice& choice);

// "先息后本（民法典第五百六十一条）"
Text OrderText(const InterestResult& result);

}  // namespace zorvalin
