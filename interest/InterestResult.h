#pragma once
// What an interest computation gives: the segments, the payments and how
// each was settled, the totals and what is still owed, and the caveats, as
// data; or the reason it was refused. Their texts are made in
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

enum class RateOrigin {
  Lpr,          // the LPR published on `since`
  Benchmark,    // the benchmark in force since `since`
  Fixed,        // the agreed rate
  Delay,        // the daily rate of delayed performance
  Lending2015,  // private lending to 2020-08-19: 24% a year (法释〔2015〕18号 art. 26)
  LendingLpr,   // private lending: four times the one-year LPR in force on `since`
};

struct SegmentRate {
  RateForm form = RateForm::Annual;
  RateOrigin origin = RateOrigin::Fixed;
  PercentRate table;   // the table's rate (Lpr, Benchmark, LendingLpr), else equal to annual
  PercentRate annual;  // the rate applied a year (DoubledAnnual: before doubling); 0 for DailyDelay
  std::chrono::sys_days since{};    // the table row's day; for LendingLpr the day whose LPR is used
  LprTerm term = LprTerm::OneYear;  // Lpr
  BenchmarkTier tier = BenchmarkTier::UpToSixMonths;  // Benchmark
  std::int64_t multiplier = 10'000;                   // in 10^-4: 13000 is x 1.3
  std::int64_t basisPoints = 0;
  PercentRate agreed;  // Lending2015, LendingLpr: the agreed rate above the cap

  // The same rate, wherever its row was published: a publication that
  // repeats the rate starts no segment.
  bool SameAs(const SegmentRate& other) const {
    return form == other.form && origin == other.origin && table == other.table && annual == other.annual &&
           term == other.term && tier == other.tier && multiplier == other.multiplier &&
           basisPoints == other.basisPoints;
  }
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
  // Private lending: the interest at the agreed rate, of which interestFen
  // is what the law protects; else equal to interestFen.
  std::int64_t agreedFen = 0;
  std::chrono::sys_days lastDay{};  // the last day that accrues
};

// A payment as it was settled, in the order of the days.
struct SettledPayment {
  std::size_t index;  // in the request's payments
  std::chrono::sys_days day;
  std::chrono::sys_days stops;  // the first day its paid part no longer accrues
  std::int64_t amountFen;
  std::int64_t toCostsFen;
  std::int64_t toInterestFen;
  std::int64_t toPrincipalFen;
};

// What private lending protects over some of the period's days.
enum class LendingRule {
  Rule2015,  // to 2020-08-19: 24% upheld, above 36% void (法释〔2015〕18号 art. 26; 2020 revision art. 31)
  ContractDay,  // 4 x the one-year LPR when the contract was made (2020 revision art. 25)
  FilingDay,    // from 2020-08-20, 4 x the one-year LPR when the suit was filed (art. 31)
};

struct LendingCap {
  LendingRule rule;
  std::chrono::sys_days day{};  // the day whose LPR sets it (ContractDay, FilingDay)
  PercentRate lpr;              // that LPR; 0 for Rule2015
  PercentRate cap;
  bool exceeded;  // the agreed rate is above it
};

// Delayed performance in its parts (法释〔2014〕8号 art. 1).
struct DelayParts {
  std::int64_t doubledFen = 0;     // 加倍部分债务利息, the days from 2014-08-01
  std::int64_t before2014Fen = 0;  // the whole delay interest of the days before (法释〔2009〕6号)
  std::int32_t before2014Days = 0;
  std::int32_t excludedDays = 0;  // days of the excluded spans inside the period
  // 一般债务利息, by the judgment's own method, from 2014-08-01 (the 2009
  // figure already holds it for the days before).
  std::optional<RateChoice> ordinaryChoice;
  std::vector<InterestSegment> ordinary;
  std::int64_t ordinaryFen = 0;
};

enum class CaveatKind {
  AfterNewestLpr,   // day: the newest publication held; days after it use its rates
  FilingDayUnused,  // the filing day changes nothing here
  FiledBefore2020,  // day: filed before 2020-08-20: the 2015 rule throughout
};

struct InterestCaveat {
  CaveatKind kind;
  std::chrono::sys_days day{};
};

struct InterestResult {
  std::vector<InterestSegment> segments;
  std::vector<SettledPayment> payments;
  std::int64_t principalFen = 0;    // as typed
  std::int64_t costsFen = 0;        // as typed
  std::int64_t totalFen = 0;        // the interest accrued: the segments' sum (delay: every part)
  std::int64_t agreedTotalFen = 0;  // private lending: at the agreed rate; else equal to totalFen
  std::int64_t principalOwedFen = 0;
  std::int64_t interestOwedFen = 0;
  std::int64_t costsOwedFen = 0;
  InterestKind kind = InterestKind::Lpr;
  DayCount dayCount = DayCount::HeadNotTail;
  YearBasis basis = YearBasis::Days365;
  PaymentOrder order = PaymentOrder::InterestFirst;  // as used: delay is always principal first
  std::optional<std::chrono::sys_days> fixOn;
  std::vector<LendingCap> caps;  // private lending, in the order of the days they govern
  PercentRate agreedRate;        // private lending: the rate agreed
  std::optional<DelayParts> delay;
  std::vector<InterestCaveat> caveats;  // each on a line of its own, in this order

  std::int64_t OwedFen() const { return principalOwedFen + interestOwedFen + costsOwedFen; }
};

// A typed input that is refused, and how.
enum class InputField { Principal, Payment, Multiplier, BasisPoints, AnnualRate, Costs };
enum class InputFault {
  Empty,
  NotANumber,
  TooManyPlaces,
  TooLarge,
  NotPositive,
  // An amount written as a document would: each misread easily by a factor.
  HasUnit,
  HasSeparator,
  HasCurrencySign,
};

enum class RefusalKind {
  BadInput,              // field, fault (payment: which one); ordinary: of the ordinary part
  NegativeRate,          // the LPR x multiplier + points falls below 0
  PeriodReversed,        // D2 before D1
  PaymentOutsidePeriod,  // payment
  PaymentAboveOwed,      // payment: more than all that is owed on its day
  BeforeLpr,             // day: a day to accrue before 2019-08-20 in kind Lpr
  BeforeBenchmark,       // day: a day to accrue before 1989-02-01 at the benchmark
  NeedsFilingDay,        // a contract before 2020-08-20 whose period reaches it
  SpanReversed,          // payment: the excluded span whose end is before its start
  SpanOutsidePeriod,     // payment: the excluded span that leaves the period
  OrdinaryKind,          // the ordinary part is not one of kinds Lpr to FixedRate
};

struct InterestRefusal {
  RefusalKind kind;
  InputField field = InputField::Principal;
  InputFault fault = InputFault::Empty;
  std::size_t payment = 0;  // index into the request's payments, or its excluded spans
  std::chrono::sys_days day{};
  bool ordinary = false;  // of the ordinary part of delayed performance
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
