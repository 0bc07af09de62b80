#pragma once
// What the interest tests share: the built-in tables, a request's days, and a
// result's segments in a form that prints whole when it differs.

#include <chrono>
#include <cstdint>
#include <ostream>
#include <vector>

#include "interest/InterestCalculation.h"
#include "interest/RateSources.h"
#include "text/Cp936.h"

namespace zorvalin::test {

inline const RateTables& BuiltInRateTables() {
  static const LoadedRates loaded = LoadRates({});
  return loaded.tables;
}

inline std::chrono::sys_days Day(int y, unsigned m, unsigned d) {
  return std::chrono::sys_days{std::chrono::year{y} / static_cast<int>(m) / static_cast<int>(d)};
}

inline std::ostream& PrintDay(std::ostream& out, std::chrono::sys_days day) {
  const std::chrono::year_month_day civil{day};
  return out << static_cast<int>(civil.year()) << '-' << static_cast<unsigned>(civil.month()) << '-'
             << static_cast<unsigned>(civil.day());
}

// A segment as a test states it: its shown ends, days, principal and annual
// rate in fen and percent text, and its interest in fen.
struct Seg {
  std::chrono::sys_days from;
  std::chrono::sys_days to;
  std::int32_t days;
  std::int64_t principalFen;
  std::int64_t annualUnits;  // 10^-8 %
  std::int64_t interestFen;

  friend bool operator==(const Seg&, const Seg&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Seg& s) {
    out << "{";
    PrintDay(out, s.from) << " ";
    PrintDay(out, s.to) << " ";
    return out << s.days << "d " << s.principalFen << "fen " << s.annualUnits << " -> " << s.interestFen
               << "}";
  }
};

// Percent with at most four decimals, as 10^-8 % units: P(5, 395) is 5.395%.
constexpr std::int64_t P(std::int64_t whole, std::int64_t tenThousandths = 0) {
  return whole * 100'000'000 + tenThousandths * 10'000;
}

inline std::vector<Seg> Segs(const InterestResult& result) {
  std::vector<Seg> out;
  for (const InterestSegment& s : result.segments) {
    out.push_back(Seg{s.from, s.to, s.days, s.principalFen, s.rate.annual.units, s.interestFen});
  }
  return out;
}

inline Text Cp(const char* utf8) { return Cp936FromUtf8(utf8); }

}  // namespace zorvalin::test
