#pragma once
// What an interest computation gives: the segments, the total and the
// caveats as data, or the reason it was refused. Their texts are made in
// interest/InterestTexts.h.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "interest/InterestRequest.h"
#include "interest/PercentRate.h"

namespace zorvalin {

// Where a segment's rate comes from and how it applies.
enum class RateForm {
  Annual,         // an annual rate: principal x rate x days / 365 (or 360)
  DoubledAnnual,  // the benchmark x 2, delayed performance before 2014-08-01 (法释〔2009〕6号)
  DailyDelay,     // 1.75 per ten thousand a day, delayed performance from 2014-08-01 (法释〔2014〕8号)
};

enum class RateOrigin { Lpr, Benchmark, Fixed, Delay };

struct SegmentRate {
  RateForm form = RateForm::Annual;
  RateOrigin origin = RateOrigin::Fixed;
  PercentRate table;   // the table's rate (Lpr, Benchmark), else equal to annual
  PercentRate annual;  // the rate applied a year (DoubledAnnual: before doubling); 0 for DailyDelay

  friend bool operator==(const SegmentRate&, const SegmentRate&) = default;
};

// A part of the period with one rate and one principal.
struct InterestSegment {
  // Its ends as the day count names them: the first segment starts at D1,
  // the last ends at D2, and days is what the day count makes of them.
  std::chrono::sys_days from;
  std::chrono::sys_days to;
  std::int32_t days;
  std::int64_t principalFen;
  SegmentRate rate;
  std::int64_t interestFen;  // rounded half up to the fen
};

// The private-lending cap (kind FixedRate with a contract date): four times
// the one-year LPR in force on the contract day or, for a contract before
// 2019-08-20, on the day the suit was filed.
struct LendingCap {
  std::chrono::sys_days day;  // the day whose LPR sets the cap
  bool filingDay;             // the filing day, not the contract's
  PercentRate lpr;
  PercentRate cap;
  bool exceeded;  // the agreed rate is above it
};

enum class CaveatKind {
  AfterNewestLpr,     // day: the newest publication held; days after it use its rates
  DelayBefore2014,    // days, fen: the delay days before 2014-08-01 and their interest (法释〔2009〕6号)
  AboveCap,           // the agreed rate is above LendingCap
  CapNeedsFilingDay,  // a contract before 2019-08-20 without a filing day: no cap
  FilingBeforeLpr,    // day: the filing day, before 2019-08-20: no cap
};

struct InterestCaveat {
  CaveatKind kind;
  std::chrono::sys_days day{};
  std::int32_t days = 0;
  std::int64_t fen = 0;
};

struct InterestResult {
  std::vector<InterestSegment> segments;
  std::int64_t totalFen = 0;  // the segments' sum
  InterestKind kind = InterestKind::Lpr;
  DayCount dayCount = DayCount::HeadNotTail;
  YearBasis basis = YearBasis::Days365;
  std::optional<LendingCap> cap;
  std::vector<InterestCaveat> caveats;  // each on a line of its own, in this order
};

// A typed input that is refused, and how.
enum class InputField { Principal, Payment, Multiplier, BasisPoints, AnnualRate };
enum class InputFault { Empty, NotANumber, TooManyPlaces, TooLarge, NotPositive };

enum class RefusalKind {
  BadInput,                // field, fault (payment: which one)
  NegativeRate,            // the LPR x multiplier + points falls below 0
  PeriodReversed,          // D2 before D1
  PaymentOutsidePeriod,    // payment
  PaymentsAbovePrincipal,  // the payments add up to more than the principal
  BeforeLpr,               // day: a day to accrue before 2019-08-20 in kind Lpr
  BeforeBenchmark,         // day: a day to accrue before 1989-02-01 at the benchmark
};

struct InterestRefusal {
  RefusalKind kind;
  InputField field = InputField::Principal;
  InputFault fault = InputFault::Empty;
  std::size_t payment = 0;  // index into the request's payments
  std::chrono::sys_days day{};
};

struct InterestOutcome {
  std::optional<InterestRefusal> refusal;
  InterestResult result;  // empty when refused
};

// The principal's largest amount: the amount boxes' eleven places hold at
// most 99999999999 yuan. Every product of the computation stays far inside
// 128 bits up to it.
inline constexpr std::int64_t kLargestPrincipalFen = 99'999'999'999'00;

}  // namespace zorvalin
