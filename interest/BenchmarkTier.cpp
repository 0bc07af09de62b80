/*
 * Finds the tier by comparing the period's end with calendar dates 6, 12, 36 and 60 months after
 * its start.
 */
#include "interest/BenchmarkTier.h"

#include <array>

namespace zorvalin {

namespace {

using namespace std::chrono;

// The day is cut to the target month's length: 31 August plus 6 months is the last day of
// February.
sys_days MonthsAfter(sys_days day, int count) {
  const year_month_day start{day};
  const year_month shifted = year_month{start.year(), start.month()} + months{count};
  const year_month_day_last last{shifted.year(), month_day_last{shifted.month()}};
  return sys_days{start.day() <= last.day() ? year_month_day{shifted.year(), shifted.month(), start.day()}
                                            : year_month_day{last}};
}

}  // namespace

BenchmarkTier TierOfPeriod(sys_days from, sys_days to) {
  static constexpr std::array<std::pair<int, BenchmarkTier>, 4> kBounds = {{
      {6, BenchmarkTier::UpToSixMonths},
      {12, BenchmarkTier::SixMonthsToOneYear},
      {36, BenchmarkTier::OneToThreeYears},
      {60, BenchmarkTier::ThreeToFiveYears},
  }};
  // The bounds must stay ascending, since the first that fits wins. An end before the start gets
  // the shortest tier.
  for (const auto& [count, tier] : kBounds) {
    if (to <= MonthsAfter(from, count)) return tier;
  }
  return BenchmarkTier::OverFiveYears;
}

}  // namespace zorvalin
