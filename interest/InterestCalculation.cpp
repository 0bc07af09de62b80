#include "interest/InterestCalculation.h"

#include <algorithm>
#include <utility>

#include "interest/BenchmarkTier.h"
#include "interest/InterestInputs.h"
#include "interest/PaymentLedger.h"
#include "interest/PrivateLending.h"
#include "interest/RateFinder.h"

namespace zorvalin {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Products of the principal, a rate and the days: up to about 10^31, so 128
// bits (GCC's own type, hence __extension__ under -Wpedantic).
__extension__ typedef __int128 Wide;

constexpr std::int64_t kDelayPerMillionADay = 175;  // 1.75 per ten thousand

InterestRefusal Bad(InputField field, InputFault fault, std::size_t payment = 0) {
  InterestRefusal refusal{RefusalKind::BadInput, field, fault};
  refusal.payment = payment;
  return refusal;
}

std::int64_t InterestOf(std::int64_t principalFen, std::int32_t dayCount, const SegmentRate& rate,
                        YearBasis basis) {
  const Wide yearDays = basis == YearBasis::Days360 ? 360 : 365;
  Wide numerator = Wide{principalFen} * dayCount;
  Wide denominator = 1;
  switch (rate.form) {
    case RateForm::Annual:
      numerator *= rate.annual.units;
      denominator = yearDays * 100 * kRateUnitsPerPercent;
      break;
    case RateForm::DoubledAnnual:
      numerator *= Wide{rate.annual.units} * 2;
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

// One pass over the accruing days: segments where the rate or the principal
// changes, the payments settled on their days.
struct WalkPlan {
  const RateFinder* rates = nullptr;
  sys_days first{};
  sys_days last{};
  std::int64_t principalFen = 0;
  std::int64_t costsFen = 0;
  std::vector<LedgerPayment> payments;  // in the order of their stop days
  PaymentOrder order = PaymentOrder::InterestFirst;
  std::vector<DaySpan> excluded;       // accruing days that bear nothing
  std::vector<Accrual> otherInterest;  // interest accrued apart, owed with this
  const InterestRequest* request = nullptr;
  std::optional<PercentRate> agreed;  // private lending: the agreed rate beside the protected
};

struct WalkDone {
  std::optional<InterestRefusal> refusal;
  std::vector<InterestSegment> segments;
  PaymentLedger ledger;
  std::int32_t excludedDays = 0;
};

// A segment's end as the day count names it, from its first or last day to accrue.
sys_days Shown(DayCount count, sys_days day, bool start) {
  switch (count) {
    case DayCount::HeadNotTail:
      return start ? day : day + days{1};
    case DayCount::TailNotHead:
      return start ? day - days{1} : day;
    case DayCount::HeadAndTail:
      return day;
  }
  return day;
}

WalkDone Walk(const WalkPlan& plan) {
  WalkDone done{
      std::nullopt, {}, PaymentLedger(plan.principalFen, plan.costsFen, plan.order, plan.otherInterest), 0};
  const InterestRequest& request = *plan.request;
  std::vector<sys_days> starts;
  if (plan.first <= plan.last) {
    starts.push_back(plan.first);
    const sys_days after = plan.first + days{1};
    const auto within = [&](sys_days day) { return day >= after && day <= plan.last; };
    plan.rates->AddStarts(after, plan.last, starts);
    for (const LedgerPayment& payment : plan.payments) {
      if (within(payment.stops)) starts.push_back(payment.stops);
    }
    for (const DaySpan& span : plan.excluded) {
      if (within(span.first)) starts.push_back(span.first);
      if (within(span.last + days{1})) starts.push_back(span.last + days{1});
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  }

  std::optional<InterestSegment> open;
  const auto close = [&] {
    if (!open) return;
    open->interestFen = InterestOf(open->principalFen, open->days, open->rate, request.basis);
    open->agreedFen = open->interestFen;
    if (plan.agreed) {
      SegmentRate agreed = open->rate;
      agreed.annual = *plan.agreed;
      open->agreedFen = InterestOf(open->principalFen, open->days, agreed, request.basis);
    }
    done.ledger.Accrue(open->interestFen);
    done.segments.push_back(*open);
    open.reset();
  };
  std::size_t nextPayment = 0;
  const auto settleUpTo = [&](sys_days day) -> std::optional<InterestRefusal> {
    while (nextPayment < plan.payments.size() && plan.payments[nextPayment].stops <= day) {
      close();
      if (auto refusal = done.ledger.Settle(plan.payments[nextPayment])) return refusal;
      ++nextPayment;
    }
    return std::nullopt;
  };
  const auto excluded = [&](sys_days day) {
    return std::any_of(plan.excluded.begin(), plan.excluded.end(),
                       [day](const DaySpan& span) { return day >= span.first && day <= span.last; });
  };

  for (std::size_t i = 0; i < starts.size(); ++i) {
    const sys_days begin = starts[i];
    const sys_days end = i + 1 < starts.size() ? starts[i + 1] - days{1} : plan.last;
    if (auto refusal = settleUpTo(begin)) {
      done.refusal = refusal;
      return done;
    }
    const auto length = static_cast<std::int32_t>((end - begin).count() + 1);
    if (excluded(begin)) {
      close();
      done.excludedDays += length;
      continue;
    }
    const std::int64_t principal = done.ledger.PrincipalFen();
    if (principal == 0) {  // paid in full: nothing accrues from here on
      close();
      continue;
    }
    SegmentRate rate;
    if (auto refusal = plan.rates->RateOn(begin, rate)) {
      done.refusal = refusal;
      return done;
    }
    if (open && open->rate.SameAs(rate) && open->principalFen == principal &&
        open->lastDay + days{1} == begin) {
      open->days += length;
      open->to = Shown(request.dayCount, end, false);
      open->lastDay = end;
      continue;
    }
    close();
    open = InterestSegment{Shown(request.dayCount, begin, true),
                           Shown(request.dayCount, end, false),
                           length,
                           principal,
                           rate,
                           0,
                           0,
                           end};
  }
  close();
  if (auto refusal = settleUpTo(sys_days::max())) done.refusal = refusal;
  done.ledger.AccrueOtherUpTo(sys_days::max());
  return done;
}

class Calculation {
 public:
  Calculation(const InterestRequest& request, const RateTables& rates) : request_(request), rates_(rates) {}

  InterestOutcome Run() {
    InterestOutcome outcome;
    if (auto refusal = Compute()) {
      outcome.refusal = refusal;
      return outcome;
    }
    outcome.result = std::move(result_);
    return outcome;
  }

 private:
  std::optional<InterestRefusal> Compute() {
    if (auto refusal = ReadInputs()) return refusal;
    result_.kind = request_.kind;
    result_.dayCount = request_.dayCount;
    result_.basis = request_.basis;
    result_.principalFen = principalFen_;
    result_.costsFen = costsFen_;
    const bool delay = request_.kind == InterestKind::DelayedPerformance;
    result_.order = delay ? PaymentOrder::PrincipalFirst : request_.order;

    WalkPlan plan = BasePlan();
    plan.order = result_.order;
    plan.costsFen = costsFen_;

    std::optional<LendingProtection> lending;
    if (request_.kind == InterestKind::FixedRate && request_.contractDate) {
      if (auto refusal = LendingProtection::Make(*request_.contractDate, request_.filingDate, main_.fixed,
                                                 first_, last_, rates_, lending)) {
        return refusal;
      }
      result_.caps = lending->Caps();
      result_.agreedRate = main_.fixed;
      plan.agreed = main_.fixed;
    }
    const RateFinder finder(main_, rates_, lending ? &*lending : nullptr);
    plan.rates = &finder;

    if (delay) {
      result_.delay = DelayParts{};
      if (auto refusal = OrdinaryPart(plan)) return refusal;
      for (const DaySpan& span : request_.excluded) {
        plan.excluded.push_back(DaySpan{std::max(span.first, kDelayRule2014Day), span.last});
      }
    }
    WalkDone done = Walk(plan);
    if (done.refusal) return done.refusal;
    result_.segments = std::move(done.segments);
    result_.payments = done.ledger.Settled();
    result_.principalOwedFen = done.ledger.PrincipalFen();
    result_.interestOwedFen = done.ledger.InterestFen();
    result_.costsOwedFen = done.ledger.CostsFen();
    for (const InterestSegment& segment : result_.segments) {
      result_.totalFen += segment.interestFen;
      result_.agreedTotalFen += segment.agreedFen;
    }
    if (delay) {
      DelayParts& parts = *result_.delay;
      parts.excludedDays = done.excludedDays;
      for (const InterestSegment& segment : result_.segments) {
        if (segment.rate.form == RateForm::DoubledAnnual) {
          parts.before2014Fen += segment.interestFen;
          parts.before2014Days += segment.days;
        } else {
          parts.doubledFen += segment.interestFen;
        }
      }
      result_.totalFen += parts.ordinaryFen;
      result_.agreedTotalFen += parts.ordinaryFen;
    }
    if (main_.fixOn &&
        (request_.kind == InterestKind::Lpr || request_.kind == InterestKind::BenchmarkThenLpr)) {
      result_.fixOn = main_.fixOn;
    }
    AddCaveats();
    return std::nullopt;
  }

  std::optional<InterestRefusal> ReadInputs() {
    const ReadNumber principal = ReadYuan(request_.principal);
    if (principal.fault) return Bad(InputField::Principal, *principal.fault);
    principalFen_ = principal.value;
    const ReadNumber costs = ReadOptionalYuan(request_.costs);
    if (costs.fault) return Bad(InputField::Costs, *costs.fault);
    costsFen_ = costs.value;
    const bool head = request_.dayCount == DayCount::HeadNotTail;
    for (std::size_t i = 0; i < request_.payments.size(); ++i) {
      const TypedPayment& typed = request_.payments[i];
      const ReadNumber amount = ReadYuan(typed.amount);
      if (amount.fault) return Bad(InputField::Payment, *amount.fault, i);
      payments_.push_back(LedgerPayment{i, typed.day, head ? typed.day : typed.day + days{1}, amount.value});
    }
    const BenchmarkTier periodTier = TierOfPeriod(request_.from, request_.to);
    if (auto refusal = ReadRateChoice(request_, periodTier, main_)) return refusal;
    if (request_.kind == InterestKind::DelayedPerformance && request_.ordinary) {
      if (request_.ordinary->kind == InterestKind::DelayedPerformance) {
        InterestRefusal refusal{RefusalKind::OrdinaryKind};
        refusal.ordinary = true;
        return refusal;
      }
      ordinary_.emplace();
      if (auto refusal = ReadRateChoice(*request_.ordinary, periodTier, *ordinary_)) {
        refusal->ordinary = true;
        return refusal;
      }
    }
    if (request_.to < request_.from) return InterestRefusal{RefusalKind::PeriodReversed};
    for (const LedgerPayment& payment : payments_) {
      if (payment.day < request_.from || payment.day > request_.to) {
        InterestRefusal refusal{RefusalKind::PaymentOutsidePeriod};
        refusal.payment = payment.index;
        return refusal;
      }
    }
    if (request_.kind == InterestKind::DelayedPerformance) {
      for (std::size_t i = 0; i < request_.excluded.size(); ++i) {
        const DaySpan& span = request_.excluded[i];
        InterestRefusal refusal{span.last < span.first ? RefusalKind::SpanReversed
                                                       : RefusalKind::SpanOutsidePeriod};
        refusal.payment = i;
        if (span.last < span.first || span.first < request_.from || span.last > request_.to) return refusal;
      }
    }
    std::stable_sort(payments_.begin(), payments_.end(),
                     [](const LedgerPayment& a, const LedgerPayment& b) { return a.stops < b.stops; });
    first_ = FirstAccruingDay(request_);
    last_ = LastAccruingDay(request_);
    return std::nullopt;
  }

  WalkPlan BasePlan() const {
    WalkPlan plan;
    plan.first = first_;
    plan.last = last_;
    plan.principalFen = principalFen_;
    plan.payments = payments_;
    plan.request = &request_;
    return plan;
  }

  // The ordinary part of delayed performance: the judgment's own rate on the
  // same unpaid money debt, from 2014-08-01 (before it the 2009 rule's
  // figure is the whole delay interest). The principal is settled first, so
  // it falls by each payment's share whatever the interest is.
  std::optional<InterestRefusal> OrdinaryPart(WalkPlan& delayPlan) {
    if (!ordinary_) return std::nullopt;
    DelayParts& parts = *result_.delay;
    parts.ordinaryChoice = *request_.ordinary;
    WalkPlan plan = BasePlan();
    plan.first = std::max(first_, kDelayRule2014Day);
    plan.order = PaymentOrder::PrincipalFirst;
    plan.payments = PrincipalShares(payments_, principalFen_, costsFen_);
    const RateFinder finder(*ordinary_, rates_, nullptr);
    plan.rates = &finder;
    WalkDone done = Walk(plan);
    if (done.refusal) {
      done.refusal->ordinary = true;
      return done.refusal;
    }
    for (const InterestSegment& segment : done.segments) {
      parts.ordinaryFen += segment.interestFen;
      delayPlan.otherInterest.push_back(Accrual{segment.lastDay, segment.interestFen});
    }
    parts.ordinary = std::move(done.segments);
    return std::nullopt;
  }

  void AddCaveats() {
    const std::span<const LprRow> lpr = rates_.lpr.Rows();
    if (!lpr.empty()) {
      const sys_days newest = lpr.back().day;
      bool after = false;
      const auto check = [&](const std::vector<InterestSegment>& segments, const ReadChoice& choice) {
        for (const InterestSegment& s : segments) {
          if (s.rate.origin == RateOrigin::Lpr) after |= (choice.fixOn ? *choice.fixOn : s.lastDay) > newest;
          if (s.rate.origin == RateOrigin::LendingLpr) after |= s.rate.since > newest;
        }
      };
      check(result_.segments, main_);
      if (result_.delay && ordinary_) check(result_.delay->ordinary, *ordinary_);
      for (const LendingCap& cap : result_.caps)
        after |= cap.rule != LendingRule::Rule2015 && cap.day > newest;
      if (after) result_.caveats.push_back(InterestCaveat{CaveatKind::AfterNewestLpr, newest});
    }
    if (request_.kind != InterestKind::FixedRate || !request_.filingDate) return;
    if (!request_.contractDate || !FilingDayMatters(*request_.contractDate, last_)) {
      result_.caveats.push_back(InterestCaveat{CaveatKind::FilingDayUnused, *request_.filingDate});
    } else if (*request_.filingDate < kLendingRevisionDay) {
      result_.caveats.push_back(InterestCaveat{CaveatKind::FiledBefore2020, *request_.filingDate});
    }
  }

  const InterestRequest& request_;
  const RateTables& rates_;
  std::int64_t principalFen_ = 0;
  std::int64_t costsFen_ = 0;
  std::vector<LedgerPayment> payments_;
  ReadChoice main_;
  std::optional<ReadChoice> ordinary_;
  sys_days first_{};
  sys_days last_{};
  InterestResult result_;
};

}  // namespace

sys_days FirstAccruingDay(const InterestRequest& request) {
  return request.dayCount == DayCount::TailNotHead ? request.from + days{1} : request.from;
}

sys_days LastAccruingDay(const InterestRequest& request) {
  return request.dayCount == DayCount::HeadNotTail ? request.to - days{1} : request.to;
}

bool NeedsFilingDay(const InterestRequest& request) {
  return request.kind == InterestKind::FixedRate && request.contractDate &&
         FilingDayMatters(*request.contractDate, LastAccruingDay(request));
}

InterestOutcome ComputeInterest(const InterestRequest& request, const RateTables& rates) {
  return Calculation(request, rates).Run();
}

}  // namespace zorvalin
