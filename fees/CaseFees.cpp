/*
 * Computes the three case acceptance fees from one amount and multiplies each by the same factor,
 * before anything is rounded to the fen.
 */
#include "fees/CaseFees.h"

#include "fees/FeeSchedules.h"

namespace zorvalin {

CaseFees CaseAcceptanceFees(double amount, std::int32_t divorceBase, std::int32_t personalityBase,
                            PaymentMode payment) {
  const double factor = payment == PaymentMode::Half ? 0.5 : 1.0;
  return {PropertyCaseFee(amount) * factor, DivorceCaseFee(amount, divorceBase) * factor,
          PersonalityRightsFee(amount, personalityBase) * factor};
}

}  // namespace zorvalin
