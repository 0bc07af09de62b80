#include "interest/InterestCalculation.h"

#include <algorithm>
#include <utility>

#include "interest/BenchmarkTier.h"
#include "interest/InterestInputs.h"

namespace zorvalin {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Products of the principal, a rate and the days: up to about 10^32, so 128
// bits (GCC's own type, hence __extension__ under -Wpedantic).
__extension__ typedef __int128 Wide;

constexpr std::int64_t kDelayPerMillionADay = 175;  // 1.75 per ten thousand
constexpr std::int64_t kMultiplierScale = 10'000;   // a multiplier in 10^-4
constexpr std::int64_t kUnitsPerBasisPoint = kRateUnitsPerPercent / 100;

struct Payment {
  sys_days stops;  // the first day the paid part no longer accrues
  std::int64_t fen;
};

// The request's numbers once read, and the rates to look up.
class Calculation {
 public:
  Calculation(const InterestRequest& request, const RateTables& rates) : request_(request), rates_(rates) {}

  InterestOutcome Run() {
    InterestOutcome outcome;
    if (auto refusal = ReadInputs()) {
      outcome.refusal = refusal;
      return outcome;
    }
    result_.kind = request_.kind;
    result_.dayCount = request_.dayCount;
    result_.basis = request_.basis;
    if (auto refusal = Segment()) {
      outcome.refusal = refusal;
      return outcome;
    }
    for (InterestSegment& segment : result_.segments) {
      segment.interestFen = InterestOf(segment);
      result_.totalFen += segment.interestFen;
    }
    AddCaveats();
    outcome.result = std::move(result_);
    return outcome;
  }

 private:
  static InterestRefusal Bad(InputField field, InputFault fault, std::size_t payment = 0) {
    return InterestRefusal{RefusalKind::BadInput, field, fault, payment};
  }

  std::optional<InterestRefusal> ReadInputs() {
    const ReadNumber principal = ReadYuan(request_.principal);
    if (principal.fault) return Bad(InputField::Principal, *principal.fault);
    principalFen_ = principal.value;
    const bool head = request_.dayCount == DayCount::HeadNotTail;
    std::int64_t paid = 0;
    for (std::size_t i = 0; i < request_.payments.size(); ++i) {
      const TypedPayment& typed = request_.payments[i];
      const ReadNumber amount = ReadYuan(typed.amount);
      if (amount.fault) return Bad(InputField::Payment, *amount.fault, i);
      payments_.push_back(Payment{head ? typed.day : typed.day + days{1}, amount.value});
      // Held just past the principal, so that no list of payments overflows.
      paid = std::min(paid + amount.value, principalFen_ + 1);
    }
    const InterestKind kind = request_.kind;
    if (kind == InterestKind::Lpr || kind == InterestKind::Benchmark ||
        kind == InterestKind::BenchmarkThenLpr) {
      const ReadNumber multiplier = ReadMultiplier(request_.multiplier);
      if (multiplier.fault) return Bad(InputField::Multiplier, *multiplier.fault);
      multiplier_ = multiplier.value;
    }
    if (kind == InterestKind::Lpr) {
      const ReadNumber points = ReadBasisPoints(request_.basisPoints);
      if (points.fault) return Bad(InputField::BasisPoints, *points.fault);
      basisPoints_ = points.value;
    }
    if (kind == InterestKind::FixedRate) {
      const ReadNumber rate = ReadAnnualRate(request_.annualRate);
      if (rate.fault) return Bad(InputField::AnnualRate, *rate.fault);
      fixed_ = PercentRate{rate.value};
    }
    if (request_.to < request_.from) return InterestRefusal{RefusalKind::PeriodReversed};
    for (std::size_t i = 0; i < request_.payments.size(); ++i) {
      const sys_days day = request_.payments[i].day;
      if (day < request_.from || day > request_.to) {
        InterestRefusal refusal{RefusalKind::PaymentOutsidePeriod};
        refusal.payment = i;
        return refusal;
      }
    }
    if (paid > principalFen_) return InterestRefusal{RefusalKind::PaymentsAbovePrincipal};
    std::stable_sort(payments_.begin(), payments_.end(),
                     [](const Payment& a, const Payment& b) { return a.stops < b.stops; });
    tier_ = request_.tier && kind != InterestKind::DelayedPerformance
                ? *request_.tier
                : TierOfPeriod(request_.from, request_.to);
    return std::nullopt;
  }

  static InterestRefusal Before(RefusalKind kind, sys_days day) {
    InterestRefusal refusal{kind};
    refusal.day = day;
    return refusal;
  }

  // The rate of a day, or why there is none.
  std::optional<InterestRefusal> RateOn(sys_days day, SegmentRate& rate) const {
    switch (request_.kind) {
      case InterestKind::Lpr:
        return Lpr(day, request_.lprTerm, rate);
      case InterestKind::Benchmark:
        return Benchmark(day, rate);
      case InterestKind::BenchmarkThenLpr:
        return day < kFirstLprDay ? Benchmark(day, rate) : Lpr(day, LprTerm::OneYear, rate);
      case InterestKind::FixedRate:
        rate = SegmentRate{RateForm::Annual, RateOrigin::Fixed, fixed_, fixed_};
        return std::nullopt;
      case InterestKind::DelayedPerformance:
        if (day >= kDelayRule2014Day) {
          rate = SegmentRate{RateForm::DailyDelay, RateOrigin::Delay, {}, {}};
          return std::nullopt;
        }
        if (const auto refusal = Benchmark(day, rate)) return refusal;
        rate.form = RateForm::DoubledAnnual;
        rate.annual = rate.table;  // no multiplier: the rule doubles the benchmark itself
        return std::nullopt;
    }
    return std::nullopt;
  }

  std::optional<InterestRefusal> Lpr(sys_days day, LprTerm term, SegmentRate& rate) const {
    const LprRow* row = rates_.lpr.InForce(day);
    if (row == nullptr) return Before(RefusalKind::BeforeLpr, day);
    const PercentRate table = row->Of(term);
    const PercentRate annual{table.units / kMultiplierScale * multiplier_ +
                             basisPoints_ * kUnitsPerBasisPoint};
    if (annual.units < 0) return InterestRefusal{RefusalKind::NegativeRate};
    rate = SegmentRate{RateForm::Annual, RateOrigin::Lpr, table, annual};
    return std::nullopt;
  }

  std::optional<InterestRefusal> Benchmark(sys_days day, SegmentRate& rate) const {
    const BenchmarkRow* row = rates_.benchmark.InForce(day);
    if (row == nullptr) return Before(RefusalKind::BeforeBenchmark, day);
    const PercentRate table = row->Of(tier_);
    rate = SegmentRate{RateForm::Annual, RateOrigin::Benchmark, table,
                       PercentRate{table.units / kMultiplierScale * multiplier_}};
    return std::nullopt;
  }

  // The days where a segment may start: the first day to accrue, each
  // table row's day and each rule's first day after it, and each day a paid
  // part stops accruing.
  std::vector<sys_days> Starts(sys_days first, sys_days last) const {
    std::vector<sys_days> starts{first};
    const sys_days after = first + days{1};
    const InterestKind kind = request_.kind;
    if (kind == InterestKind::Lpr || kind == InterestKind::BenchmarkThenLpr) {
      for (const LprRow& row : rates_.lpr.Between(after, last)) starts.push_back(row.day);
    }
    if (kind == InterestKind::Benchmark || kind == InterestKind::BenchmarkThenLpr ||
        kind == InterestKind::DelayedPerformance) {
      for (const BenchmarkRow& row : rates_.benchmark.Between(after, last)) starts.push_back(row.day);
    }
    for (const sys_days rule : {kFirstLprDay, kDelayRule2014Day}) {
      if (rule >= after && rule <= last) starts.push_back(rule);
    }
    for (const Payment& payment : payments_) {
      if (payment.stops >= after && payment.stops <= last) starts.push_back(payment.stops);
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
  }

  std::int64_t PrincipalOn(sys_days day) const {
    std::int64_t principal = principalFen_;
    for (const Payment& payment : payments_) {
      if (payment.stops > day) break;
      principal -= payment.fen;
    }
    return principal;
  }

  std::optional<InterestRefusal> Segment() {
    const DayCount count = request_.dayCount;
    const sys_days first = count == DayCount::TailNotHead ? request_.from + days{1} : request_.from;
    const sys_days last = count == DayCount::HeadNotTail ? request_.to - days{1} : request_.to;
    if (first > last) return std::nullopt;
    lastDay_ = last;
    const std::vector<sys_days> starts = Starts(first, last);
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const sys_days begin = starts[i];
      const sys_days end = i + 1 < starts.size() ? starts[i + 1] - days{1} : last;
      SegmentRate rate;
      if (auto refusal = RateOn(begin, rate)) return refusal;
      const std::int64_t principal = PrincipalOn(begin);
      if (principal == 0) break;  // paid in full: nothing accrues from here on
      std::vector<InterestSegment>& segments = result_.segments;
      if (!segments.empty() && segments.back().rate == rate && segments.back().principalFen == principal) {
        segments.back().days += static_cast<std::int32_t>((end - begin).count() + 1);
        segments.back().to = Shown(end, false);
        continue;
      }
      segments.push_back(InterestSegment{Shown(begin, true), Shown(end, false),
                                         static_cast<std::int32_t>((end - begin).count() + 1), principal,
                                         rate, 0});
    }
    return std::nullopt;
  }

  // A segment's end as the day count names it, from its first or last day to accrue.
  sys_days Shown(sys_days day, bool start) const {
    switch (request_.dayCount) {
      case DayCount::HeadNotTail:
        return start ? day : day + days{1};
      case DayCount::TailNotHead:
        return start ? day - days{1} : day;
      case DayCount::HeadAndTail:
        return day;
    }
    return day;
  }

  std::int64_t InterestOf(const InterestSegment& segment) const {
    const Wide yearDays = request_.basis == YearBasis::Days360 ? 360 : 365;
    Wide numerator = Wide{segment.principalFen} * segment.days;
    Wide denominator = 1;
    switch (segment.rate.form) {
      case RateForm::Annual:
        numerator *= segment.rate.annual.units;
        denominator = yearDays * 100 * kRateUnitsPerPercent;
        break;
      case RateForm::DoubledAnnual:
        numerator *= Wide{segment.rate.annual.units} * 2;
        denominator = yearDays * 100 * kRateUnitsPerPercent;
        break;
      case RateForm::DailyDelay:
        numerator *= kDelayPerMillionADay;
        denominator = 1'000'000;
        break;
    }
    // Half up: every factor is at least 0.
    const Wide quotient = numerator / denominator;
    const Wide remainder = numerator % denominator;
    return static_cast<std::int64_t>(remainder * 2 >= denominator ? quotient + 1 : quotient);
  }

  void AddCaveats() {
    const std::span<const LprRow> lpr = rates_.lpr.Rows();
    const std::optional<sys_days> newest = lpr.empty() ? std::nullopt : std::optional(lpr.back().day);
    const bool usesLpr =
        std::any_of(result_.segments.begin(), result_.segments.end(),
                    [](const InterestSegment& s) { return s.rate.origin == RateOrigin::Lpr; });
    if (usesLpr && newest && lastDay_ > *newest) {
      result_.caveats.push_back(InterestCaveat{CaveatKind::AfterNewestLpr, *newest});
    }
    if (request_.kind == InterestKind::DelayedPerformance) {
      InterestCaveat before{CaveatKind::DelayBefore2014};
      for (const InterestSegment& segment : result_.segments) {
        if (segment.rate.form != RateForm::DoubledAnnual) continue;
        before.days += segment.days;
        before.fen += segment.interestFen;
      }
      if (before.days > 0) result_.caveats.push_back(before);
    }
    if (request_.kind == InterestKind::FixedRate && request_.contractDate) AddCap(newest);
  }

  void AddCap(std::optional<sys_days> newest) {
    sys_days day = *request_.contractDate;
    const bool filing = day < kFirstLprDay;
    if (filing) {
      if (!request_.filingDate) {
        result_.caveats.push_back(InterestCaveat{CaveatKind::CapNeedsFilingDay});
        return;
      }
      day = *request_.filingDate;
    }
    const LprRow* row = rates_.lpr.InForce(day);
    if (row == nullptr) {
      result_.caveats.push_back(InterestCaveat{CaveatKind::FilingBeforeLpr, day});
      return;
    }
    const PercentRate cap{row->oneYear.units * 4};
    result_.cap = LendingCap{day, filing, row->oneYear, cap, fixed_ > cap};
    if (newest && day > *newest)
      result_.caveats.push_back(InterestCaveat{CaveatKind::AfterNewestLpr, *newest});
    if (result_.cap->exceeded) result_.caveats.push_back(InterestCaveat{CaveatKind::AboveCap});
  }

  const InterestRequest& request_;
  const RateTables& rates_;
  std::int64_t principalFen_ = 0;
  std::vector<Payment> payments_;
  std::int64_t multiplier_ = kMultiplierScale;
  std::int64_t basisPoints_ = 0;
  PercentRate fixed_;
  BenchmarkTier tier_ = BenchmarkTier::UpToSixMonths;
  sys_days lastDay_{};
  InterestResult result_;
};

}  // namespace

InterestOutcome ComputeInterest(const InterestRequest& request, const RateTables& rates) {
  return Calculation(request, rates).Run();
}

}  // namespace zorvalin
