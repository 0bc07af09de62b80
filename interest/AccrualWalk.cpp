/*
 * Turns a plan of accruing days into priced segments and a settled ledger. Walk gathers the days
 * on which the rate, the principal or an exclusion may change, then goes through the stretches
 * between them in order, holding one segment open. Closing that segment prices it with InterestOf
 * and books the interest in the ledger, which must happen before a payment is settled. Payments
 * must come sorted by stop day, because a single index moves through them.
 */
#include "interest/AccrualWalk.h"

#include <algorithm>

namespace zorvalin {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Products of the principal, a rate and the days: up to about 10^31, so 128
// bits (GCC's own type, hence __extension__ under -Wpedantic).
__extension__ typedef __int128 Wide;

constexpr std::int64_t kDelayPerMillionADay = 175;  // 1.75 per ten thousand

// Multiplies everything before the one division, so rounding happens once. At the daily delay rate
// 10'000 fen over 2 days give 3'500'000 / 1'000'000, that is 3 with 500'000 left; twice the
// remainder reaches the denominator, so the result is 4 fen.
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

// A segment's end as the day count names it, from its first or last day to accrue.
sys_days Shown(DayCount count, sys_days day, bool start) {
  // Accruing days 5 to 9 are shown as 5 to 10 under HeadNotTail, as 4 to 9 under TailNotHead and
  // as they are under HeadAndTail.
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

}  // namespace

WalkDone Walk(const WalkPlan& plan) {
  WalkDone done{
      std::nullopt, {}, PaymentLedger(plan.principalFen, plan.costsFen, plan.order, plan.otherInterest), 0};
  const InterestRequest& request = *plan.request;
  std::vector<sys_days> starts;
  if (plan.first <= plan.last) {
    starts.push_back(plan.first);
    const sys_days after = plan.first + days{1};
    // The first day is already listed. A payment that stops outside this range adds no start but
    // is still settled, at the first start or after the loop.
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
      // Ends the segment even if the payment leaves the principal unchanged, so a payment's stop
      // day inside the period always begins a new one.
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
    // A span's first day and the day after its last are both starts, so the first day of a stretch
    // decides for all of it.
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
    // A start that changes neither rate nor principal lengthens the open segment, whose interest
    // is then still rounded only once.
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
  // settleUpTo closes a segment only when a payment is due, so the last one is closed here.
  close();
  // Takes the payments that stop after the last accruing day, such as one made on the end day
  // under HeadNotTail. Without any accruing day, all payments are settled here.
  if (auto refusal = settleUpTo(sys_days::max())) done.refusal = refusal;
  done.ledger.AccrueOtherUpTo(sys_days::max());
  return done;
}

}  // namespace zorvalin
