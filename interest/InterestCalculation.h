#pragma once
// Interest over a period, exactly: the principal in fen, rates as exact
// decimals (interest/PercentRate.h), days as whole numbers, all products in
// 128 bits. The period is cut into segments wherever the rate or the
// principal changes and at every payment; each segment's interest is
// rounded half up to the fen once, and the total is the sum of the segments.
//
// A payment settles, in this order, the costs of enforcing the claim, then
// the interest accrued up to its day, then the principal (Civil Code art.
// 561), or the principal before the interest where the parties so agreed.
// Interest left unpaid stays owed and bears no interest. Delayed
// performance settles the judgment's money debt before the doubled part
// (法释〔2014〕8号 art. 4).
//
// One call with the typed inputs gives the whole result, fast enough for
// every keystroke, and never throws on bad input: a refusal says why.

#include "interest/InterestRequest.h"
#include "interest/InterestResult.h"
#include "interest/RateTables.h"

namespace zorvalin {

// The day 法释〔2014〕8号 took effect: delay days from it on accrue 1.75 per
// ten thousand a day, earlier ones the benchmark x 2 (法释〔2009〕6号).
inline constexpr std::chrono::sys_days kDelayRule2014Day{std::chrono::year{2014} / 8 / 1};

InterestOutcome ComputeInterest(const InterestRequest& request, const RateTables& rates);

// The first and last day that accrue under the day count; first > last when none does.
std::chrono::sys_days FirstAccruingDay(const InterestRequest& request);
std::chrono::sys_days LastAccruingDay(const InterestRequest& request);

// Whether the request's private-lending computation needs the filing day.
bool NeedsFilingDay(const InterestRequest& request);

}  // namespace zorvalin
