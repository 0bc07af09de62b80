#pragma once
// The fee pages' fees as they are shown, for a front end that shows no
// working (the command line): each fee's double, and its working made only
// for a fee whose double lies near a half fen (fees/ShownFee.h), so that a
// long batch costs little more than the doubles.

#include <array>
#include <cstdint>

#include "fees/DisplayMode.h"
#include "fees/ShownFee.h"

namespace zorvalin {

// Property, divorce and personality rights, with the payment mode applied
// (fees/CaseFees.h).
std::array<ShownFee, 3> ShownCaseFees(double amount, std::int32_t divorceBase, std::int32_t personalityBase,
                                      PaymentMode payment);

// Execution, preservation and payment order.
std::array<ShownFee, 3> ShownApplicationFees(double amount);

}  // namespace zorvalin
