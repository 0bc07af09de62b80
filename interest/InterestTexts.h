#pragma once
// The texts of an interest result, all made here: the segment table, the
// total, the caveats and the refusals, in code page 936.

#include <chrono>
#include <cstdint>
#include <vector>

#include "interest/InterestResult.h"
#include "interest/RateTables.h"
#include "text/Text.h"

namespace zorvalin {

Text FenText(std::int64_t fen);           // "1234.56"
Text DayText(std::chrono::sys_days day);  // "2021年1月1日"
Text PercentText(PercentRate rate);       // "3.85%", "5.005%"
Text DayCountText(DayCount dayCount);     // "算头不算尾"
Text TierText(BenchmarkTier tier);        // "一至三年"
Text LprTermText(LprTerm term);           // "一年期", "五年期以上"

// "5.005%（一年期LPR 3.85%）", "3.85%（一年期LPR）", "12.3%（基准利率6.15%×2）", "日万分之1.75"
Text RateText(const SegmentRate& rate, LprTerm term);

// The segments as tab-separated lines, for a table or a spreadsheet: a
// header line, one line a segment (from, to, days, principal, rate,
// interest), and the total's line; each line ends with a line break.
Text SegmentTableText(const InterestResult& result, LprTerm term);

// "天数按算头不算尾计（计起日，不计止日），一年按365天"
Text CountingText(const InterestResult& result);

// "民间借贷利率上限：合同成立时（2020年5月20日）一年期LPR 3.85%×4=15.4%"
Text CapText(const LendingCap& cap);

// One text a caveat, in the result's order.
std::vector<Text> CaveatTexts(const InterestResult& result);

// Why a computation was refused; payments are counted from 1.
Text RefusalText(const InterestRefusal& refusal);

// "LPR 收录至2026年7月20日"; empty for a table without rows.
Text NewestLprText(const RateTables& rates);

}  // namespace zorvalin
