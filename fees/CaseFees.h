#pragma once
// The three case acceptance fees as the case fee page shows them, with the
// payment mode applied: 减半交纳 halves these three only (the application fees
// are never halved), by an exact multiplication by 0.5.

#include <cstdint>

#include "fees/DisplayMode.h"

namespace zorvalin {

struct CaseFees {
  double property;
  double divorce;
  double personality;
};

CaseFees CaseAcceptanceFees(double amount, std::int32_t divorceBase, std::int32_t personalityBase,
                            PaymentMode payment);

}  // namespace zorvalin
