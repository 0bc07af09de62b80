#pragma once
// What an interest computation is asked: the kind, the period, and the
// inputs as typed (code page 936 texts, read exactly by the computation,
// which refuses a bad one with a message instead of throwing).

#include <chrono>
#include <optional>
#include <vector>

#include "interest/RateTables.h"
#include "text/Text.h"

namespace zorvalin {

enum class InterestKind {
  Lpr,                 // the LPR of a term x multiplier + basis points
  Benchmark,           // the PBOC benchmark of a tier x multiplier
  BenchmarkThenLpr,    // the benchmark to 2019-08-19, the one-year LPR from 2019-08-20, one multiplier
  FixedRate,           // an annual rate, with the private-lending cap when a contract date is given
  DelayedPerformance,  // 1.75 per ten thousand a day; before 2014-08-01 the benchmark x 2
};

// Which days of the period from D1 to D2 accrue.
enum class DayCount {
  HeadNotTail,  // 算头不算尾: D1 <= d < D2, as judgments word interest
  TailNotHead,  // 算尾不算头: D1 < d <= D2
  HeadAndTail,  // 算头又算尾: D1 <= d <= D2, one day more
};

enum class YearBasis { Days365, Days360 };

// A part of the principal paid on a day: it stops accruing there, the day
// counted as the end of that part's period under the same DayCount.
struct TypedPayment {
  std::chrono::sys_days day;
  Text amount;  // yuan, at most two decimals
};

struct InterestRequest {
  InterestKind kind = InterestKind::Lpr;
  Text principal;  // yuan, at most two decimals
  std::chrono::sys_days from{};
  std::chrono::sys_days to{};
  DayCount dayCount = DayCount::HeadNotTail;
  YearBasis basis = YearBasis::Days365;
  LprTerm lprTerm = LprTerm::OneYear;                 // Lpr
  std::optional<BenchmarkTier> tier;                  // Benchmark, BenchmarkThenLpr; else the period's own
  Text multiplier;                                    // Lpr, Benchmark, BenchmarkThenLpr; empty: 1
  Text basisPoints;                                   // Lpr; empty: 0
  Text annualRate;                                    // FixedRate, percent
  std::optional<std::chrono::sys_days> contractDate;  // FixedRate: the cap
  std::optional<std::chrono::sys_days> filingDate;    // FixedRate: the cap of a contract before 2019-08-20
  std::vector<TypedPayment> payments;
};

}  // namespace zorvalin
