#pragma once
// The benchmark's term tier of a period by its length, counted in whole
// months from its start: a period that ends on or before the day six months
// after its start is "up to six months", then up to 12, 36 and 60 months,
// and beyond. A month after the 31st of a month without one is its last day
// (Civil Code art. 202).

#include <chrono>

#include "interest/RateTables.h"

namespace zorvalin {

BenchmarkTier TierOfPeriod(std::chrono::sys_days from, std::chrono::sys_days to);

}  // namespace zorvalin
