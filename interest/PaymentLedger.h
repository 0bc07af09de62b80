#pragma once
// What is owed while a period is walked, and how each payment settles it:
// first the costs of enforcing the claim, then the interest accrued and the
// principal in the order asked (Civil Code art. 561: interest before
// principal unless the parties agreed otherwise). Interest left unpaid stays
// owed and bears no interest.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "interest/InterestResult.h"

namespace zorvalin {

struct LedgerPayment {
  std::size_t index;  // in the request's payments
  std::chrono::sys_days day;
  std::chrono::sys_days stops;  // the first day the paid part no longer accrues
  std::int64_t fen;
};

// Interest accrued outside the walk (the ordinary part of delayed
// performance), owed from the day after its last day.
struct Accrual {
  std::chrono::sys_days lastDay;
  std::int64_t fen;
};

class PaymentLedger {
 public:
  PaymentLedger(std::int64_t principalFen, std::int64_t costsFen, PaymentOrder order,
                std::vector<Accrual> other);

  void Accrue(std::int64_t interestFen) { interestFen_ += interestFen; }

  // Adds the outside interest whose last day is before the day.
  void AccrueOtherUpTo(std::chrono::sys_days day);

  // Settles a payment; refuses one above all that is owed on its day.
  std::optional<InterestRefusal> Settle(const LedgerPayment& payment);

  std::int64_t PrincipalFen() const { return principalFen_; }
  std::int64_t InterestFen() const { return interestFen_; }
  std::int64_t CostsFen() const { return costsFen_; }
  const std::vector<SettledPayment>& Settled() const { return settled_; }

 private:
  std::int64_t principalFen_;
  std::int64_t costsFen_;
  std::int64_t interestFen_ = 0;
  PaymentOrder order_;
  std::vector<Accrual> other_;
  std::size_t nextOther_ = 0;
  std::vector<SettledPayment> settled_;
};

// Each payment's share of the principal when the costs and then the
// principal are settled first, as payments of those shares; a payment that
// settles none of the principal is left out.
std::vector<LedgerPayment> PrincipalShares(const std::vector<LedgerPayment>& payments,
                                           std::int64_t principalFen, std::int64_t costsFen);

}  // namespace zorvalin
