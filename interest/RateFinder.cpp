/*
 * Tells which rate accrues on a day and on which days that rate may change. ReadRateChoice first
 * turns the typed numbers into scaled integers; RateOn then goes by the kind to the LPR table, the
 * benchmark table, a fixed rate or the lending protection. AddStarts goes by the same kinds, and
 * the two must be changed together, since a change of rate without a start day would go unnoticed.
 * RateFinder keeps references to the choice and the tables and a plain pointer to the protection,
 * so all of them must outlive it.
 */
#include "interest/RateFinder.h"

#include "interest/InterestCalculation.h"
#include "interest/InterestInputs.h"

namespace zorvalin {

namespace {

using std::chrono::sys_days;

constexpr std::int64_t kMultiplierScale = 10'000;  // a multiplier in 10^-4
// One basis point is 0.01%, or 1,000,000 units.
constexpr std::int64_t kUnitsPerBasisPoint = kRateUnitsPerPercent / 100;

InterestRefusal Bad(InputField field, InputFault fault) {
  return InterestRefusal{RefusalKind::BadInput, field, fault};
}

InterestRefusal Before(RefusalKind kind, sys_days day) {
  InterestRefusal refusal{kind};
  refusal.day = day;
  return refusal;
}

}  // namespace

// Only the numbers the kind uses are read, so bad text in another field refuses nothing. The rest
// of read keeps its earlier values, so it should come in fresh, with multiplier 10,000 and no
// basis points; a refusal leaves it partly filled.
std::optional<InterestRefusal> ReadRateChoice(const RateChoice& typed, BenchmarkTier periodTier,
                                              ReadChoice& read) {
  const InterestKind kind = typed.kind;
  read.kind = kind;
  read.term = typed.lprTerm;
  // Delayed performance takes the period's tier even when another was chosen.
  read.tier = typed.tier && kind != InterestKind::DelayedPerformance ? *typed.tier : periodTier;
  if (kind == InterestKind::Lpr || kind == InterestKind::Benchmark ||
      kind == InterestKind::BenchmarkThenLpr) {
    const ReadNumber multiplier = ReadMultiplier(typed.multiplier);
    if (multiplier.fault) return Bad(InputField::Multiplier, *multiplier.fault);
    read.multiplier = multiplier.value;
  }
  if (kind == InterestKind::Lpr) {
    const ReadNumber points = ReadBasisPoints(typed.basisPoints);
    if (points.fault) return Bad(InputField::BasisPoints, *points.fault);
    read.basisPoints = points.value;
  }
  if (kind == InterestKind::FixedRate) {
    const ReadNumber rate = ReadAnnualRate(typed.annualRate);
    if (rate.fault) return Bad(InputField::AnnualRate, *rate.fault);
    read.fixed = PercentRate{rate.value};
  }
  // Left unset for the other kinds, on which RateOn and AddStarts rely.
  if (kind == InterestKind::Lpr || kind == InterestKind::BenchmarkThenLpr) read.fixOn = typed.fixOn;
  return std::nullopt;
}

std::optional<InterestRefusal> RateFinder::RateOn(sys_days day, SegmentRate& rate) const {
  // With a fixing day, every day of the period is looked up as that one day and so gets the same
  // rate.
  const sys_days lookup = choice_.fixOn.value_or(day);
  switch (choice_.kind) {
    case InterestKind::Lpr:
      return Lpr(lookup, choice_.term, rate);
    case InterestKind::Benchmark:
      return Benchmark(day, rate);
    case InterestKind::BenchmarkThenLpr:
      // A fixing day also decides the table: one before the first LPR day keeps the benchmark for
      // the whole period, later days included. Basis points are not read for this kind, so Lpr
      // adds none.
      return lookup < kFirstLprDay ? Benchmark(lookup, rate) : Lpr(lookup, LprTerm::OneYear, rate);
    case InterestKind::FixedRate:
      if (lending_ != nullptr) {
        rate = lending_->RateOn(day);
      } else {
        rate = SegmentRate{};
        rate.table = rate.annual = choice_.fixed;
      }
      return std::nullopt;
    case InterestKind::DelayedPerformance:
      // From this day on no table is consulted, so no missing row can refuse; the form alone tells
      // the caller how to compute.
      if (day >= kDelayRule2014Day) {
        rate = SegmentRate{};
        rate.form = RateForm::DailyDelay;
        rate.origin = RateOrigin::Delay;
        return std::nullopt;
      }
      if (const auto refusal = Benchmark(day, rate)) return refusal;
      // The annual rate stays single, a benchmark of 6% being handed on as 6%; the form tells the
      // caller to double it.
      rate.form = RateForm::DoubledAnnual;
      rate.annual = rate.table;  // no multiplier: the rule doubles the benchmark itself
      rate.multiplier = kMultiplierScale;
      return std::nullopt;
  }
  return std::nullopt;
}

// The days are appended neither sorted nor free of repeats: the first LPR day can come both from
// its table row and from the rule below. They are days of possible change, so the rate may turn
// out the same on both sides of one.
void RateFinder::AddStarts(sys_days after, sys_days last, std::vector<sys_days>& starts) const {
  const InterestKind kind = choice_.kind;
  const bool fixed = choice_.fixOn.has_value();
  // A fixed lookup day makes the rate constant, so the rows add no starts.
  if (!fixed && (kind == InterestKind::Lpr || kind == InterestKind::BenchmarkThenLpr)) {
    for (const LprRow& row : rates_.lpr.Between(after, last)) starts.push_back(row.day);
  }
  if ((!fixed && kind == InterestKind::BenchmarkThenLpr) || kind == InterestKind::Benchmark ||
      kind == InterestKind::DelayedPerformance) {
    for (const BenchmarkRow& row : rates_.benchmark.Between(after, last)) starts.push_back(row.day);
  }
  const auto rule = [&](sys_days day) {
    if (day >= after && day <= last) starts.push_back(day);
  };
  if (!fixed && kind == InterestKind::BenchmarkThenLpr) rule(kFirstLprDay);
  if (kind == InterestKind::DelayedPerformance) rule(kDelayRule2014Day);
  // The lending cap can change only here; with a single cap the day is a needless but harmless
  // start.
  if (kind == InterestKind::FixedRate && lending_ != nullptr) rule(kLendingRevisionDay);
}

std::optional<InterestRefusal> RateFinder::Lpr(sys_days day, LprTerm term, SegmentRate& rate) const {
  const LprRow* row = rates_.lpr.InForce(day);
  if (row == nullptr) return Before(RefusalKind::BeforeLpr, day);
  const PercentRate table = row->Of(term);
  // Dividing first loses nothing, as table rates have at most four decimals and so are multiples
  // of 10,000 units. For 3.85% times 1.3 plus 50 points: 385,000,000 / 10,000 = 38,500, times
  // 13,000 = 500,500,000, plus 50,000,000 = 550,500,000, or 5.505%.
  const PercentRate annual{table.units / kMultiplierScale * choice_.multiplier +
                           choice_.basisPoints * kUnitsPerBasisPoint};
  // Negative basis points can outweigh the table rate; a sum of exactly zero is let through.
  if (annual.units < 0) return InterestRefusal{RefusalKind::NegativeRate};
  // The caller's object may still hold another day's rate, so it is reset before the fields are
  // set.
  rate = SegmentRate{};
  rate.origin = RateOrigin::Lpr;
  rate.table = table;
  rate.annual = annual;
  rate.since = row->day;
  rate.term = term;
  rate.multiplier = choice_.multiplier;
  rate.basisPoints = choice_.basisPoints;
  return std::nullopt;
}

std::optional<InterestRefusal> RateFinder::Benchmark(sys_days day, SegmentRate& rate) const {
  const BenchmarkRow* row = rates_.benchmark.InForce(day);
  if (row == nullptr) return Before(RefusalKind::BeforeBenchmark, day);
  const PercentRate table = row->Of(choice_.tier);
  rate = SegmentRate{};
  rate.origin = RateOrigin::Benchmark;
  rate.table = table;
  rate.annual = PercentRate{table.units / kMultiplierScale * choice_.multiplier};
  rate.since = row->day;
  rate.tier = choice_.tier;
  rate.multiplier = choice_.multiplier;
  return std::nullopt;
}

}  // namespace zorvalin
