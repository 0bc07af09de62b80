#pragma once
// The two rate tables: the LPR, one row a publication, and the PBOC's
// benchmark lending rates, one row a change. Each row is in force from its
// day until the next row's day; the last stays in force.

#include <array>
#include <chrono>
#include <cstddef>
#include <span>
#include <vector>

#include "interest/PercentRate.h"

namespace zorvalin {

enum class LprTerm { OneYear, OverFiveYears };

// The benchmark's terms, in the columns' order.
enum class BenchmarkTier {
  UpToSixMonths,
  SixMonthsToOneYear,
  OneToThreeYears,
  ThreeToFiveYears,
  OverFiveYears
};

inline constexpr std::size_t kBenchmarkTierCount = 5;

struct LprRow {
  std::chrono::sys_days day;
  PercentRate oneYear;
  PercentRate overFiveYears;

  PercentRate Of(LprTerm term) const { return term == LprTerm::OneYear ? oneYear : overFiveYears; }
};

struct BenchmarkRow {
  std::chrono::sys_days day;
  std::array<PercentRate, kBenchmarkTierCount> tiers;

  PercentRate Of(BenchmarkTier tier) const { return tiers[static_cast<std::size_t>(tier)]; }
};

// Rows in day order, at most one a day.
template <class Row>
class RateTable {
 public:
  // Adds the rows; one of a day the table holds replaces that day's row.
  void Merge(const std::vector<Row>& rows);

  // The row in force on the day: the last on or before it; none before the first.
  const Row* InForce(std::chrono::sys_days day) const;

  // The rows whose day lies in [first, last].
  std::span<const Row> Between(std::chrono::sys_days first, std::chrono::sys_days last) const;

  std::span<const Row> Rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
};

struct RateTables {
  RateTable<LprRow> lpr;
  RateTable<BenchmarkRow> benchmark;
};

// The first publication of the reformed LPR, and the first day of the
// benchmark table.
inline constexpr std::chrono::sys_days kFirstLprDay{std::chrono::year{2019} / 8 / 20};
inline constexpr std::chrono::sys_days kFirstBenchmarkDay{std::chrono::year{1989} / 2 / 1};

}  // namespace zorvalin
