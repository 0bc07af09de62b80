/*
 * Checks a request, walks its accruing days and assembles the result. ReadInputs fills the members
 * that the later steps read, so it runs first; Compute then builds a plan, picks the rate source
 * and hands both to Walk. Delayed performance with an ordinary part takes two walks: the ordinary
 * one goes first, because its interest is fed into the ledger of the main one. The first refusal
 * met ends the computation, and the caveats are added last, from the finished segments and caps.
 */
#include "interest/InterestCalculation.h"

#include <algorithm>
#include <utility>

#include "interest/AccrualWalk.h"
#include "interest/BenchmarkTier.h"
#include "interest/InterestInputs.h"
#include "interest/PaymentLedger.h"
#include "interest/PrivateLending.h"
#include "interest/RateFinder.h"

namespace zorvalin {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

InterestRefusal Bad(InputField field, InputFault fault, std::size_t payment = 0) {
  InterestRefusal refusal{RefusalKind::BadInput, field, fault};
  refusal.payment = payment;
  return refusal;
}

// Serves one Run only: the payments are appended to a member and the result is moved out at the
// end. It keeps references to the request and the rate tables, which must outlive it.
class Calculation {
 public:
  Calculation(const InterestRequest& request, const RateTables& rates) : request_(request), rates_(rates) {}

  InterestOutcome Run() {
    InterestOutcome outcome;
    // On a refusal the half-filled result_ stays behind, so the caller gets an empty result beside
    // the reason.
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
    // The order chosen in the request is overridden for delayed performance, and the result
    // reports the one used.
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
    // The finder is given a pointer into lending, and the plan one to the finder, so both are
    // locals of this method and remain in place until Walk has returned.
    const RateFinder finder(main_, rates_, lending ? &*lending : nullptr);
    plan.rates = &finder;

    if (delay) {
      result_.delay = DelayParts{};
      // Must come before the exclusions are added and before the main Walk: it appends the
      // ordinary interest to plan.otherInterest. Its own plan has no exclusions, so excluded days
      // still bear ordinary interest.
      if (auto refusal = OrdinaryPart(plan)) return refusal;
      for (const DaySpan& span : request_.excluded) {
        // Exclusions take effect only from 2014-08-01. A span from 2014-07-20 to 2014-08-05
        // becomes 2014-08-01 to 2014-08-05, 5 days; one that ends earlier comes out reversed and
        // matches no day.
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
        // In delayed performance the form tells the two regimes apart: the doubled benchmark
        // belongs to the days before 2014-08-01, the daily rate to the rest.
        if (segment.rate.form == RateForm::DoubledAnnual) {
          parts.before2014Fen += segment.interestFen;
          parts.before2014Days += segment.days;
        } else {
          parts.doubledFen += segment.interestFen;
        }
      }
      // The ordinary segments are kept in parts.ordinary and not in result_.segments, so the sum
      // above lacks them. No agreed rate applies here, so both totals grow by the same amount.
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
      // The paid part stops accruing on the payment day itself under HeadNotTail, and a day later
      // under the other counts, where that day still accrues. A payment on the 10th stops on the
      // 10th or the 11th. The index keeps its place in the request through the later sort.
      payments_.push_back(LedgerPayment{i, typed.day, head ? typed.day : typed.day + days{1}, amount.value});
    }
    // Runs before the period's order is checked. A reversed period gets the shortest tier here and
    // is refused further down, if no rate input is refused first.
    const BenchmarkTier periodTier = TierOfPeriod(request_.from, request_.to);
    if (auto refusal = ReadRateChoice(request_, periodTier, main_)) return refusal;
    if (request_.kind == InterestKind::DelayedPerformance && request_.ordinary) {
      // The ordinary part needs a rate of its own, so it cannot be delayed performance again.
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
    // Other kinds never put the excluded spans into a plan, so they are left unchecked there.
    if (request_.kind == InterestKind::DelayedPerformance) {
      for (std::size_t i = 0; i < request_.excluded.size(); ++i) {
        const DaySpan& span = request_.excluded[i];
        // Prepared for each span but returned only if one of the tests below holds. The payment
        // field carries the span's index here.
        InterestRefusal refusal{span.last < span.first ? RefusalKind::SpanReversed
                                                       : RefusalKind::SpanOutsidePeriod};
        refusal.payment = i;
        if (span.last < span.first || span.first < request_.from || span.last > request_.to) return refusal;
      }
    }
    // Walk relies on this order; the stable sort keeps payments of the same day in the order they
    // were entered.
    std::stable_sort(payments_.begin(), payments_.end(),
                     [](const LedgerPayment& a, const LedgerPayment& b) { return a.stops < b.stops; });
    // first_ exceeds last_ when nothing accrues, for example when both dates are equal under
    // HeadNotTail. Walk then makes no segment but still settles the payments.
    first_ = FirstAccruingDay(request_);
    last_ = LastAccruingDay(request_);
    return std::nullopt;
  }

  // Leaves rates null, so each caller must set it before Walk.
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
    // If the period ends before 2014-08-01, first passes last and this part has no segments.
    // Payments that stop earlier are settled at the first start, so the principal is already
    // reduced there.
    plan.first = std::max(first_, kDelayRule2014Day);
    plan.order = PaymentOrder::PrincipalFirst;
    // The costs are passed in here, while this plan's own costsFen stays 0.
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
      // Dated by the segment's last accruing day, which places it in time among the payments of
      // the main ledger.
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
          // A fixed day counts instead of the segment's end, since its rate holds throughout. A
          // day equal to the newest publication raises nothing.
          if (s.rate.origin == RateOrigin::Lpr) after |= (choice.fixOn ? *choice.fixOn : s.lastDay) > newest;
          if (s.rate.origin == RateOrigin::LendingLpr) after |= s.rate.since > newest;
        }
      };
      check(result_.segments, main_);
      if (result_.delay && ordinary_) check(result_.delay->ordinary, *ordinary_);
      // The caps are checked apart from the segments, so a cap's day counts even where no segment
      // took its rate. The 2015 rule rests on no LPR and is skipped.
      for (const LendingCap& cap : result_.caps)
        after |= cap.rule != LendingRule::Rule2015 && cap.day > newest;
      if (after) result_.caveats.push_back(InterestCaveat{CaveatKind::AfterNewestLpr, newest});
    }
    if (request_.kind != InterestKind::FixedRate || !request_.filingDate) return;
    // Uses the same test and the same last accruing day as NeedsFilingDay, so the two agree on
    // whether the filing day matters.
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

// For a period from the 1st to the 10th, HeadNotTail accrues the 1st to the 9th, TailNotHead the
// 2nd to the 10th, and HeadAndTail all ten days.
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
