#pragma once
// Interest over a period, exactly: the principal in fen, rates as exact
// decimals (interest/PercentRate.h), days as whole numbers, all products in
// 128 bits. The period is cut into segments wherever the rate or the
// principal changes; each segment's interest is rounded half up to the fen
// once, and the total is the sum of the segments.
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

}  // namespace zorvalin
