#pragma once
// The interest page's calculation sheet (利息计算单): the principal, the
// period and how its days were counted, the page's table of segments and
// payments with how each segment's interest was reached, the total in figures
// and bill words, and the cap and caveats.
// The page passes what it alone knows: the day, the program's name and
// version, and the total in bill words (the fee module writes those).

#include "interest/InterestRequest.h"
#include "interest/InterestResult.h"
#include "text/Sheet.h"
#include "text/Text.h"

namespace zorvalin {

struct InterestSheetOrigin {
  Text date;        // the day of the calculation ("2026年5月4日")
  Text program;     // "Zorvalin 4.7"
  Text totalWords;  // the total in bill words ("人民币壹佰玖拾元零玖角贰分")
};

Sheet InterestSheet(const InterestRequest& request, const InterestResult& result,
                    const InterestSheetOrigin& origin);

}  // namespace zorvalin
