#pragma once
// One pass over a period's accruing days: segments wherever the rate or the
// principal changes, each rounded half up to the fen, and the payments
// settled on their days (interest/PaymentLedger.h).

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "interest/InterestRequest.h"
#include "interest/InterestResult.h"
#include "interest/PaymentLedger.h"
#include "interest/RateFinder.h"

namespace zorvalin {

struct WalkPlan {
  const RateFinder* rates = nullptr;
  std::chrono::sys_days first{};
  std::chrono::sys_days last{};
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

WalkDone Walk(const WalkPlan& plan);

}  // namespace zorvalin
