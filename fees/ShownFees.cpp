/*
 * Pairs each fee's double with a function that can supply its exact value, and lets ShowFee decide
 * whether to call it.
 */
#include "fees/ShownFees.h"

#include <cstddef>

#include "fees/CaseFees.h"
#include "fees/FeeSchedules.h"
#include "fees/FeeWorking.h"

namespace zorvalin {

std::array<ShownFee, 3> ShownCaseFees(double amount, std::int32_t divorceBase, std::int32_t personalityBase,
                                      PaymentMode payment) {
  const CaseFees fees = CaseAcceptanceFees(amount, divorceBase, personalityBase, payment);
  const auto exact = [&](std::size_t index) {
    // The inner lambda copies the inputs and the index. When called it builds all three workings
    // and takes one, so the index must match the order of CaseFeeWorkings.
    return
        [=] { return CaseFeeWorkings(amount, divorceBase, personalityBase, payment)[index].ExactIfListed(); };
  };
  return {ShowFee(fees.property, exact(0)), ShowFee(fees.divorce, exact(1)),
          ShowFee(fees.personality, exact(2))};
}

std::array<ShownFee, 3> ShownApplicationFees(double amount) {
  const auto exact = [amount](std::size_t index) {
    return [=] { return ApplicationFeeWorkings(amount)[index].ExactIfListed(); };
  };
  return {ShowFee(ExecutionFee(amount), exact(0)), ShowFee(PreservationFee(amount), exact(1)),
          ShowFee(PaymentOrderFee(amount), exact(2))};
}

}  // namespace zorvalin
