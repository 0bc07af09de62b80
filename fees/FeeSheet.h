#pragma once
// The fee sheets (诉讼费用计算单) of the two fee pages: the amount in figures
// and bill words, each fee with its figure, its bill words, its legal basis
// and its working, halving where chosen, and the base amounts used. The
// page passes what it alone knows: the amount as typed, the day and the
// program's name and version.

#include <cstdint>

#include "fees/DisplayMode.h"
#include "text/Sheet.h"
#include "text/Text.h"

namespace zorvalin {

struct SheetOrigin {
  Text typedAmount;  // the amount box's text, trimmed ("150000")
  Text date;         // the day of the calculation ("2026年5月4日")
  Text program;      // "Zorvalin 4.7"
};

Sheet CaseFeeSheet(double amount, std::int32_t divorceBase, std::int32_t personalityBase, PaymentMode payment,
                   const SheetOrigin& origin);

Sheet ApplicationFeeSheet(double amount, const SheetOrigin& origin);

}  // namespace zorvalin
