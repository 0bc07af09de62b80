#pragma once
// The typed numbers of an interest computation, read exactly: a fault, or
// the value in its whole unit.

#include <cstdint>
#include <optional>

#include "interest/InterestResult.h"
#include "text/Text.h"

namespace zorvalin {

// The largest figures the boxes and options take, besides the principal's
// (kLargestPrincipalFen): the messages that refuse a larger one say them.
inline constexpr std::int64_t kLargestMultiplier = 100;
inline constexpr std::int64_t kLargestBasisPoints = 10'000;  // and its negative the smallest
inline constexpr std::int64_t kLargestAnnualRatePercent = 1000;

struct ReadNumber {
  std::optional<InputFault> fault;
  std::int64_t value = 0;
};

// Yuan with at most two decimals, more than 0, at most kLargestPrincipalFen:
// the value in fen.
ReadNumber ReadYuan(const Text& typed);

// As ReadYuan, but empty is 0 (an amount that may be left out).
ReadNumber ReadOptionalYuan(const Text& typed);

// A multiplier with at most four decimals, more than 0, at most
// kLargestMultiplier, in 10^-4; empty is 1 (10000).
ReadNumber ReadMultiplier(const Text& typed);

// Whole basis points (0.01 %), -kLargestBasisPoints to kLargestBasisPoints; empty is 0.
ReadNumber ReadBasisPoints(const Text& typed);

// An annual rate in percent with at most four decimals, more than 0, at
// most kLargestAnnualRatePercent, in PercentRate units.
ReadNumber ReadAnnualRate(const Text& typed);

}  // namespace zorvalin
