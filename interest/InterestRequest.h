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
  FixedRate,           // an annual rate; with a contract date, the interest private lending protects
  DelayedPerformance,  // 迟延履行期间的债务利息: the doubled part, the 2009 rule before 2014-08-01,
                       // and an optional ordinary part
};

// Which days of the period from D1 to D2 accrue.
enum class DayCount {
  HeadNotTail,  // 算头不算尾: D1 <= d < D2, as judgments word interest
  TailNotHead,  // 算尾不算头: D1 < d <= D2
  HeadAndTail,  // 算头又算尾: D1 <= d <= D2, one day more
};

enum class YearBasis { Days365, Days360 };

// What a partial payment settles after the costs of enforcing the claim.
enum class PaymentOrder {
  InterestFirst,   // 先息后本: the interest accrued, then the principal (Civil Code art. 561)
  PrincipalFirst,  // 先本后息: as the parties agreed
};

// A payment on a day. It settles what has accrued up to that day under the
// DayCount (the day is the end of the paid part's period), in the request's
// order; delayed performance always settles the principal first.
struct TypedPayment {
  std::chrono::sys_days day;
  Text amount;  // yuan, at most two decimals
};

// Days left out of delayed-performance interest (停止计算期间), both ends included.
struct DaySpan {
  std::chrono::sys_days first;
  std::chrono::sys_days last;
};

// How a rate is found: the kind and its options.
struct RateChoice {
  InterestKind kind = InterestKind::Lpr;
  LprTerm lprTerm = LprTerm::OneYear;          // Lpr
  std::optional<BenchmarkTier> tier;           // Benchmark, BenchmarkThenLpr; else the period's own
  Text multiplier;                             // Lpr, Benchmark, BenchmarkThenLpr; empty: 1
  Text basisPoints;                            // Lpr; empty: 0
  Text annualRate;                             // FixedRate, percent
  std::optional<std::chrono::sys_days> fixOn;  // Lpr, BenchmarkThenLpr: the rate of this day throughout
};

struct InterestRequest : RateChoice {
  Text principal;  // yuan, at most two decimals
  std::chrono::sys_days from{};
  std::chrono::sys_days to{};
  DayCount dayCount = DayCount::HeadNotTail;
  YearBasis basis = YearBasis::Days365;
  std::optional<std::chrono::sys_days> contractDate;  // FixedRate: private lending's protection
  std::optional<std::chrono::sys_days> filingDate;  // FixedRate: the cap from 2020-08-20 of an older contract
  std::vector<TypedPayment> payments;
  PaymentOrder order = PaymentOrder::InterestFirst;
  Text costs;                          // 实现债权的费用, yuan; empty: none
  std::optional<RateChoice> ordinary;  // DelayedPerformance: the ordinary part, kinds Lpr to FixedRate
  std::vector<DaySpan> excluded;       // DelayedPerformance
};

}  // namespace zorvalin
