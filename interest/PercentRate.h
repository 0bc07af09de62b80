#pragma once
// An annual rate in percent, held exactly: a whole count of 10^-8 %. The
// tables' rates have at most four decimals, a multiplier four more, so a
// raised rate (3.85% x 1.3 = 5.005%) is still exact.

#include <compare>
#include <cstdint>

namespace zorvalin {

inline constexpr int kRatePlaces = 8;
inline constexpr std::int64_t kRateUnitsPerPercent = 100'000'000;

struct PercentRate {
  std::int64_t units = 0;

  friend constexpr auto operator<=>(PercentRate, PercentRate) = default;
};

}  // namespace zorvalin
