#pragma once
// The rate of each day for a kind and its options: the LPR or benchmark row
// in force (or the one of a fixing day, for the whole period), a fixed rate,
// the protected rate of private lending, or delayed performance's rule.

#include <chrono>
#include <optional>
#include <vector>

#include "interest/InterestRequest.h"
#include "interest/InterestResult.h"
#include "interest/PrivateLending.h"
#include "interest/RateTables.h"

namespace zorvalin {

// A rate choice once its typed numbers are read.
struct ReadChoice {
  InterestKind kind = InterestKind::Lpr;
  LprTerm term = LprTerm::OneYear;
  BenchmarkTier tier = BenchmarkTier::UpToSixMonths;  // the chosen tier, or the period's
  std::int64_t multiplier = 10'000;                   // 10^-4
  std::int64_t basisPoints = 0;
  PercentRate fixed;
  std::optional<std::chrono::sys_days> fixOn;  // Lpr and BenchmarkThenLpr only
};

// Reads the numbers the kind uses; periodTier stands in for a tier not chosen.
std::optional<InterestRefusal> ReadRateChoice(const RateChoice& typed, BenchmarkTier periodTier,
                                              ReadChoice& read);

class RateFinder {
 public:
  RateFinder(const ReadChoice& choice, const RateTables& rates, const LendingProtection* lending)
      : choice_(choice), rates_(rates), lending_(lending) {}

  // The rate from the day on, or why there is none.
  std::optional<InterestRefusal> RateOn(std::chrono::sys_days day, SegmentRate& rate) const;

  // Adds the days in [after, last] where the rate may change.
  void AddStarts(std::chrono::sys_days after, std::chrono::sys_days last,
                 std::vector<std::chrono::sys_days>& starts) const;

 private:
  std::optional<InterestRefusal> Lpr(std::chrono::sys_days day, LprTerm term, SegmentRate& rate) const;
  std::optional<InterestRefusal> Benchmark(std::chrono::sys_days day, SegmentRate& rate) const;

  const ReadChoice& choice_;
  const RateTables& rates_;
  const LendingProtection* lending_;
};

}  // namespace zorvalin
