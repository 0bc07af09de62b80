/*
 * Holds the costs, interest and principal still owed, in fen, and draws them down as payments
 * arrive. Interest comes in through Accrue and through the list of outside accruals, which Settle
 * brings up to date itself before it splits a payment. The balances carry over from call to call,
 * so payments must be settled in day order, after the interest due before them is accrued.
 * PrincipalShares needs no ledger and leaves interest out altogether.
 */
#include "interest/PaymentLedger.h"

#include <algorithm>
#include <utility>

namespace zorvalin {

PaymentLedger::PaymentLedger(std::int64_t principalFen, std::int64_t costsFen, PaymentOrder order,
                             std::vector<Accrual> other)
    : principalFen_(principalFen), costsFen_(costsFen), order_(order), other_(std::move(other)) {}

// nextOther_ only moves forward, so each accrual is added once, however often this is called. The
// list must be sorted by lastDay, since the loop stops at the first accrual not yet due.
void PaymentLedger::AccrueOtherUpTo(std::chrono::sys_days day) {
  while (nextOther_ < other_.size() && other_[nextOther_].lastDay < day) {
    interestFen_ += other_[nextOther_].fen;
    ++nextOther_;
  }
}

std::optional<InterestRefusal> PaymentLedger::Settle(const LedgerPayment& payment) {
  AccrueOtherUpTo(payment.stops);
  std::int64_t left = payment.fen;
  // Tested before any balance is drawn down, so a refused payment settles nothing. A payment equal
  // to the whole debt is accepted.
  if (left > costsFen_ + interestFen_ + principalFen_) {
    InterestRefusal refusal{RefusalKind::PaymentAboveOwed};
    refusal.payment = payment.index;
    refusal.day = payment.day;
    return refusal;
  }
  const auto take = [&left](std::int64_t& owed) {
    const std::int64_t paid = std::min(left, owed);
    owed -= paid;
    left -= paid;
    return paid;
  };
  SettledPayment settled{payment.index, payment.day, payment.stops, payment.fen, take(costsFen_), 0, 0};
  // With costs 100, interest 300 and principal 1000, a payment of 600 pays 100, then 300 interest
  // and 200 principal; principal first, it pays 100, then 500 principal and no interest.
  if (order_ == PaymentOrder::InterestFirst) {
    settled.toInterestFen = take(interestFen_);
    settled.toPrincipalFen = take(principalFen_);
  } else {
    settled.toPrincipalFen = take(principalFen_);
    settled.toInterestFen = take(interestFen_);
  }
  settled_.push_back(settled);
  return std::nullopt;
}

std::vector<LedgerPayment> PrincipalShares(const std::vector<LedgerPayment>& payments,
                                           std::int64_t principalFen, std::int64_t costsFen) {
  std::vector<LedgerPayment> shares;
  // Both amounts are the function's own copies and shrink from payment to payment: with costs 100
  // and principal 500, payments of 300 and 400 give shares of 200 and 300.
  for (const LedgerPayment& payment : payments) {
    const std::int64_t toCosts = std::min(payment.fen, costsFen);
    costsFen -= toCosts;
    const std::int64_t toPrincipal = std::min(payment.fen - toCosts, principalFen);
    principalFen -= toPrincipal;
    if (toPrincipal > 0)
      shares.push_back(LedgerPayment{payment.index, payment.day, payment.stops, toPrincipal});
  }
  return shares;
}

}  // namespace zorvalin
