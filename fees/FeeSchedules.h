#pragma once
// The six fee schedules of the litigation cost measures: three case acceptance
// fees (property, divorce, personality rights) and three application fees
// (execution, preservation, payment order). Pure functions of the amount in
// yuan and, for two of them, of a base amount from the settings.
//
// Each schedule is a table (fees/FeeScheduleTables.h). Every band is evaluated
// left to right in exactly the form its table gives, with 64-bit-significand
// intermediates, and rounded to double once. Fees keep all their bits; only
// the amount texts round to the fen.

#include <cstdint>

namespace zorvalin {

double PropertyCaseFee(double amount);
double DivorceCaseFee(double amount, std::int32_t divorceBase);
double PersonalityRightsFee(double amount, std::int32_t personalityBase);
double ExecutionFee(double amount);
double PreservationFee(double amount);
double PaymentOrderFee(double amount);

}  // namespace zorvalin
